#include "panels/fontrouting.h"

#include "editor/pagedocument.h"
#include "panels/linktracking.h"

#include <cmath>

namespace {

// The properties of one font-bearing part, in the order they are written.
struct FontTarget
{
    const char *bold, *italic, *name, *size, *index;
};

void writeFont(PanelChange &change, const FontTarget &t, bool &bold, bool &italic, QString &name, qint16 &size,
               qint16 &index, const FontPanel &f)
{
    change.assign(QLatin1String(t.bold), bold, f.F_bold);
    change.assign(QLatin1String(t.italic), italic, f.F_italic);
    change.assign(QLatin1String(t.name), name, f.F_name);
    change.assign(QLatin1String(t.index), index, f.F_namI);
    change.assign(QLatin1String(t.size), size, f.F_size);
}

void fontOfElement(PanelChange &change, PageDocument &doc, ElementRef ref, const PanelModes &m, const FontPanel &f)
{
    switch (ref.kind) {
    case ElementKind::Lenta:
        if (TextLine *e = doc.Lenta.at(ref.index)) {
            writeFont(
                change, {"L_Txt_FontBold", "L_Txt_FontItalic", "L_Txt_FontName", "L_Txt_FontSize", "L_Txt_FontNamI"},
                e->L_Txt_FontBold, e->L_Txt_FontItalic, e->L_Txt_FontName, e->L_Txt_FontSize, e->L_Txt_FontNamI, f);
            change.relayoutTarget(e, [e] {
                e->L_Resize();
                e->L_SetCharset(204);
            });
        }
        return;
    case ElementKind::TxtBoxes:
        if (TextWindow *e = doc.TxtBoxes.at(ref.index); e && m.pTxt_Fnt) {
            if (m.pTxt_Head) {
                writeFont(
                    change, {"T_Lbl_FontBold", "T_Lbl_FontItalic", "T_Lbl_FontName", "T_Lbl_FontSize", "T_Lbl_FnI"},
                    e->T_Lbl_FontBold, e->T_Lbl_FontItalic, e->T_Lbl_FontName, e->T_Lbl_FontSize, e->T_Lbl_FnI, f);
                change.relayoutTarget(e, [e] {
                    e->T_Resize();
                    e->T_SetCharset(204);
                });
            } else {
                writeFont(
                    change, {"T_Txt_FontBold", "T_Txt_FontItalic", "T_Txt_FontName", "T_Txt_FontSize", "T_Txt_FnI"},
                    e->T_Txt_FontBold, e->T_Txt_FontItalic, e->T_Txt_FontName, e->T_Txt_FontSize, e->T_Txt_FnI, f);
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
            if (m.pFot_Head)
                writeFont(
                    change, {"F_Lbl_FontBold", "F_Lbl_FontItalic", "F_Lbl_FontName", "F_Lbl_FontSize", "F_Lbl_FntI"},
                    e->F_Lbl_FontBold, e->F_Lbl_FontItalic, e->F_Lbl_FontName, e->F_Lbl_FontSize, e->F_Lbl_FntI, f);
            else
                writeFont(
                    change, {"F_Txt_FontBold", "F_Txt_FontItalic", "F_Txt_FontName", "F_Txt_FontSize", "F_Txt_FntI"},
                    e->F_Txt_FontBold, e->F_Txt_FontItalic, e->F_Txt_FontName, e->F_Txt_FontSize, e->F_Txt_FntI, f);
            change.relayoutTarget(e, [e] {
                e->F_Resize();
                e->F_Stretch();
                e->F_SetCharset(204);
            });
        }
        return;
    case ElementKind::Banners:
        if (Banner *e = doc.Banners.at(ref.index)) {
            writeFont(change, {"B_Txt_FontBold", "B_Txt_FontItalic", "B_Txt_FontName", "B_Txt_FontSize", "B_Txt_FnI"},
                      e->B_Txt_FontBold, e->B_Txt_FontItalic, e->B_Txt_FontName, e->B_Txt_FontSize, e->B_Txt_FnI, f);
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
    const MenuFont font{f.F_name, f.F_bold, f.F_italic, float(f.F_size)};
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
    if (!menu->currentLink())
        return;
    trackLink(change, menu, QStringLiteral("FontBold"), &TextLink::FontBold);
    trackLink(change, menu, QStringLiteral("FontItalic"), &TextLink::FontItalic);
    trackLink(change, menu, QStringLiteral("FontName"), &TextLink::FontName);
    trackLink(change, menu, QStringLiteral("FontSize"), &TextLink::FontSize);
    trackLink(change, menu, QStringLiteral("Tag"), &TextLink::Tag);
    TextLink *link = menu->currentLink();
    link->setFont(font);
    link->Tag = QString::number(f.F_namI);
    link->Charset = 204;
    change.relayoutTarget(menu, [menu] { menu->LinkResize(); });
}

}  // namespace

PanelChange applyFont(PageDocument &doc, const ToolSelection &selection, const PanelModes &modes, const FontPanel &font)
{
    PanelChange change(selection.targetName());
    if (selection.object == ToolSelection::Object::Element)
        fontOfElement(change, doc, selection.element, modes, font);
    else if (selection.object == ToolSelection::Object::Menu)
        fontOfMenu(change, &doc.menu, font);
    change.finish();
    return change;
}

PanelFont fontOf(const TextWindow &e, bool heading)
{
    if (heading)
        return {e.T_Lbl_FnI, e.T_Lbl_FontSize, e.T_Lbl_FontBold, e.T_Lbl_FontItalic};
    return {e.T_Txt_FnI, e.T_Txt_FontSize, e.T_Txt_FontBold, e.T_Txt_FontItalic};
}

PanelFont fontOf(const PictureText &e, bool heading)
{
    if (heading)
        return {e.F_Lbl_FntI, e.F_Lbl_FontSize, e.F_Lbl_FontBold, e.F_Lbl_FontItalic};
    return {e.F_Txt_FntI, e.F_Txt_FontSize, e.F_Txt_FontBold, e.F_Txt_FontItalic};
}

PanelFont fontOf(const TextLine &e)
{
    return {e.L_Txt_FontNamI, e.L_Txt_FontSize, e.L_Txt_FontBold, e.L_Txt_FontItalic};
}

PanelFont fontOf(const Banner &e)
{
    return {e.B_Txt_FnI, e.B_Txt_FontSize, e.B_Txt_FontBold, e.B_Txt_FontItalic};
}

PanelFont fontOf(const TextLink &link, qint16 namIWithoutTag)
{
    PanelFont f{namIWithoutTag, qint16(std::lround(link.FontSize)), link.FontBold, link.FontItalic};
    bool numeric = false;
    const int index = link.Tag.toInt(&numeric);
    if (!link.Tag.isEmpty() && numeric)
        f.namI = qint16(index);
    return f;
}
