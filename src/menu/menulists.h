#pragma once

#include <QList>
#include <QString>

// The menu's per-page lists, numbered from 1 (entry 0 is unused): the width of
// each text link in twips, its HTML text and the page's short name.
struct MenuLists
{
    QList<qint32> MenuLinkWidth;
    QList<QString> MenuLinkHtml;
    QList<QString> MenuPageName;

    static constexpr qint32 NewPageLinkWidth = 1500;

    // Sized for `count` entries numbered 1..count, content discarded; the last
    // entry, the one a new page would take, gets the new page's link width.
    void resetForEntries(int count);
    // Grows the lists to at least `count` entries, keeping their content; they
    // never shrink.
    void growTo(int count);
    int entries() const { return int(MenuLinkWidth.size()) - 1; }
};
