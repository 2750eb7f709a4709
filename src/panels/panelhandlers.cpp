/*
 * Turns a panel's values into writes on the selected element or the menu model, recording each
 * write in a PanelChange for the undo stack. Every handler tracks a property before writing it. It
 * then sets a relayout, which runs now and again after each undo or redo, and calls finish() last,
 * so the recorded new values are the ones the relayout left. A handler that finds nothing to act
 * on returns an empty change.
 */
#include "panels/panelhandlers.h"

#include "elements/banner.h"
#include "elements/pictureelement.h"
#include "elements/picturetext.h"
#include "elements/textline.h"
#include "elements/textwindow.h"
#include "menu/menumodel.h"
#include "panels/bannerpanel.h"
#include "panels/elementpanels.h"
#include "panels/linktracking.h"
#include "panels/menupanels.h"

PanelChange applyTextWindowPanel(TextWindow &e, const TextWindowPanel &panel, const QString &target)
{
    PanelChange change(target);
    // assign() reads the old value through track() before writing, so the snapshot is taken from
    // the element as it was.
    change.assign(QStringLiteral("T_Txt_Weidth"), e.T_Txt_Weidth, panel.pTxt_Width());
    change.assign(QStringLiteral("T_Txt_Height"), e.T_Txt_Height, panel.pTxt_Height());
    // T_Txt_Charset is written inside the relayout and is not tracked, so undo leaves it alone and
    // each undo or redo sets the value 204 again.
    change.relayoutTarget(&e, [p = &e] {
        p->T_Resize();
        p->T_Txt_Charset = 204;
    });
    change.finish();
    return change;
}

PanelChange applyPictureTextPanel(PictureText &e, const PictureTextPanel &panel, const QString &target)
{
    PanelChange change(target);
    change.assign(QStringLiteral("F_TxtSize"), e.F_TxtSize, panel.pFot_TxtSz);
    change.assign(QStringLiteral("F_size"), e.F_size, panel.pFot_PictSz);
    // The member's type fixes T, because assign's value parameter is non-deduced; the panel value
    // is converted to qint16 to match it.
    change.assign(QStringLiteral("F_Txt_PozRt"), e.F_Txt_PozRt, qint16(panel.pFot_PozRt()));
    change.relayoutTarget(&e, [p = &e] {
        p->F_Resize();
        p->F_SetCharset(204);
    });
    change.finish();
    return change;
}

PanelChange applyTextLinePanel(TextLine &e, const TextLinePanel &panel, const QString &target)
{
    PanelChange change(target);
    change.assign(QStringLiteral("L_Run"), e.L_Run, panel.RunON);
    change.assign(QStringLiteral("L_Width"), e.L_Width, panel.LentaWeidth);
    change.assign(QStringLiteral("L_Txt_FontU"), e.L_Txt_FontU, panel.pLbl_FntU);
    // With the link off, the address is neither tracked nor written, so the element keeps its old
    // URL.
    if (panel.pLbl_FntU)
        change.assign(QStringLiteral("L_URL"), e.L_URL, panel.pLbl_URL);
    change.relayoutTarget(&e, [p = &e] {
        p->L_Resize();
        p->L_SetCharset(204);
    });
    change.finish();
    return change;
}

PanelChange applyPicturePanel(Picture &e, PicturePanel &panel, const QString &target)
{
    PanelChange change(target);
    change.assign(QStringLiteral("B_Size"), e.B_Size, panel.pPic_PictSz);
    change.assign(QStringLiteral("jPicHt"), e.jPicHt, panel.pPic_PicHt);
    change.assign(QStringLiteral("jPicWt"), e.jPicWt, panel.pPic_PicWt);
    // JpNOprop is snapshotted here but written only after B_Resize and B_Stretch. The first
    // stretch therefore runs with the old proportion mode.
    change.track(QStringLiteral("JpNOprop"), e.JpNOprop);
    e.B_Resize();
    // The fitted sizes go back into the panel. Because finish() runs after B_Resize, they are also
    // the recorded new values of jPicHt and jPicWt.
    panel.pPic_PicHt = e.jPicHt;
    panel.pPic_PicWt = e.jPicWt;
    e.B_Stretch();
    e.JpNOprop = panel.JpNOprop;
    // The relayout is assigned without running it, since B_Resize and B_Stretch have already run.
    // Only changed() is emitted now.
    change.relayout = [p = &e] {
        p->B_Resize();
        p->B_Stretch();
        emit p->changed();
    };
    emit e.changed();
    change.finish();
    return change;
}

PanelChange applyBannerPanel(Banner &e, const BannerPanel &panel, const QString &target)
{
    PanelChange change(target);
    change.assign(QStringLiteral("B_Txt_FontU"), e.B_Txt_FontU, panel.pBun_FntU);
    if (panel.pBun_FntU)
        change.assign(QStringLiteral("B_URL"), e.B_URL, panel.pBun_URL);
    change.assign(QStringLiteral("B_Size"), e.B_Size, panel.pBun_PictSz);
    change.assign(QStringLiteral("B_Txt_Left"), e.B_Txt_Left, panel.pBun_HdLft());
    change.assign(QStringLiteral("B_Txt_Top"), e.B_Txt_Top, panel.pBun_HdTop());
    change.assign(QStringLiteral("B_Txt_Width"), e.B_Txt_Width, panel.pBun_HdSz());
    change.relayoutTarget(&e, [p = &e] {
        p->B_Resize();
        p->B_Stretch();
        p->B_SetCharset(204);
    });
    change.finish();
    return change;
}

PanelChange applyLinkPanel(MenuModel &menu, const LinkPanel &panel)
{
    PanelChange change(QStringLiteral("Frame1"));
    TextLink *link = menu.currentLink();
    const int page = menu.CurPage;
    // With no current link, or a page index past MenuLinkWidth, the change comes back empty.
    if (!link || page >= menu.lists.MenuLinkWidth.size())
        return change;
    trackLink(change, &menu, QStringLiteral("Left"), &TextLink::Left);
    trackLink(change, &menu, QStringLiteral("Top"), &TextLink::Top);
    MenuModel *m = &menu;
    // The getter and setter capture the page index. Undo then writes the width back to the page
    // that was current at the change, even if CurPage has moved since.
    change.track(
        QStringLiteral("MenuLinkWidth"), [m, page] { return QVariant(m->lists.MenuLinkWidth.at(page)); },
        [m, page](const QVariant &v) { m->lists.MenuLinkWidth[page] = v.toInt(); });
    link->Left = float(panel.pLink_Left);
    link->Top = float(panel.pLink_Top);
    menu.lists.MenuLinkWidth[page] = panel.pLink_Sz;
    change.relayoutTarget(m, [m] {
        m->LinkResize();
        m->MaxMenu();
    });
    change.finish();
    return change;
}

PanelChange applyButtonShift(MenuModel &menu, const ButtonPanel &panel)
{
    PanelChange change(QStringLiteral("Frame1"));
    ButtonLink *button = menu.currentButton();
    // With no button picture chosen or no current button, nothing is written and the change is
    // empty.
    if (panel.Bt_Picture.isEmpty() || !button)
        return change;
    MenuModel *m = &menu;
    const int page = menu.CurPage;
    // Left and Top are reached through BtnLinks at the captured page rather than through the
    // button pointer, and are read back as float.
    for (auto [name, member] :
         {std::pair{QStringLiteral("Left"), &ButtonLink::Left}, std::pair{QStringLiteral("Top"), &ButtonLink::Top}})
        change.track(
            name, [m, page, member] { return QVariant(m->BtnLinks[page].*member); },
            [m, page, member](const QVariant &v) { m->BtnLinks[page].*member = v.toFloat(); });
    button->Left = float(panel.Bt_Left());
    button->Top = float(panel.Bt_Top());
    // Only MaxMenu runs here. A button shift needs no LinkResize.
    change.relayoutTarget(m, [m] { m->MaxMenu(); });
    change.finish();
    return change;
}
