#pragma once

#include "app/sitepaths.h"
#include "elements/pagepiece.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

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
// says (header line 2 and the "Menu" record).
struct MenuPlace
{
    float left = 0;
    float top = 0;
    QString menuColor;  // web colour text, or "window" for the page colour
    QString pageColor;  // the page's own background colour
};

// The frame place and colours of a page file's text; nothing when the file has
// no readable menu record.
std::optional<MenuPlace> readMenuPlace(const QString &pageFileText);

// The menu markup for one page, on one line, as it is written into the page:
// the frame background, then every visible picture button, then every visible
// text link, in control order. Windows-1251; characters outside the code page
// become numeric character references.
QByteArray SaveHTML_Menu(const MenuModel &menu, const MenuPlace &place);

// Text as Windows-1251 bytes for HTML: characters outside the code page become
// numeric character references.
QByteArray htmlBytes(const QString &text);

// Splices the current menu into the HTML file of every page of the site: after
// the page's menu marker line come an empty line, the page's menu markup and
// "</BODY></HTML>"; whatever followed the marker before is replaced. Pages
// without an HTML file, without a menu record or without the marker are left
// alone, and so are files named "UsFrm" plus something that is not a page
// number. Empty on success; on a file that cannot be written, the message
// naming it (that file keeps its old content).
QString InsertMenu(const MenuModel &menu, const SitePaths &paths);
