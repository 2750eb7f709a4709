/*
 * Turns a MenuModel into the absolutely positioned HTML of a page's menu, and into the pixel
 * rectangles the canvas shows for the same pieces. MenuMarkup builds each visible item once as
 * fixed byte strings around its twip position. forPage then writes the frame table and fills in
 * each item's top and left for one page's frame place. fingerprint digests the fixed part. Both
 * the markup and the pieces list buttons before links, whatever their mix in control order, and
 * all text goes through htmlBytes.
 */
#include "menu/menuhtml.h"

#include "app/platformcolor.h"
#include "app/textfile.h"
#include "app/twips.h"
#include "elements/fonts.h"
#include "elements/fragmenttext.h"
#include "menu/menumodel.h"
#include "menu/menutexts.h"
#include "menu/textforms.h"

#include <QCryptographicHash>
#include <QFontMetrics>
#include <QHash>

using namespace Qt::StringLiterals;

int menuPx(double twips)
{
    // Example: 1500.5 twips rounds to 1500 (half to even), and 1500 / 15 gives 100 px; 29 twips
    // gives 1 px, the remainder dropped.
    return textforms::roundHalfEven(twips) / twips::PerPixel;
}

int menuItemPx(float frame, float item)
{
    // The frame is rounded on its own before the item's offset is added, so 360.5 + 250.5 becomes
    // 360 + 250.5 = 610.5, which rounds to 610 and gives 40 px.
    return menuPx(double(textforms::roundHalfEven(frame)) + item);
}

QSize linkTextSize(const TextLink &link)
{
    const QFont font = fonts::layoutFont(link.FontName, link.FontSize, link.FontBold, link.FontItalic);
    // LinkResize joins captions with CR LF, so each piece is one drawn line: the width is the
    // widest line, and the height is one font line height per line.
    const QStringList lines = link.Caption.split(QStringLiteral("\r\n"));
    int width = 0;
    for (const QString &line : lines)
        width = qMax(width, QFontMetrics(font).horizontalAdvance(line));
    return {width, int(lines.size()) * fonts::lineHeight(font)};
}

QList<PagePiece> menuPieces(const MenuModel &menu, float frameLeft, float frameTop)
{
    const int top = fragment::PageTopOffset;
    QList<PagePiece> pieces{
        {PagePiece::Frame,
         QRect(menuPx(frameLeft), menuPx(frameTop) + top, menuPx(menu.Frame1.Width), menuPx(menu.Frame1.Height)), 0,
         false}};
    // Links wait here and are appended after every button, so the list follows the markup's order
    // rather than the mixed control order.
    QList<PagePiece> links;
    for (const MenuControl &control : menu.controlOrder()) {
        const int n = control.index;
        if (control.kind == MenuControl::Button) {
            const ButtonLink &b = menu.BtnLinks[n];
            if (b.Visible)
                pieces.append({PagePiece::Button,
                               QRect(menuItemPx(frameLeft, b.Left), menuItemPx(frameTop, b.Top) + top,
                                     twips::toPx(qRound(b.Width)), twips::toPx(qRound(b.Height))),
                               0, false});
        } else {
            const TextLink &l = menu.LbLinks[n];
            if (l.Visible)
                links.append(
                    {PagePiece::Link,
                     QRect(QPoint(menuItemPx(frameLeft, l.Left), menuItemPx(frameTop, l.Top) + top), linkTextSize(l)),
                     fonts::pixelSize(l.FontSize), false});
        }
    }
    return pieces + links;  // buttons first, then links, as the markup lists them
}

namespace {

int px(double twips)
{
    return menuPx(twips);
}
int itemPx(float frame, float item)
{
    return menuItemPx(frame, item);
}

}  // namespace

MenuMarkup::MenuMarkup(const MenuModel &menu) : m_width(px(menu.Frame1.Width)), m_height(px(menu.Frame1.Height))
{
    // Links mostly share a font: its line distance and CSS family are found once.
    struct LinkFont
    {
        int lineHeight;
        QString family;
    };
    QHash<QString, LinkFont> fontsSeen;
    QList<Item> links;
    for (const MenuControl &control : menu.controlOrder()) {
        const int n = control.index;
        const QString file = SitePaths::htmlFileName(n);
        if (control.kind == MenuControl::Button) {
            const ButtonLink &b = menu.BtnLinks[n];
            if (!b.Visible)
                continue;
            m_items.append(
                {htmlBytes(u"<a href="_s + file + u"> <img src=  "_s + QLatin1String(menutexts::ButtonPicturePrefix)
                           + QString::number(n) + u" border=\"0\" style=\"position: absolute; top:"_s),
                 b.Top, b.Left, "px \" > </a>"});
        } else {
            const TextLink &l = menu.LbLinks[n];
            if (!l.Visible)
                continue;
            // The link's text at the size and line distance the canvas draws it.
            const QString fontKey = l.FontName + u'|' + QString::number(l.FontSize) + u'|' + QString::number(l.FontBold)
                                    + QString::number(l.FontItalic);
            auto seen = fontsSeen.constFind(fontKey);
            if (seen == fontsSeen.constEnd()) {
                const QFont font = fonts::layoutFont(l.FontName, l.FontSize, l.FontBold, l.FontItalic);
                seen = fontsSeen.insert(fontKey, {fonts::lineHeight(font), fonts::cssFamily(l.FontName)});
            }
            links.append({htmlBytes(u"<a href=\""_s + file + u"\" style=\" position: absolute; top:"_s), l.Top, l.Left,
                          htmlBytes(u"px; "_s + fragment::fontSize(l.FontSize) + u"; line-height: "_s
                                    + QString::number(seen->lineHeight) + u"px; color: "_s
                                    + platformcolor::toHtmlHex(l.ForeColor) + u"; font-family:"_s + seen->family
                                    + fragment::styleSuffix(l.FontBold, l.FontItalic) + u" \">"_s
                                    + menu.lists.MenuLinkHtml.value(n) + u" </a>"_s)});
        }
    }
    m_items += links;  // buttons first, then links
    for (const Item &item : std::as_const(m_items))
        m_itemBytes += item.head.size() + item.tail.size() + 32;  // with room for both numbers
}

// Lengths are written as "40px": a blank before the unit is not CSS, and a
// browser would drop the place and stack the menu at the page margin.
QByteArray MenuMarkup::forPage(const MenuPlace &place) const
{
    const QString colour = place.menuColor == u"window" ? place.pageColor : place.menuColor;
    QByteArray out = "<table border=\"0\" bgcolor=" + htmlBytes(colour)
                     + "  style=\" position: absolute; width:" + QByteArray::number(m_width)
                     + "px; height: " + QByteArray::number(m_height) + "px; left: " + QByteArray::number(px(place.left))
                     + "px; top:" + QByteArray::number(px(place.top) + 70) + "px \"><tr><td></td></tr></table>";
    out.reserve(out.size() + m_itemBytes);
    for (const Item &item : m_items) {
        out += item.head;
        // The item's twip offset inside the frame is added to this page's frame place before
        // conversion, as menuItemPx does for the canvas.
        out += QByteArray::number(itemPx(place.top, item.top) + 70);
        out += "px; left:";
        out += QByteArray::number(itemPx(place.left, item.left));
        out += item.tail;
    }
    return out;
}

QByteArray MenuMarkup::fingerprint() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Numbers enter as their in-memory bytes, so digests compare only between runs with the same
    // byte order and type sizes.
    const auto addNumber = [&hash](auto value) {
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&value), sizeof value));
    };
    addNumber(m_width);
    addNumber(m_height);
    for (const Item &item : m_items) {
        // Each byte string is preceded by its length, so moving bytes between head and tail ("ab"
        // + "c" versus "a" + "bc") changes the digest.
        addNumber(item.head.size());
        hash.addData(item.head);
        addNumber(item.top);
        addNumber(item.left);
        addNumber(item.tail.size());
        hash.addData(item.tail);
    }
    return hash.result().toHex();
}

QByteArray SaveHTML_Menu(const MenuModel &menu, const MenuPlace &place)
{
    return MenuMarkup(menu).forPage(place);
}

QByteArray htmlBytes(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() + 16);
    qsizetype run = 0;  // where the characters the code page has start, converted together
    for (qsizetype i = 0; i < text.size();) {
        char32_t ch = text[i].unicode();
        qsizetype length = 1;
        if (QChar::isSurrogate(ch)) {
            // A high surrogate followed by a low one is one character; an unpaired surrogate is
            // replaced by U+FFFD, which is then tested like any other character.
            const bool pair = QChar::isHighSurrogate(ch) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
            ch = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : char32_t(QChar::ReplacementCharacter);
            length = pair ? 2 : 1;
        }
        if (!textfile::inCp1251(ch)) {
            // The run of encodable characters before this one is converted in one call, then this
            // character becomes a reference. Example: "a", U+1F600 as a surrogate pair, then "b"
            // gives the bytes of "a", then "&#128512;", and "b" is converted after the loop.
            out += textfile::toCp1251(text.sliced(run, i - run));
            out += "&#" + QByteArray::number(uint(ch)) + ';';
            run = i + length;
        }
        i += length;
    }
    out += textfile::toCp1251(text.sliced(run));
    return out;
}
