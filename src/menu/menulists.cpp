/*
 * Sizes the three per-page lists together, one slot more than the entries because slot 0 is
 * unused; a negative count leaves just slot 0.
 */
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

void MenuLists::growTo(int count)
{
    const qsizetype size = qsizetype(std::max(count, 0)) + 1;
    if (MenuLinkWidth.size() < size)
        MenuLinkWidth.resize(size, 0);
    if (MenuLinkHtml.size() < size)
        MenuLinkHtml.resize(size);
    if (MenuPageName.size() < size)
        MenuPageName.resize(size);
}
