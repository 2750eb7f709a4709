#include "panels/colourrouting.h"

#include "app/platformcolor.h"
#include "editor/pagedocument.h"
#include "panels/linktracking.h"

namespace {

// Writes the pair into two properties of an element, then runs its re-layout
// (also after undo and redo) and tells its view.
template <class Element>
void colourPart(PanelChange &change, Element &element, const char *valueName, quint32 &value, const char *textName,
                QString &text, quint32 newValue, const QString &newText, std::function<void()> layout = {})
{
    change.assign(QLatin1String(valueName), value, newValue);
    change.assign(QLatin1String(textName), text, newText);
    change.relayoutTarget(&element, std::move(layout));
}

void colourElement(PanelChange &change, PageDocument &doc, ElementRef ref, const PanelModes &m, quint32 value,
                   const QString &text)
{
    switch (ref.kind) {
    case ElementKind::Lenta:
        if (TextLine *e = doc.Lenta.at(ref.index)) {
            const auto layout = [e] { e->L_Resize(); };
            if (m.lineFnt)
                colourPart(change, *e, "L_Txt_ForeColor", e->L_Txt_ForeColor, "L_H_ForeColor", e->L_H_ForeColor, value,
                           text, layout);
            else
                colourPart(change, *e, "L_Txt_BackColor", e->L_Txt_BackColor, "L_H_BackColor", e->L_H_BackColor, value,
                           text, layout);
        }
        return;
    case ElementKind::TxtBoxes:
        if (TextWindow *e = doc.TxtBoxes.at(ref.index)) {
            if (m.pTxt_Fnt && !m.pTxt_Head)
                colourPart(change, *e, "T_Txt_ForeColor", e->T_Txt_ForeColor, "T_TxtH_ForeColor", e->T_TxtH_ForeColor,
                           value, text, [e] { e->T_Resize(); });
            else if (m.pTxt_Fnt)
                colourPart(change, *e, "T_Lbl_ForeColor", e->T_Lbl_ForeColor, "T_Lbl_H_ForeColor", e->T_Lbl_H_ForeColor,
                           value, text);
            else if (m.pTxt_Head)
                colourPart(change, *e, "T_Lbl_BackColor", e->T_Lbl_BackColor, "T_Lbl_H_BackColor", e->T_Lbl_H_BackColor,
                           value, text);
            else
                colourPart(change, *e, "T_Txt_BackColor", e->T_Txt_BackColor, "T_TxtH_BackColor", e->T_TxtH_BackColor,
                           value, text);
        }
        return;
    case ElementKind::Fotos:
        if (PictureText *e = doc.Fotos.at(ref.index)) {
            const auto layout = [e] {
                e->F_Resize();
                e->F_Stretch();
            };
            if (!m.pFot_Head && m.pFot_Fnt)
                colourPart(change, *e, "F_Txt_ForeColor", e->F_Txt_ForeColor, "F_TxtH_ForeColor", e->F_TxtH_ForeColor,
                           value, text, layout);
            else if (!m.pFot_Head)
                colourPart(change, *e, "F_Txt_BackColor", e->F_Txt_BackColor, "F_TxtH_BackColor", e->F_TxtH_BackColor,
                           value, text, layout);
            else if (m.pFot_Fnt)
                colourPart(change, *e, "F_Lbl_ForeColor", e->F_Lbl_ForeColor, "F_Lbl_H_ForeColor", e->F_Lbl_H_ForeColor,
                           value, text);
            else
                colourPart(change, *e, "F_Lbl_BackColor", e->F_Lbl_BackColor, "F_Lbl_H_BackColor", e->F_Lbl_H_BackColor,
                           value, text);
        }
        return;
    case ElementKind::Banners:
        if (Banner *e = doc.Banners.at(ref.index)) {
            if (m.bannerFnt)
                colourPart(change, *e, "B_Txt_ForeColor", e->B_Txt_ForeColor, "B_Lbl_H_ForeColor", e->B_Lbl_H_ForeColor,
                           value, text);
            else
                colourPart(change, *e, "B_Txt_BackColor", e->B_Txt_BackColor, "B_Lbl_H_BackColor", e->B_Lbl_H_BackColor,
                           value, text);
        }
        return;
    case ElementKind::JPics: return;
    }
}

void colourMenu(PanelChange &change, PageDocument &doc, const PanelModes &m, quint32 value, const QString &text)
{
    MenuModel *menu = &doc.menu;
    if (m.menuColourRequest) {
        change.assign(QStringLiteral("Frame1.BackColor"), menu->Frame1.BackColor, value);
        change.assign(QStringLiteral("MenuColorName"), doc.MenuColorName, text);
        change.relayoutTarget(menu);
        change.rearrangeTools = true;
        return;
    }
    if (menu->ButtonsMode) {
        change.assign(QStringLiteral("buttonCaptionColor"), menu->buttonCaptionColor, value);
        change.relayoutTarget(menu, [menu] { menu->InsertText(); });
        return;
    }
    if (!menu->currentLink())
        return;
    trackLink(change, menu, QStringLiteral("ForeColor"), &TextLink::ForeColor);
    menu->currentLink()->ForeColor = value;
    change.relayoutTarget(menu);
}

}  // namespace

PanelChange applyColour(PageDocument &doc, const ToolSelection &selection, const PanelModes &modes,
                        const QString &winColor, const QString &webColor)
{
    PanelChange change(selection.targetName());
    quint32 value = 0;
    if (!platformcolor::fromDecimalText(winColor, value))
        return change;
    switch (selection.object) {
    case ToolSelection::Object::Element: colourElement(change, doc, selection.element, modes, value, webColor); break;
    case ToolSelection::Object::Page:
        change.assign(QStringLiteral("PageColor"), doc.PageColor, value);
        change.assign(QStringLiteral("PageColorName"), doc.PageColorName, webColor);
        change.relayout = [d = &doc] { emit d->pageColourChanged(); };
        change.relayout();
        break;
    case ToolSelection::Object::Menu: colourMenu(change, doc, modes, value, webColor); break;
    case ToolSelection::Object::Guestbook: {
        Guestbook *gb = &doc.Gbook;
        const int pair = Guestbook::colourPairOfListPosition(modes.guestbookPart);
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
    change.finish();
    return change;
}
