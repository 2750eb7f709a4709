#include "panels/colourrouting.h"

#include "app/platformcolor.h"
#include "editor/pagedocument.h"
#include "panels/linktracking.h"

#include <optional>

namespace {

// One colour pair of an element: its platform value and web text properties,
// and the re-layout the element needs after they change.
struct ColourSlot
{
    ElementBase *element;
    const char *valueName;
    quint32 *value;
    const char *textName;
    QString *text;
    std::function<void()> layout;
};

// The pair of the selected element that the panel modes name; nothing for a
// kind without colours.
std::optional<ColourSlot> colourSlot(PageDocument &doc, ElementRef ref, const PanelModes &m)
{
    switch (ref.kind) {
    case ElementKind::Lenta:
        if (TextLine *e = doc.Lenta.at(ref.index)) {
            const auto layout = [e] { e->L_Resize(); };
            if (m.lineFnt)
                return ColourSlot{e,     "L_Txt_ForeColor", &e->L_Txt_ForeColor, "L_H_ForeColor", &e->L_H_ForeColor,
                                  layout};
            return ColourSlot{e, "L_Txt_BackColor", &e->L_Txt_BackColor, "L_H_BackColor", &e->L_H_BackColor, layout};
        }
        break;
    case ElementKind::TxtBoxes:
        if (TextWindow *e = doc.TxtBoxes.at(ref.index)) {
            if (m.pTxt_Fnt && !m.pTxt_Head)
                return ColourSlot{e,
                                  "T_Txt_ForeColor",
                                  &e->T_Txt_ForeColor,
                                  "T_TxtH_ForeColor",
                                  &e->T_TxtH_ForeColor,
                                  [e] { e->T_Resize(); }};
            if (m.pTxt_Fnt)
                return ColourSlot{e, "T_Lbl_ForeColor", &e->T_Lbl_ForeColor, "T_Lbl_H_ForeColor", &e->T_Lbl_H_ForeColor,
                                  {}};
            if (m.pTxt_Head)
                return ColourSlot{e, "T_Lbl_BackColor", &e->T_Lbl_BackColor, "T_Lbl_H_BackColor", &e->T_Lbl_H_BackColor,
                                  {}};
            return ColourSlot{e, "T_Txt_BackColor", &e->T_Txt_BackColor, "T_TxtH_BackColor", &e->T_TxtH_BackColor, {}};
        }
        break;
    case ElementKind::Fotos:
        if (PictureText *e = doc.Fotos.at(ref.index)) {
            const auto layout = [e] {
                e->F_Resize();
                e->F_Stretch();
            };
            if (!m.pFot_Head && m.pFot_Fnt)
                return ColourSlot{
                    e, "F_Txt_ForeColor", &e->F_Txt_ForeColor, "F_TxtH_ForeColor", &e->F_TxtH_ForeColor, layout};
            if (!m.pFot_Head)
                return ColourSlot{
                    e, "F_Txt_BackColor", &e->F_Txt_BackColor, "F_TxtH_BackColor", &e->F_TxtH_BackColor, layout};
            if (m.pFot_Fnt)
                return ColourSlot{e, "F_Lbl_ForeColor", &e->F_Lbl_ForeColor, "F_Lbl_H_ForeColor", &e->F_Lbl_H_ForeColor,
                                  {}};
            return ColourSlot{e, "F_Lbl_BackColor", &e->F_Lbl_BackColor, "F_Lbl_H_BackColor", &e->F_Lbl_H_BackColor,
                              {}};
        }
        break;
    case ElementKind::Banners:
        if (Banner *e = doc.Banners.at(ref.index)) {
            if (m.bannerFnt)
                return ColourSlot{e, "B_Txt_ForeColor", &e->B_Txt_ForeColor, "B_Lbl_H_ForeColor", &e->B_Lbl_H_ForeColor,
                                  {}};
            return ColourSlot{e, "B_Txt_BackColor", &e->B_Txt_BackColor, "B_Lbl_H_BackColor", &e->B_Lbl_H_BackColor,
                              {}};
        }
        break;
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
    change.assign(QLatin1String(slot->valueName), *slot->value, value);
    change.assign(QLatin1String(slot->textName), *slot->text, text);
    change.relayoutTarget(slot->element, slot->layout);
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

QString currentColour(PageDocument &doc, const ToolSelection &selection, const PanelModes &modes)
{
    switch (selection.object) {
    case ToolSelection::Object::Element:
        if (const std::optional<ColourSlot> slot = colourSlot(doc, selection.element, modes))
            return *slot->text;
        return {};
    case ToolSelection::Object::Page: return doc.PageColorName;
    case ToolSelection::Object::Menu: return doc.MenuColorName;
    case ToolSelection::Object::Guestbook:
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
