#include "menu/menulists.h"

void MenuLists::resetForEntries(int count)
{
    const int size = std::max(count, 0) + 1;
    MenuLinkWidth = QList<qint32>(size, 0);
    MenuLinkHtml = QList<QString>(size);
    MenuPageName = QList<QString>(size);
    if (count >= 1)
        MenuLinkWidth[count] = NewPageLinkWidth;
}
