/*
 * Builds the tool window's fixed parts once in the constructor. Every part except the title and
 * hide button starts hidden. attach() makes the per-page panels after detach() drops any earlier
 * set. host() creates each panel, records it under its context in m_panels (the font panel and
 * palette only in their own pointers), and adds a refresher, so refreshPanels() reaches every
 * panel. Any panel's acted signal refreshes them all. arrange() shows the context's panel and sets
 * the shared parts' visibility from the ToolContext. load() sizes the window and places the frame
 * parts, and paintEvent() draws two outlines over the skin.
 */
#include "panels/ui/toolwindow.h"

#include "app/appstate.h"
#include "app/apptexts.h"
#include "app/platformcolor.h"
#include "app/twips.h"
#include "app/ui/picturebutton.h"
#include "app/ui/widgets.h"
#include "menu/menutexts.h"
#include "panels/paneltexts.h"
#include "panels/toolpanels.h"
#include "panels/toolwindowlayout.h"
#include "panels/ui/bannerpanelwidget.h"
#include "panels/ui/buttonpanelwidget.h"
#include "panels/ui/fontpanelwidget.h"
#include "panels/ui/guestbookpanelwidget.h"
#include "panels/ui/linkpanelwidget.h"
#include "panels/ui/metapanelwidget.h"
#include "panels/ui/palettewidget.h"
#include "panels/ui/picturepanelwidget.h"
#include "panels/ui/picturetextpanelwidget.h"
#include "panels/ui/textlinepanelwidget.h"
#include "panels/ui/textwindowpanelwidget.h"

#include <QCloseEvent>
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
    // The window hides itself before reporting, so a handler of hiddenByUser already finds it
    // hidden.
    connect(m_hide, &PictureButton::released, this, [this] {
        hide();
        emit hiddenByUser();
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

    // Makes one menu switch: a picture button with its unpressed and pressed faces, and a
    // ButtonLabel given that button. Both stay hidden until arrange() or showUseButtonsSwitch()
    // shows them.
    const auto menuSwitch = [this](const char *name, const char *captionName, const QString &face,
                                   const QString &pressedFace, const QString &caption) {
        auto *picture = new PictureButton(skinFolder(), this);
        picture->setObjectName(name);
        picture->setFaces(face, pressedFace);
        auto *label = new ButtonLabel(caption, picture, this);
        label->setObjectName(captionName);
        label->setFont(skinFont(8.25));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        picture->hide();
        label->hide();
        return std::pair{picture, label};
    };
    std::tie(m_useButtons, m_useButtonsCaption) =
        menuSwitch("ChBut", "LbChBt", ToolContext::useButtonsFace(false), ToolContext::useButtonsFace(true),
                   QString::fromUtf16(menutexts::UseButtons));
    std::tie(m_menuColour, m_menuColourCaption) =
        menuSwitch("ChCol", "LbChCol", ToolContext::menuColourFace(false), ToolContext::menuColourFace(true),
                   QString::fromUtf16(paneltexts::ChangeMenuColour));
    // Index 0 holds the use-buttons switch and index 1 the menu-colour switch. Each caption takes
    // the caption place of the same index.
    placeTwips(m_useButtons, toolwindowlayout::switchPlace(0));
    placeTwips(m_useButtonsCaption, toolwindowlayout::switchCaptionPlace(0));
    placeTwips(m_menuColour, toolwindowlayout::switchPlace(1));
    placeTwips(m_menuColourCaption, toolwindowlayout::switchCaptionPlace(1));
    connect(m_useButtons, &PictureButton::released, this, &ToolWindow::useButtonsReleased);
    connect(m_menuColour, &PictureButton::released, this, &ToolWindow::menuColourReleased);
}

template <class Widget, class Model, class... Extra>
Widget *ToolWindow::host(ToolContext::Panel which, const char *name, Model &model, Extra &&...extra)
{
    // Extra arguments go between the model and the parent, which is how the guestbook panel
    // receives its paths and asker.
    auto *widget = new Widget(model, std::forward<Extra>(extra)..., this);
    widget->setObjectName(name);
    widget->hide();
    connect(widget, &Widget::acted, this, &ToolWindow::refreshPanels);
    // The refresher holds the raw widget pointer, so it must be dropped whenever that widget is
    // deleted; detach() clears both together.
    m_refreshers.push_back([widget] { widget->refresh(); });
    // Panels hosted with None stay out of m_panels, so arrange() and panel() never show, hide or
    // return them. The caller keeps the returned pointer instead.
    if (which != ToolContext::Panel::None)
        m_panels[which] = widget;
    return widget;
}

void ToolWindow::attach(ToolPanels &panels)
{
    // Without this, a second attach() would leave the earlier page's widgets and refreshers alive
    // beside the new ones.
    detach();
    using P = ToolContext::Panel;
    panels.buttons.start(m_state.paths.buttons());
    host<TextWindowPanelWidget>(P::TextWindow, "W_PanTxt1", panels.txt);
    host<PictureTextPanelWidget>(P::PictureText, "W_PanFoto1", panels.foto);
    host<TextLinePanelWidget>(P::TextLine, "W_PanLabel1", panels.label);
    host<PicturePanelWidget>(P::Picture, "pn_JPict1", panels.pict);
    host<BannerPanelWidget>(P::Banner, "W_PanBun1", panels.bun);
    host<ButtonPanelWidget>(P::Buttons, "W_Buttons1", panels.buttons);
    host<LinkPanelWidget>(P::Link, "W_PanLink1", panels.link);
    // The guestbook panel takes the current *m_asker. A later setAsker() reaches it only through
    // the next attach().
    host<GuestbookPanelWidget>(P::Guestbook, "pnGbook1", panels.gbook, m_state.paths, *m_asker);
    m_fontPanel = host<FontPanelWidget>(P::None, "W_PanFont1", panels.font);
    m_palette = host<PaletteWidget>(P::None, "W_PanCol1", panels.palette);
    // The font panel starts at ToolContext::FontTop. arrange() later moves it to each context's
    // fontTop.
    m_fontPanel->move(twips::toPx(QPoint(toolwindowlayout::FontPanelLeft, ToolContext::FontTop)));
    m_palette->move(twips::toPx(toolwindowlayout::PalettePlace));
    // The new panels start from their models' current state.
    refreshPanels();
}

void ToolWindow::detach()
{
    for (auto &[which, widget] : m_panels)
        delete widget;
    // On the first attach() both pointers are still nullptr, and deleting nullptr does nothing.
    delete m_fontPanel;
    delete m_palette;
    m_panels.clear();
    // Each refresher points at a widget deleted above, so the list must be emptied before
    // refreshPanels() can run again.
    m_refreshers.clear();
    m_fontPanel = m_palette = nullptr;
}

QWidget *ToolWindow::panel(ToolContext::Panel which) const
{
    const auto found = m_panels.find(which);
    // Gives nullptr for None and for any context with no hosted panel.
    return found == m_panels.end() ? nullptr : found->second;
}

void ToolWindow::refreshPanels()
{
    for (const auto &refresh : m_refreshers)
        refresh();
}

void ToolWindow::arrange(const ToolContext &context)
{
    // An empty title keeps the previous one instead of clearing the label.
    if (!context.title.isEmpty())
        setTitle(context.title);
    // Every hosted panel except the context's is hidden; a context of None hides them all.
    for (auto &[which, widget] : m_panels)
        widget->setVisible(which == context.panel);
    if (QWidget *p = panel(context.panel)) {
        p->move(twips::toPx(context.panelPlace));
        p->raise();
    }
    // Every arrange() hides the meta panel; only showMetaPanel() brings it back.
    m_metaWidget->hide();
    m_fontHeading->setVisible(context.fontHeadingShown);
    m_fontHeading->move(twips::toPx(QPoint(toolwindowlayout::FontHeadingPlace.x(), context.fontHeadingTop)));
    // Before attach() the font panel and palette do not exist, so they are skipped.
    if (m_fontPanel) {
        m_fontPanel->setVisible(context.fontShown);
        m_fontPanel->move(twips::toPx(QPoint(toolwindowlayout::FontPanelLeft, context.fontTop)));
    }
    if (m_palette)
        m_palette->setVisible(context.paletteShown);
    m_pageName->setVisible(context.pageNameShown);
    for (QWidget *w : menuSwitchParts())
        w->setVisible(context.menuSwitchesShown);
    refreshPanels();
}

std::array<QWidget *, 4> ToolWindow::menuSwitchParts() const
{
    return {m_useButtons, m_useButtonsCaption, m_menuColour, m_menuColourCaption};
}

void ToolWindow::showUseButtonsSwitch(bool visible, bool pressed, const QString &caption)
{
    m_useButtons->setFace(ToolContext::useButtonsFace(pressed));
    m_useButtonsCaption->setText(caption);
    // The switch shows only while the menu-colour switch is shown, that is, while arrange() has
    // the menu switches visible. isVisibleTo(this) ignores whether the window itself is on screen.
    const bool shown = visible && m_menuColour->isVisibleTo(this);
    m_useButtons->setVisible(shown);
    m_useButtonsCaption->setVisible(shown);
}

void ToolWindow::load()
{
    m_state.setToolPaths();
    resizeTwips(toolwindowlayout::WindowSize);
    // Pins the size just set, so the window cannot be resized afterwards.
    setFixedSize(size());
    setCaptionBar(false);
    setCaptionBar(true);
    // The frame comes from the actual pixel size converted back to twips, so it matches whatever
    // size resizeTwips() produced.
    const toolwindowlayout::Frame f = toolwindowlayout::frame(twips::fromPx(size()));
    placeCaption(f.caption, f.lightLabel, f.shadowLabel);
    placeTwips(m_hide, f.hideButton);
    // Keeps the hide button above any sibling placed over the same spot.
    m_hide->raise();
}

void ToolWindow::closeEvent(QCloseEvent *event)
{
    // Accepting lets Qt hide the window as for any close, and the signal tells the editor, just as
    // the hide button does.
    event->accept();
    emit hiddenByUser();
}

void ToolWindow::paintEvent(QPaintEvent *event)
{
    // The skin is painted first, so the two outlines are drawn on top of it.
    SkinnedWindow::paintEvent(event);
    const toolwindowlayout::Frame f = toolwindowlayout::frame(twips::fromPx(size()));
    QPainter painter(this);
    painter.setPen(QColor(0x40, 0x40, 0x00).darker(110));
    // drawRect with a one-pixel pen covers one pixel more in width and height than the rectangle,
    // so the rectangle is shrunk by one. shape1 is drawn last and lies over shape2 where they
    // meet.
    painter.drawRect(twips::toPx(f.shape2).adjusted(0, 0, -1, -1));
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(twips::toPx(f.shape1).adjusted(0, 0, -1, -1));
}

void ToolWindow::setTitle(const QString &title)
{
    // A title too long for the window in bold is shown plain.
    QFont font = skinFont(8.25, true);
    // The title is measured in the bold font. For example, a title 120 pixels wide in a 100-pixel
    // label falls back to plain, even if it is still too wide.
    if (QFontMetrics(font).horizontalAdvance(title) > m_title->width())
        font.setBold(false);
    m_title->setFont(font);
    m_title->setText(title);
}

void ToolWindow::setPageName(const QString &name)
{
    // The blocker holds back every signal of the box while the text is set, so listeners of its
    // changes see no programmatic change.
    const QSignalBlocker block(m_pageName);
    m_pageName->setText(name);
}

void ToolWindow::setPageNameColor(quint32 platformColor)
{
    QPalette p = m_pageName->palette();
    // Base is the colour behind the typed text, so only the box's background changes.
    p.setColor(QPalette::Base, platformcolor::toQColor(platformColor));
    m_pageName->setPalette(p);
}

void ToolWindow::showMetaPanel()
{
    m_metaWidget->move(twips::toPx(MetaPanel::PlaceOnToolWindow));
    // The widget is filled from the model before show(), so it never appears with its previous
    // contents.
    m_metaWidget->LoadMETA();
    m_metaWidget->show();
    m_metaWidget->raise();
}

void ToolWindow::setAsker(Asker &asker)
{
    // m_asker points at the window's own message boxes until this call replaces it.
    m_asker = &asker;
    m_metaWidget->setAsker(asker);
}
