#include "panels/ui/toolwindow.h"

#include "app/appstate.h"
#include "app/apptexts.h"
#include "app/platformcolor.h"
#include "app/twips.h"
#include "app/ui/picturebutton.h"
#include "app/ui/widgets.h"
#include "panels/toolwindowlayout.h"

#include <QPainter>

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
