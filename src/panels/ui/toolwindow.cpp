#include "panels/ui/toolwindow.h"

#include "app/appstate.h"
#include "app/apptexts.h"
#include "app/platformcolor.h"
#include "app/twips.h"
#include "app/ui/picturebutton.h"
#include "app/ui/widgets.h"
#include "app/ui/widgets.h"
#include "panels/paneltexts.h"
#include "panels/toolwindowlayout.h"
#include "panels/ui/metapanelwidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>

ToolWindow::ToolWindow(AppState &state, QWidget *parent)
    : SkinnedWindow(state.paths.tls(), Qt::Tool, parent), m_state(state)
{
    setWindowTitle(QString::fromUtf16(apptexts::ToolWindowTitle));
    setCaptionText(QString::fromUtf16(apptexts::ToolWindowCaption));
    setMinButton(false);
    setMaxButton(false);
    setBackground(this, platformcolor::toQColor(toolwindowlayout::BackColor));

    m_hide = new PictureButton(skinFolder(), this);
    m_hide->setFaces("bt_H.bmp", "bt_HD.bmp");
    connect(m_hide, &PictureButton::released, this, [this] {
        hide();
        emit hiddenByButton();
    });

    m_title = new QLabel(this);
    m_title->setObjectName("F1Lb");
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_title->setFont(skinFont(8.25, true));
    placeTwips(m_title, toolwindowlayout::TitlePlace);

    m_fontHeading = new QLabel(QString::fromUtf16(paneltexts::FontHeading), this);
    m_fontHeading->setObjectName("Label2");
    m_fontHeading->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_fontHeading->setFont(skinFont(8.25, true));
    placeTwips(m_fontHeading, {toolwindowlayout::FontHeadingPlace, toolwindowlayout::FontHeadingSize});
    m_fontHeading->hide();

    m_pageName = new QLineEdit(this);
    m_pageName->setObjectName("Text1");
    m_pageName->setFont(skinFont(9.75));
    placeTwips(m_pageName, toolwindowlayout::PageNamePlace);
    m_pageName->hide();
    connect(m_pageName, &QLineEdit::textEdited, this, &ToolWindow::pageNameEdited);

    m_metaWidget = new MetaPanelWidget(m_meta, m_messageBoxes, this);
    m_metaWidget->setObjectName("W_PanMeta1");
    m_metaWidget->hide();
}

void ToolWindow::load()
{
    m_state.setToolPaths();
    resizeTwips(toolwindowlayout::WindowSize);
    setFixedSize(size());
    setCaptionBar(false);
    setCaptionBar(true);
    const toolwindowlayout::Frame f = toolwindowlayout::frame(twips::fromPx(size()));
    placeCaption(f.caption, f.lightLabel, f.shadowLabel);
    placeTwips(m_hide, f.hideButton);
    m_hide->raise();
}

void ToolWindow::paintEvent(QPaintEvent *event)
{
    SkinnedWindow::paintEvent(event);
    const toolwindowlayout::Frame f = toolwindowlayout::frame(twips::fromPx(size()));
    QPainter painter(this);
    painter.setPen(QColor(0x40, 0x40, 0x00).darker(110));
    painter.drawRect(twips::toPx(f.shape2).adjusted(0, 0, -1, -1));
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(twips::toPx(f.shape1).adjusted(0, 0, -1, -1));
}

void ToolWindow::resetPanels()
{
    m_fontHeading->show();
    m_fontHeading->move(twips::toPx(toolwindowlayout::FontHeadingPlace));
    m_pageName->hide();
    m_metaWidget->hide();
}

void ToolWindow::setTitle(const QString &title) { m_title->setText(title); }

void ToolWindow::setPageName(const QString &name)
{
    const QSignalBlocker block(m_pageName);
    m_pageName->setText(name);
}

void ToolWindow::setPageNameColor(quint32 platformColor)
{
    QPalette p = m_pageName->palette();
    p.setColor(QPalette::Base, platformcolor::toQColor(platformColor));
    m_pageName->setPalette(p);
}

void ToolWindow::showMetaPanel()
{
    m_metaWidget->move(twips::toPx(MetaPanel::PlaceOnToolWindow));
    m_metaWidget->LoadMETA();
    m_metaWidget->show();
    m_metaWidget->raise();
}

void ToolWindow::setAsker(Asker &asker) { m_metaWidget->setAsker(asker); }
