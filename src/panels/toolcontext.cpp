/*
 * Builds the ToolContext the tool window applies for a selection or a special state. A per-kind
 * table gives each element kind its title, panel, place and whether the font panel and palette
 * show; the hint comes from the kind's own row. Menus, the guestbook and the page have fixed
 * contexts. The static builders for special states start from defaults or from the menu context
 * and override a few fields.
 */
#include "panels/toolcontext.h"

#include "panels/bannerpanel.h"
#include "panels/elementpanels.h"
#include "panels/menupanels.h"
#include "panels/metapanel.h"
#include "panels/paneltexts.h"

#include <array>

namespace {

// Fields not set here keep their defaults, so the font, its heading and the palette show.
ToolContext context(int hint, const char16_t *title, ToolContext::Panel panel, QPoint place)
{
    ToolContext c;
    c.hint = hint;
    c.title = QString::fromUtf16(title);
    c.panel = panel;
    c.panelPlace = place;
    return c;
}

// Hides only the font panel and its heading; the palette keeps whatever it had.
ToolContext withoutFont(ToolContext c)
{
    c.fontShown = c.fontHeadingShown = false;
    return c;
}

// The tool window's side of each element kind, in the order of the kinds;
// the hint file comes with the kind's own row.
struct KindTools
{
    const char16_t *title;
    ToolContext::Panel panel;
    QPoint panelPlace;
    bool fontShown;  // with its heading
    bool paletteShown;
};
using P = ToolContext::Panel;
// Indexed by the ElementKind value, so entries must follow the enum's order. A picture shows
// neither font nor palette.
const std::array<KindTools, ElementKindCount> ToolsOfKinds{{
    {paneltexts::TitlePicture, P::Picture, PicturePanel::Place, false, false},
    {paneltexts::TitleBanner, P::Banner, BannerPanel::Place, true, true},
    {paneltexts::TitlePictureText, P::PictureText, PictureTextPanel::Place, true, true},
    {paneltexts::TitleTextWindow, P::TextWindow, TextWindowPanel::Place, true, true},
    {paneltexts::TitleTextLine, P::TextLine, TextLinePanel::Place, true, true},
}};

ToolContext elementContext(ElementKind kind)
{
    const KindTools &tools = ToolsOfKinds[size_t(kind)];
    ToolContext c = context(kindRow(kind).hint, tools.title, tools.panel, tools.panelPlace);
    c.fontShown = c.fontHeadingShown = tools.fontShown;
    c.paletteShown = tools.paletteShown;
    return c;
}

ToolContext menuContext(bool buttonsMenu)
{
    using P = ToolContext::Panel;
    // A buttons menu takes hint 8 and no font panel; a link menu takes hint 9 and keeps the font
    // panel.
    ToolContext c = buttonsMenu ? withoutFont(context(8, paneltexts::TitleButtons, P::Buttons, ButtonPanel::Place))
                                : context(9, paneltexts::TitleMenu, P::Link, LinkPanel::Place);
    if (buttonsMenu)
        c.paletteShown = false;
    else
        c.pageNameShown = true;
    c.menuSwitchesShown = true;
    // Menus place the font 300 twips lower than the defaults, at 3300 for the panel and 3000 for
    // its heading.
    c.fontTop = ToolContext::MenuFontTop;
    c.fontHeadingTop = ToolContext::MenuFontHeadingTop;
    return c;
}

}  // namespace

ToolContext ToolContext::of(const ToolSelection &selection, bool buttonsMenu)
{
    using P = ToolContext::Panel;
    switch (selection.object) {
    case ToolSelection::Object::Element: return elementContext(selection.element.kind);
    case ToolSelection::Object::Guestbook: {
        // The guestbook has a fixed place, and its palette stays shown.
        ToolContext c = withoutFont(context(12, paneltexts::TitleGuestbook, P::Guestbook, {100, 600}));
        return c;
    }
    case ToolSelection::Object::Page:
        return withoutFont(context(6, paneltexts::MetaTitle, P::Meta, MetaPanel::PlaceOnToolWindow));
    case ToolSelection::Object::Menu: return menuContext(buttonsMenu);
    case ToolSelection::Object::Nothing: break;
    }
    // Nothing selected yields the default context: hint -1 and an empty title leave those
    // unchanged, and no panel shows.
    return {};
}

ToolContext ToolContext::menuColour()
{
    ToolContext c;
    // The panel is None and the hint is -1, so only the palette, which is on by default, and the
    // title change.
    c.title = QString::fromUtf16(paneltexts::ChooseBackColour);
    c.fontShown = c.fontHeadingShown = false;
    c.menuSwitchesShown = false;
    return c;
}

ToolContext ToolContext::pageNameOnly()
{
    ToolContext c;
    c.fontShown = c.fontHeadingShown = c.paletteShown = false;
    c.pageNameShown = true;
    return c;
}

ToolContext ToolContext::buttonTools()
{
    // Starts from the buttons menu context, then turns the font, palette and page-name box back
    // on. Hint -1 keeps the hint file already shown.
    ToolContext c = menuContext(true);
    c.hint = -1;
    c.title = QString::fromUtf16(paneltexts::TitleButtonTools);
    c.fontShown = c.fontHeadingShown = c.paletteShown = true;
    c.pageNameShown = true;
    return c;
}
