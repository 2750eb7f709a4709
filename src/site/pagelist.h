#pragma once

#include <QList>
#include <QMap>
#include <QString>

struct MenuLists;

// The site's pages as the menu file lists them.
struct PageListing
{
    struct Page
    {
        QString name;  // short name, as in the navigation menu
        int number = 0;
    };

    bool menuExists = false;
    QList<Page> pages;         // in the order of the menu file
    QMap<QString, int> links;  // Links: short name -> page number
    qint16 largest = 0;        // largest page number met; 0 without a menu file
    QString damage;            // empty when the whole file was read; else what is wrong

    int nextPageNumber() const { return largest + 1; }
};

// LoadList: reads the "LbLinks" page records of the menu file. Reading stops at
// the first damage (a number line that is not a page number, a file ending inside
// a record, a short name met twice) and keeps what was read before it. The menu's
// per-page lists are sized for one entry more than there are pages.
PageListing LoadList(const QString &menuPath, MenuLists &menuLists);
