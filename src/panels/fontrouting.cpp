/*
 * Routes the font panel's font into the document and reads fonts back for the panel. applyFont
 * picks either the selected element's font part, chosen by the panel modes, or the menu. It hands
 * each property it overwrites to a PanelChange, adds the target's relayout step and finishes the
 * change. The fontOf overloads turn a part back into a PanelFont. Each StyledPart pairs a
 * property's name with its member pointer, so writing and reading share one descriptor per part.
 */
#include "panels/fontrouting.h"

#include "editor/pagedocument.h"
#include "panels/linktracking.h"
#include "panels/styledparts.h"

#include <cmath>

namespace {

using namespace styledparts;

// Writes the font panel's font into a part, in the order of its properties.
template <class Element>
void writeFont(PanelChange &change, Element &e, const StyledPart<Element> &part, const FontPanel &f)
{
    // Each property goes to the change by name, with the element's member and the panel's value,
    // in the fixed order bold, italic, name, list position, size.
    change.assign(QLatin1String(part.bold.name), e.*part.bold.member, f.F_bold);
    change.assign(QLatin1String(part.italic.name), e.*part.italic.member, f.F_italic);
    change.assign(QLatin1String(part.fontName.name), e.*part.fontName.member, f.F_name);
    change.assign(QLatin1String(part.fontIndex.name), e.*part.fontIndex.member, f.F_namI);
    change.assign(QLatin1String(part.fontSize.name), e.*part.fontSize.member, f.F_size);
}

template <class Element>
PanelFont fontOfPart(const Element &e, const StyledPart<Element> &part)
{
    // Only list position, size, bold and italic are read back; the part's stored font name plays
    // no part in the result.
    return {e.*part.fontIndex.member, e.*part.fontSize.member, e.*part.bold.member, e.*part.italic.member};
}

void fontOfElement(PanelChange &change, PageDocument &doc, ElementRef ref, const PanelModes &m, const FontPanel &f)
{
    switch (ref.kind) {
    case ElementKind::Lenta:
        // When the lookup yields no element, nothing is written and no relayout is registered.
        if (TextLine *e = doc.Lenta.at(ref.index)) {
            writeFont(change, *e, TextLineText, f);
            change.relayoutTarget(e, [e] {
                e->L_Resize();
                e->L_SetCharset(204);
            });
        }
        return;
    case ElementKind::TxtBoxes:
        // Text windows take the font only while pTxt_Fnt is on. pTxt_Head then picks the heading
        // over the body. Only the body's relayout runs T_TxtForeCol before resizing.
        if (TextWindow *e = doc.TxtBoxes.at(ref.index); e && m.pTxt_Fnt) {
            if (m.pTxt_Head) {
                writeFont(change, *e, TextWindowHeading, f);
                change.relayoutTarget(e, [e] {
                    e->T_Resize();
                    e->T_SetCharset(204);
                });
            } else {
                writeFont(change, *e, TextWindowBody, f);
                change.relayoutTarget(e, [e] {
                    e->T_TxtForeCol();
                    e->T_Resize();
                    e->T_SetCharset(204);
                });
            }
        }
        return;
    case ElementKind::Fotos:
        if (PictureText *e = doc.Fotos.at(ref.index)) {
            // For pictures pFot_Head picks the part, and the relayout stretches after it resizes.
            writeFont(change, *e, m.pFot_Head ? PictureTextHeading : PictureTextBody, f);
            change.relayoutTarget(e, [e] {
                e->F_Resize();
                e->F_Stretch();
                e->F_SetCharset(204);
            });
        }
        return;
    case ElementKind::Banners:
        if (Banner *e = doc.Banners.at(ref.index)) {
            writeFont(change, *e, BannerCaption, f);
            change.relayoutTarget(e, [e] {
                e->B_Resize();
                e->B_SetCharset(204);
            });
        }
        return;
    case ElementKind::JPics: return;
    }
}

void fontOfMenu(PanelChange &change, MenuModel *menu, const FontPanel &f)
{
    // One MenuFont serves both branches, with the panel's size turned into a float.
    const MenuFont font{f.F_name, f.F_bold, f.F_italic, float(f.F_size)};
    // In buttons mode, the four caption font fields are tracked by dotted names before the whole
    // struct is replaced, and the menu then reinserts its text.
    if (menu->ButtonsMode) {
        MenuFont &caption = menu->buttonCaptionFont;
        change.track(QStringLiteral("buttonCaptionFont.name"), caption.name);
        change.track(QStringLiteral("buttonCaptionFont.bold"), caption.bold);
        change.track(QStringLiteral("buttonCaptionFont.italic"), caption.italic);
        change.track(QStringLiteral("buttonCaptionFont.size"), caption.size);
        menu->buttonCaptionFont = font;
        change.relayoutTarget(menu, [menu] { menu->InsertText(); });
        return;
    }
    // Outside buttons mode there must be a current link; without one nothing is tracked and the
    // change stays empty.
    if (!menu->currentLink())
        return;
    // Every link field the step overwrites is tracked first by page number through trackLink, Tag
    // among them because it will take the list position.
    trackLink(change, menu, QStringLiteral("FontBold"), &TextLink::FontBold);
    trackLink(change, menu, QStringLiteral("FontItalic"), &TextLink::FontItalic);
    trackLink(change, menu, QStringLiteral("FontName"), &TextLink::FontName);
    trackLink(change, menu, QStringLiteral("FontSize"), &TextLink::FontSize);
    trackLink(change, menu, QStringLiteral("Tag"), &TextLink::Tag);
    TextLink *link = menu->currentLink();
    link->setFont(font);
    // The tag keeps the list position as decimal text, so 8 becomes "8", which fontOf(TextLink)
    // reads back.
    link->Tag = QString::number(f.F_namI);
    link->Charset = 204;
    change.relayoutTarget(menu, [menu] { menu->LinkResize(); });
}

}  // namespace

PanelChange applyFont(PageDocument &doc, const ToolSelection &selection, const PanelModes &modes, const FontPanel &font)
{
    PanelChange change(selection.targetName());
    // Selections of any other object add nothing, but the change is still finished and returned.
    if (selection.object == ToolSelection::Object::Element)
        fontOfElement(change, doc, selection.element, modes, font);
    else if (selection.object == ToolSelection::Object::Menu)
        fontOfMenu(change, &doc.menu, font);
    change.finish();
    return change;
}

PanelFont fontOf(const TextWindow &e, bool heading)
{
    return fontOfPart(e, heading ? TextWindowHeading : TextWindowBody);
}

PanelFont fontOf(const PictureText &e, bool heading)
{
    return fontOfPart(e, heading ? PictureTextHeading : PictureTextBody);
}

PanelFont fontOf(const TextLine &e)
{
    return fontOfPart(e, TextLineText);
}

PanelFont fontOf(const Banner &e)
{
    return fontOfPart(e, BannerCaption);
}

PanelFont fontOf(const TextLink &link, qint16 namIWithoutTag)
{
    // The size is rounded to the nearest point, so 11.5 gives 12.
    PanelFont f{namIWithoutTag, qint16(std::lround(link.FontSize)), link.FontBold, link.FontItalic};
    bool numeric = false;
    const int index = link.Tag.toInt(&numeric);
    // A tag of "3" gives list position 3; an empty or non-numeric tag such as "x" keeps
    // namIWithoutTag.
    if (!link.Tag.isEmpty() && numeric)
        f.namI = qint16(index);
    return f;
}
