/*
 * Routes a palette colour to its target. colourSlot maps the selected element and the panel modes
 * to a pair of members, a platform value and a web text, through the styledparts tables.
 * applyColour writes each value through a PanelChange under its property name and then finishes
 * the change. The menu and the guestbook have their own routes. The page's colour relayout emits
 * the document's pageColourChanged. currentColour reads the same slot as applyColour, so the
 * palette shows the colour it would replace.
 */
#include "panels/colourrouting.h"

#include "app/platformcolor.h"
#include "editor/pagedocument.h"
#include "panels/linktracking.h"
#include "panels/styledparts.h"

#include <optional>

namespace {

using namespace styledparts;

// One colour pair of an element: its platform value and web text properties,
// and the re-layout the element needs after they change.
struct ColourSlot
{
    // The element the change is laid out again against.
    ElementBase *element;
    // Property name under which the PanelChange assigns the platform value.
    const char *valueName;
    quint32 *value;
    // Property name under which the PanelChange assigns the web text.
    const char *textName;
    QString *text;
    // Empty where slotOf is given no layout: headings, the text window's body background, and
    // banner captions.
    std::function<void()> layout;
};

// The fore or back colour pair of one styled part of an element.
template <class Element>
ColourSlot slotOf(Element *element, const StyledPart<Element> &part, bool fore, std::function<void()> layout = {})
{
    // fore picks the foreColor and foreText pair, otherwise the back pair. The member pointers are
    // applied to this element, so the slot points into it.
    const NamedMember<Element, quint32> &colour = fore ? part.foreColor : part.backColor;
    const NamedMember<Element, QString> &webColour = fore ? part.foreText : part.backText;
    return {element,          colour.name, &(element->*colour.member), webColour.name, &(element->*webColour.member),
            std::move(layout)};
}

// The pair of the selected element that the panel modes name; nothing for a
// kind without colours.
std::optional<ColourSlot> colourSlot(PageDocument &doc, ElementRef ref, const PanelModes &m)
{
    switch (ref.kind) {
    case ElementKind::Lenta:
        // When at gives no element for the index, the case breaks and nullopt is returned.
        if (TextLine *e = doc.Lenta.at(ref.index))
            return slotOf(e, TextLineText, m.lineFnt, [e] { e->L_Resize(); });
        break;
    case ElementKind::TxtBoxes:
        if (TextWindow *e = doc.TxtBoxes.at(ref.index)) {
            // Font on and heading off: the body's fore colour, with a re-layout. Heading on: the
            // heading's fore colour with font on, its back colour with font off. Both off: the
            // body's back colour. For example, pTxt_Fnt true and pTxt_Head true goes to the
            // heading's fore pair.
            if (m.pTxt_Fnt && !m.pTxt_Head)
                return slotOf(e, TextWindowBody, true, [e] { e->T_Resize(); });
            if (m.pTxt_Fnt || m.pTxt_Head)
                return slotOf(e, TextWindowHeading, m.pTxt_Fnt);
            return slotOf(e, TextWindowBody, false);
        }
        break;
    case ElementKind::Fotos:
        if (PictureText *e = doc.Fotos.at(ref.index)) {
            // A picture text's body colour runs both the resize and the stretch.
            const auto layout = [e] {
                e->F_Resize();
                e->F_Stretch();
            };
            if (!m.pFot_Head)
                return slotOf(e, PictureTextBody, m.pFot_Fnt, layout);
            return slotOf(e, PictureTextHeading, m.pFot_Fnt);
        }
        break;
    case ElementKind::Banners:
        if (Banner *e = doc.Banners.at(ref.index))
            return slotOf(e, BannerCaption, m.bannerFnt);
        break;
    // Pictures have no colour pair, so they give nullopt.
    case ElementKind::JPics: break;
    }
    return std::nullopt;
}

// Writes the pair into the element's slot, then runs its re-layout (also after
// undo and redo) and tells its view.
void colourElement(PanelChange &change, PageDocument &doc, ElementRef ref, const PanelModes &m, quint32 value,
                   const QString &text)
{
    const std::optional<ColourSlot> slot = colourSlot(doc, ref, m);
    if (!slot)
        return;
    // The value and its web text go through the same PanelChange, under the member names taken
    // from the styled-part table.
    change.assign(QLatin1String(slot->valueName), *slot->value, value);
    change.assign(QLatin1String(slot->textName), *slot->text, text);
    change.relayoutTarget(slot->element, slot->layout);
}

void colourMenu(PanelChange &change, PageDocument &doc, const PanelModes &m, quint32 value, const QString &text)
{
    MenuModel *menu = &doc.menu;
    // A pending menu-colour request comes before the button and link modes. It colours the frame's
    // background, names the menu colour, and asks the caller to rearrange the tools.
    if (m.menuColourRequest) {
        change.assign(QStringLiteral("Frame1.BackColor"), menu->Frame1.BackColor, value);
        change.assign(QStringLiteral("MenuColorName"), doc.MenuColorName, text);
        change.relayoutTarget(menu);
        change.rearrangeTools = true;
        return;
    }
    // In buttons mode the colour goes to the button captions, and InsertText runs as the relayout.
    if (menu->ButtonsMode) {
        change.assign(QStringLiteral("buttonCaptionColor"), menu->buttonCaptionColor, value);
        change.relayoutTarget(menu, [menu] { menu->InsertText(); });
        return;
    }
    // With no current link there is nothing to colour. A link keeps only the platform value; the
    // web text is not stored for it.
    if (!menu->currentLink())
        return;
    // The link's ForeColor is tracked before the next line overwrites it.
    trackLink(change, menu, QStringLiteral("ForeColor"), &TextLink::ForeColor);
    menu->currentLink()->ForeColor = value;
    change.relayoutTarget(menu);
}

}  // namespace

QString currentColour(PageDocument &doc, const ToolSelection &selection, const PanelModes &modes)
{
    switch (selection.object) {
    case ToolSelection::Object::Element:
        // An element answers with its slot's web text; an element kind without colours gives an
        // empty text.
        if (const std::optional<ColourSlot> slot = colourSlot(doc, selection.element, modes))
            return *slot->text;
        return {};
    case ToolSelection::Object::Page: return doc.PageColorName;
    case ToolSelection::Object::Menu: return doc.MenuColorName;
    case ToolSelection::Object::Guestbook:
        // The guestbook's list position is mapped to a colour pair number, and that pair's GbCa
        // text is returned.
        return doc.Gbook.GbCa(Guestbook::colourPairOfListPosition(modes.guestbookPart));
    case ToolSelection::Object::Nothing: break;
    }
    return {};
}

PanelChange applyColour(PageDocument &doc, const ToolSelection &selection, const PanelModes &modes,
                        const QString &winColor, const QString &webColor)
{
    PanelChange change(selection.targetName());
    quint32 value = 0;
    // When winColor is not decimal text, the change is returned at once, with no assignments and
    // without finish.
    if (!platformcolor::fromDecimalText(winColor, value))
        return change;
    switch (selection.object) {
    case ToolSelection::Object::Element: colourElement(change, doc, selection.element, modes, value, webColor); break;
    case ToolSelection::Object::Page:
        change.assign(QStringLiteral("PageColor"), doc.PageColor, value);
        change.assign(QStringLiteral("PageColorName"), doc.PageColorName, webColor);
        // The page's relayout emits pageColourChanged; it is stored in the change and also run
        // once now.
        change.relayout = [d = &doc] { emit d->pageColourChanged(); };
        change.relayout();
        break;
    case ToolSelection::Object::Menu: colourMenu(change, doc, modes, value, webColor); break;
    case ToolSelection::Object::Guestbook: {
        Guestbook *gb = &doc.Gbook;
        const int pair = Guestbook::colourPairOfListPosition(modes.guestbookPart);
        // The guestbook pair is reached by getter and setter, so both texts are tracked through
        // lambdas before setColour writes them.
        change.track(
            QStringLiteral("GbCw%1").arg(pair), [gb, pair] { return QVariant(gb->GbCw(pair)); },
            [gb, pair](const QVariant &v) { gb->setGbCw(pair, v.toString()); });
        change.track(
            QStringLiteral("GbCa%1").arg(pair), [gb, pair] { return QVariant(gb->GbCa(pair)); },
            [gb, pair](const QVariant &v) { gb->setGbCa(pair, v.toString()); });
        gb->setColour(modes.guestbookPart, winColor, webColor);  // the preview follows its signal
        break;
    }
    case ToolSelection::Object::Nothing: break;
    }
    // Reached by every selection past the colour check, including the ones that changed nothing.
    change.finish();
    return change;
}
