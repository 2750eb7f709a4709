#pragma once

#include "elements/pagepiece.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

class MenuModel;
struct TextLink;

// Page pixels of a menu value in twips: made whole (halves to even), then the
// remainder of the division by 15 dropped. The canvas places the frame so too.
int menuPx(double twips);
// Page pixels of an item's place: the frame value made whole, the item's value
// inside the frame added, the sum made whole before the division. The canvas
// places the item at the same page pixel.
int menuItemPx(float frame, float item);
// The size of a text link's lines as the canvas draws them.
QSize linkTextSize(const TextLink &link);
// The frame, the visible picture buttons and the visible text links of the
// menu on a page whose frame stands at (frameLeft, frameTop) twips, in page
// pixels, in the order the markup writes them.
QList<PagePiece> menuPieces(const MenuModel &menu, float frameLeft, float frameTop);

// Where one page's menu frame stands and how it is coloured, as its page file
// says (its page colour and its "Menu" record).
struct MenuPlace
{
    float left = 0;
    float top = 0;
    QString menuColor;  // web colour text, or "window" for the page colour
    QString pageColor;  // the page's own background colour
    bool operator==(const MenuPlace &) const = default;
};

// The menu markup for one page, on one line, as it is written into the page:
// the frame background, then every visible picture button, then every visible
// text link, in control order. Windows-1251; characters outside the code page
// become numeric character references.
QByteArray SaveHTML_Menu(const MenuModel &menu, const MenuPlace &place);

// The menu's markup with the parts that are the same on every page prepared
// once; only the frame's place and colour differ from page to page.
class MenuMarkup
{
public:
    explicit MenuMarkup(const MenuModel &menu);

    QByteArray forPage(const MenuPlace &place) const;
    // A digest of everything but the page's own place and colour: two menus
    // with the same fingerprint give every page the same markup.
    QByteArray fingerprint() const;

private:
    // head, top "px; left:" left, tail
    struct Item
    {
        QByteArray head;
        float top;
        float left;
        QByteArray tail;
    };
    int m_width;
    int m_height;
    QList<Item> m_items;
    qsizetype m_itemBytes = 0;  // what the items take in a page's markup, about
};

// Text as Windows-1251 bytes for HTML: characters outside the code page become
// numeric character references.
QByteArray htmlBytes(const QString &text);
