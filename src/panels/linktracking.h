#pragma once

#include "menu/menumodel.h"
#include "panels/panelchange.h"

// Tracks a property of the current page's text link by page number, since
// the link map may move its entries between a change and its undo.
template <class Member>
void trackLink(PanelChange &change, MenuModel *menu, const QString &name, Member TextLink::*member)
{
    const int page = menu->CurPage;
    change.track(
        name, [menu, page, member] { return QVariant::fromValue(menu->LbLinks[page].*member); },
        [menu, page, member](const QVariant &v) { menu->LbLinks[page].*member = v.value<Member>(); });
}
