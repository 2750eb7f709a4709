/*
 * Connects each hosted panel model's change signal to a handler that writes the panel into the
 * selected page object and reports the result through changeMade as one PanelChange. Control
 * starts in select(), which stores the selection, runs the element's focus handler, fills the
 * panel from the element or menu, and then shows the palette colour. The element handlers act only
 * while their armed flag is set, and the focus handlers clear and raise these flags around their
 * writes. Font loads go through reloadFont, whose guard makes onFont ignore the font panel's own
 * notifications. Most handlers end by asking the host to re-check its scroll bars.
 */
#include "panels/toolpanels.h"

#include "editor/pagedocument.h"
#include "panels/colourrouting.h"
#include "panels/fontrouting.h"
#include "panels/panelhandlers.h"

#include <cmath>

ToolPanels::ToolPanels(PageDocument &doc, ToolHost &host, QObject *parent) : QObject(parent), m_doc(doc), m_host(host)
{
    // Every handler reads the selection, modes and document at the moment the signal arrives, so a
    // signal raised during select() sees the new selection.
    connect(&txt, &TextWindowPanel::pTxtChng, this, &ToolPanels::onTextWindowPanel);
    connect(&foto, &PictureTextPanel::pFotChng, this, &ToolPanels::onPictureTextPanel);
    connect(&label, &TextLinePanel::pLblChng, this, &ToolPanels::onTextLinePanel);
    connect(&pict, &PicturePanel::pPicChng, this, &ToolPanels::onPicturePanel);
    connect(&bun, &BannerPanel::pBunChng, this, &ToolPanels::onBannerPanel);
    connect(&palette, &ColourPalette::WcolClick, this, &ToolPanels::onColour);
    connect(&font, &FontPanel::WFontChange, this, &ToolPanels::onFont);
    connect(&link, &LinkPanel::pLinkChng, this, &ToolPanels::onLinkPanel);
    connect(&buttons, &ButtonPanel::pictureChanged, this, &ToolPanels::onButtonPicture);
    connect(&buttons, &ButtonPanel::sizeChanged, this, &ToolPanels::onButtonSize);
    // The shift goes straight to the menu model, whatever the selection is.
    connect(&buttons, &ButtonPanel::shiftChanged, this, [this] { report(applyButtonShift(m_doc.menu, buttons)); });
    connect(&gbook, &GuestbookPanel::pGbChng, this, &ToolPanels::onGuestbookPanel);
    // One lambda serves all three panels, so each panel's warning text reaches the host unchanged.
    const auto warn = [this](const QString &text) { m_host.warn(text); };
    connect(&label, &TextLinePanel::warning, this, warn);
    connect(&bun, &BannerPanel::warning, this, warn);
    connect(&gbook, &GuestbookPanel::warning, this, warn);
}

PanelModes ToolPanels::modes() const
{
    // The values are read fresh on each call, so a palette or font change sees the panels' current
    // radio choices and the pending menu-colour request.
    return {txt.pTxt_Fnt,   txt.pTxt_Head, foto.pFot_Fnt,     foto.pFot_Head,
            label.pBun_Fnt, bun.pBun_Fnt,  menuColourRequest, gbook.SelElem};
}

template <class Element>
Element *ToolPanels::selected(ElementKind kind) const
{
    // This returns null for any other kind or for a non-element selection, so the handlers that
    // use it apply nothing then.
    if (!m_selection.isKind(kind))
        return nullptr;
    Element *found = nullptr;
    // The visitor is generic; if constexpr compiles the assignment only for the alternative whose
    // type is Element, so found stays null when the visited element has another type.
    m_doc.visit(m_selection.element, [&found](auto &e) {
        if constexpr (std::is_same_v<std::decay_t<decltype(e)>, Element>)
            found = &e;
    });
    return found;
}

void ToolPanels::reloadFont(const PanelFont &f)
{
    // The guard is held across both setFont and ReLoad, so onFont returns early for any
    // notification they raise.
    const RaisedFlag guard(fontReloadGuard);
    font.setFont(f);
    font.ReLoad();
}

std::optional<ToolContext> ToolPanels::select(const ToolSelection &selection, bool nameEntered)
{
    // Without a page name the selection becomes the menu frame, and focus, fill and the palette
    // are skipped.
    if (!nameEntered) {
        m_selection = ToolSelection::menu();
        return std::nullopt;
    }
    m_selection = selection;
    // Focus runs before fill, so the element's values are already in its panel, and the flags
    // already armed, when the panel is filled.
    focus();
    fill();
    // The palette names the colour of what it would change, not the last one clicked.
    palette.showColour(currentColour(m_doc, m_selection, modes()));
    return ToolContext::of(m_selection, m_doc.menu.ButtonsMode);
}

void ToolPanels::focus()
{
    if (m_selection.object == ToolSelection::Object::Element)
        m_doc.visit(m_selection.element, [this](auto &e) { focusOn(e); });
}

void ToolPanels::focusOn(TextWindow &e)
{
    // The height is written while the flag is down, so a handler triggered by it applies nothing.
    // The width is written after arming, so a handler it triggers writes the panel into the
    // element.
    armed.txt = false;
    e.T_TxBox_Active = true;
    txt.set_pTxt_Height(e.T_Txt_Height);
    armed.txt = true;
    txt.set_pTxt_Width(e.T_Txt_Weidth);
}

void ToolPanels::focusOn(PictureText &e)
{
    // As with the text window, only the text size is written after arming.
    armed.foto = false;
    e.F_Enabled = true;
    foto.pFot_PictSz = e.F_size;
    foto.set_pFot_PozRt(e.F_Txt_PozRt);
    armed.foto = true;
    foto.pFot_TxtSz = e.F_TxtSize;
}

void ToolPanels::focusOn(Picture &e)
{
    // Here the flag is only raised and never lowered first, so a flag left set from an earlier
    // focus stays set while the size is written.
    e.B_Enadled = true;
    pict.pPic_PictSz = e.B_Size;
    armed.pict = true;
}

void ToolPanels::focusOn(TextLine &)
{
    armed.label = true;
}

void ToolPanels::focusOn(Banner &e)
{
    // All five values are written while disarmed, and only the picture size is written after
    // arming.
    armed.bun = false;
    e.B_Enadled = true;
    bun.set_pBun_HdLft(e.B_Txt_Left);
    bun.set_pBun_HdSz(e.B_Txt_Width);
    bun.set_pBun_HdTop(e.B_Txt_Top);
    bun.pBun_URL = e.B_URL;
    bun.pBun_FntU = e.B_Txt_FontU;
    armed.bun = true;
    bun.pBun_PictSz = e.B_Size;
}

void ToolPanels::fill()
{
    // The page surface and Nothing fill no panel.
    if (m_selection.object == ToolSelection::Object::Guestbook)
        gbook.loadFrom(m_doc.Gbook);
    else if (m_selection.object == ToolSelection::Object::Menu)
        fillMenu();
    else if (m_selection.object == ToolSelection::Object::Element)
        m_doc.visit(m_selection.element, [this](auto &e) { fillFrom(e); });
}

void ToolPanels::fillFrom(TextLine &e)
{
    // The text fields go in before pnLabel_reLoad and the font after it.
    label.pLbl_URL = e.L_URL;
    label.pLbl_FntU = e.L_Txt_FontU;
    label.RunON = e.L_Run;
    label.LentaWeidth = e.L_Width;
    label.pnLabel_reLoad();
    reloadFont(fontOf(e));
}

void ToolPanels::fillFrom(Picture &e)
{
    pict.pPic_PictSz = e.B_Size;
    pict.pPic_PicHt = e.jPicHt;
    pict.pPic_PicWt = e.jPicWt;
    // The panel takes the picture's own mode, so that the handler running
    // on the way does not give this picture the previous one's mode.
    pict.loadProportion(e.JpNOprop);
    pict.SyncSz();
}

void ToolPanels::fillFrom(PictureText &e)
{
    // The panel's heading choice decides which of the element's two fonts is loaded.
    reloadFont(fontOf(e, foto.pFot_Head));
    foto.pFot_PictSz = e.F_size;
    foto.SyncSz();
}

void ToolPanels::fillFrom(TextWindow &e)
{
    reloadFont(fontOf(e, txt.pTxt_Head));
}

void ToolPanels::fillFrom(Banner &e)
{
    // URL and font flag are set before pnBun_reLoad; size is set after the font reload and is then
    // synced.
    bun.pBun_URL = e.B_URL;
    bun.pBun_FntU = e.B_Txt_FontU;
    bun.pnBun_reLoad();
    reloadFont(fontOf(e));
    bun.pBun_PictSz = e.B_Size;
    bun.SyncSz();
}

void ToolPanels::fillMenu()
{
    MenuModel &menu = m_doc.menu;
    // In buttons mode the link panel is left untouched, and the buttons panel only gets the place
    // of the current button, or of the current link when there is no button. Coordinates are
    // rounded, so 12.5 becomes 13.
    if (menu.ButtonsMode) {
        buttons.Bt_ChgON(false);
        // The button's own place, so that selecting the menu never moves it.
        if (const ButtonLink *b = menu.currentButton()) {
            buttons.set_Bt_Left(int(std::lround(b->Left)));
            buttons.set_Bt_Top(int(std::lround(b->Top)));
        } else if (const TextLink *l = menu.currentLink()) {
            buttons.set_Bt_Left(int(std::lround(l->Left)));
            buttons.set_Bt_Top(int(std::lround(l->Top)));
        }
        return;
    }
    // With no current link nothing is filled.
    const TextLink *l = menu.currentLink();
    if (!l)
        return;
    const int page = menu.CurPage;
    const auto linkValues = [&] {
        link.pLink_Left = int(std::lround(l->Left));
        // The width is taken only when CurPage indexes MenuLinkWidth; otherwise pLink_Sz keeps its
        // previous value.
        if (page < menu.lists.MenuLinkWidth.size())
            link.pLink_Sz = menu.lists.MenuLinkWidth.at(page);
        link.pLink_Top = int(std::lround(l->Top));
    };
    // The link values are written both before and after the font reload, so the panel ends with
    // the link's own place and width whatever the reload did in between.
    linkValues();
    reloadFont(fontOf(*l, font.F_namI));
    linkValues();
    link.SetNewValue();
    // This runs outside the reload guard, so the loaded font is applied once to the menu through
    // applyFont.
    onFont();
}

void ToolPanels::report(const PanelChange &change)
{
    // A change that altered nothing emits no signal, so the undo stack gets no empty entries.
    if (!change.isEmpty())
        emit changeMade(change);
}

void ToolPanels::onTextWindowPanel()
{
    if (armed.txt) {
        if (auto *e = selected<TextWindow>(ElementKind::TxtBoxes)) {
            const PanelChange change = applyTextWindowPanel(*e, txt, m_selection.targetName());
            // The font panel is reloaded after the apply, because the panel may have switched
            // between heading and body text.
            reloadFont(fontOf(*e, txt.pTxt_Head));
            report(change);
        }
    }
    // The scroll check runs even when the panel was disarmed or the selection is of another kind.
    m_host.TestScroll();
}

void ToolPanels::onPictureTextPanel()
{
    if (armed.foto) {
        if (auto *e = selected<PictureText>(ElementKind::Fotos)) {
            const PanelChange change = applyPictureTextPanel(*e, foto, m_selection.targetName());
            reloadFont(fontOf(*e, foto.pFot_Head));
            report(change);
        }
    }
    m_host.TestScroll();
}

void ToolPanels::onTextLinePanel()
{
    if (armed.label)
        if (auto *e = selected<TextLine>(ElementKind::Lenta))
            report(applyTextLinePanel(*e, label, m_selection.targetName()));
    m_host.TestScroll();
}

void ToolPanels::onPicturePanel()
{
    if (armed.pict)
        if (auto *e = selected<Picture>(ElementKind::JPics))
            report(applyPicturePanel(*e, pict, m_selection.targetName()));
    m_host.TestScroll();
}

void ToolPanels::onBannerPanel()
{
    if (armed.bun)
        if (auto *e = selected<Banner>(ElementKind::Banners))
            report(applyBannerPanel(*e, bun, m_selection.targetName()));
    m_host.TestScroll();
}

void ToolPanels::onColour()
{
    // The target comes from the selection and modes, for example the menu colour while
    // menuColourRequest is set. Both the platform and web forms of the colour are passed on.
    const PanelChange change = applyColour(m_doc, m_selection, modes(), palette.Win_color(), palette.Web_color());
    report(change);
    // The menu-colour request is cleared only when the change asked for the tools to be
    // rearranged; otherwise it stays pending for the next colour.
    if (change.rearrangeTools) {
        menuColourRequest = false;
        m_host.rearrange();
    }
}

void ToolPanels::onFont()
{
    if (fontReloadGuard)
        return;
    report(applyFont(m_doc, m_selection, modes(), font));
}

void ToolPanels::onLinkPanel()
{
    // Link changes are applied only while the tool window is visible.
    if (m_host.toolWindowVisible())
        report(applyLinkPanel(m_doc.menu, link));
    m_host.TestScroll();
}

void ToolPanels::onButtonPicture()
{
    // BtAdd signals success with an empty message.
    const QString failure = m_doc.menu.BtAdd(buttons.Bt_Picture, buttons.values());
    if (failure.isEmpty())
        buttons.Bt_ChgON(true);  // the button exists: its size and shift apply
    else
        m_host.warn(failure);
    // The top is reset to the menu's NewButtonTop after success and after failure alike.
    buttons.set_Bt_Top(m_doc.menu.NewButtonTop);
}

void ToolPanels::onButtonSize()
{
    MenuModel &menu = m_doc.menu;
    // The resize is attempted only once a picture is chosen, but InsertText depends only on
    // ButtonAdded.
    if (!buttons.Bt_Picture.isEmpty()) {
        const QString failure = menu.MnuResize(buttons.values());
        if (!failure.isEmpty())
            m_host.warn(failure);
    }
    if (menu.ButtonAdded)
        menu.InsertText();
}

void ToolPanels::onGuestbookPanel()
{
    Guestbook *gb = &m_doc.Gbook;
    // Width and guestbook colours 6, 7 and 8 are registered with a read and a write before applyTo
    // changes the guestbook. finish follows the apply, so the change spans exactly that apply.
    PanelChange change(QStringLiteral("Gbook"));
    change.track(
        QStringLiteral("GbWidh"), [gb] { return QVariant(gb->GbWidh()); },
        [gb](const QVariant &v) { gb->setGbWidh(v.toInt()); });
    for (int n : {6, 7, 8})
        change.track(
            QStringLiteral("GbCa%1").arg(n), [gb, n] { return QVariant(gb->GbCa(n)); },
            [gb, n](const QVariant &v) { gb->setGbCa(n, v.toString()); });
    gbook.applyTo(*gb);
    change.finish();
    report(change);
}

void ToolPanels::useButtonsReleased()
{
    MenuModel &menu = m_doc.menu;
    // The pressed state of the switch mirrors the new mode before GrafButON runs.
    menu.ButtonsMode = !menu.ButtonsMode;
    menu.buttonSwitch.pressed = menu.ButtonsMode;
    menu.GrafButON();
}

ToolContext ToolPanels::menuColourReleased()
{
    // The request is only recorded; the next palette click in onColour consumes it.
    menuColourRequest = true;
    return ToolContext::menuColour();
}
