#include "menu/menuhtml.h"

#include "app/platformcolor.h"
#include "app/textfile.h"
#include "app/twips.h"
#include "elements/fonts.h"
#include "elements/fragmenttext.h"
#include "menu/menumodel.h"
#include "menu/menutexts.h"
#include "menu/textforms.h"

#include <QDir>
#include <QFontMetrics>

using namespace Qt::StringLiterals;

int menuPx(double twips)
{
    return textforms::roundHalfEven(twips) / 15;
}

int menuItemPx(float frame, float item)
{
    return menuPx(double(textforms::roundHalfEven(frame)) + item);
}

QSize linkTextSize(const TextLink &link)
{
    const QFont font = fonts::layoutFont(link.FontName, link.FontSize, link.FontBold, link.FontItalic);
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

// The menu's markup with the parts that are the same on every page prepared
// once; only the frame's place and colour differ from page to page.
class MenuMarkup
{
public:
    explicit MenuMarkup(const MenuModel &menu) : m_width(px(menu.Frame1.Width)), m_height(px(menu.Frame1.Height))
    {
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
                const QFont font = fonts::layoutFont(l.FontName, l.FontSize, l.FontBold, l.FontItalic);
                links.append({htmlBytes(u"<a href=\""_s + file + u"\" style=\" position: absolute; top:"_s), l.Top,
                              l.Left,
                              htmlBytes(u"px; "_s + fragment::fontSize(l.FontSize) + u"; line-height: "_s
                                        + QString::number(fonts::lineHeight(font)) + u"px; color: "_s
                                        + platformcolor::toHtmlHex(l.ForeColor) + u"; font-family:"_s
                                        + fonts::cssFamily(l.FontName) + fragment::styleSuffix(l.FontBold, l.FontItalic)
                                        + u" \">"_s + menu.lists.MenuLinkHtml.value(n) + u" </a>"_s)});
            }
        }
        m_items += links;  // buttons first, then links
    }

    // Lengths are written as "40px": a blank before the unit is not CSS, and a
    // browser would drop the place and stack the menu at the page margin.
    QByteArray forPage(const MenuPlace &place) const
    {
        const QString colour = place.menuColor == u"window" ? place.pageColor : place.menuColor;
        QByteArray out = "<table border=\"0\" bgcolor=" + htmlBytes(colour) + "  style=\" position: absolute; width:"
                         + QByteArray::number(m_width) + "px; height: " + QByteArray::number(m_height)
                         + "px; left: " + QByteArray::number(px(place.left))
                         + "px; top:" + QByteArray::number(px(place.top) + 70) + "px \"><tr><td></td></tr></table>";
        for (const Item &item : m_items) {
            out += item.head;
            out += QByteArray::number(itemPx(place.top, item.top) + 70);
            out += "px; left:";
            out += QByteArray::number(itemPx(place.left, item.left));
            out += item.tail;
        }
        return out;
    }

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
};

}  // namespace

QByteArray SaveHTML_Menu(const MenuModel &menu, const MenuPlace &place)
{
    return MenuMarkup(menu).forPage(place);
}

QByteArray htmlBytes(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() + 16);
    QString run;  // characters the code page has, converted together
    for (char32_t ch : QStringView(text).toUcs4()) {
        if (textfile::inCp1251(ch)) {
            run += QString::fromUcs4(&ch, 1);
            continue;
        }
        out += textfile::toCp1251(run);
        run.clear();
        out += "&#" + QByteArray::number(uint(ch)) + ';';
    }
    out += textfile::toCp1251(run);
    return out;
}

std::optional<MenuPlace> readMenuPlace(const QString &pageFileText)
{
    const QStringList lines = textfile::splitLines(pageFileText);
    MenuPlace place;
    place.pageColor = lines.value(0).isEmpty() ? QStringLiteral("white") : lines.value(1);
    const QString separator = QString::fromUtf16(menutexts::RecordSeparator);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] != separator || lines[i + 1] != menutexts::PageMenuRecord)
            continue;
        if (i + 5 >= lines.size() || !textforms::toSingle(lines[i + 2], place.left)
            || !textforms::toSingle(lines[i + 3], place.top))
            return std::nullopt;
        place.menuColor = lines[i + 5];
        return place;
    }
    return std::nullopt;
}

namespace {

// The page number of a page file name: "UsFrm" followed by digits only.
std::optional<int> pageNumberOf(const QString &fileName)
{
    const QString digits = fileName.mid(int(qstrlen(SitePaths::PageFilePrefix)));
    if (digits.isEmpty() || digits.size() > 5)
        return std::nullopt;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const int n = digits.toInt();
    if (n < 1 || n > 32767)
        return std::nullopt;
    return n;
}

// The HTML text up to and including the menu marker line, each line ended by
// CR LF; nothing when no line is the marker.
std::optional<QByteArray> upToMarker(const QByteArray &html)
{
    const QByteArrayView marker(menutexts::MenuMarker);
    QByteArray kept;
    kept.reserve(html.size() + 64);
    qsizetype start = 0;
    while (start < html.size()) {
        qsizetype end = html.indexOf('\n', start);
        const qsizetype next = end < 0 ? html.size() : end + 1;
        if (end < 0)
            end = html.size();
        if (end > start && html[end - 1] == '\r')
            --end;
        const QByteArrayView line(html.constData() + start, end - start);
        kept += line;
        kept += "\r\n";
        if (line == marker)
            return kept;
        start = next;
    }
    return std::nullopt;
}

}  // namespace

QString InsertMenu(const MenuModel &menu, const SitePaths &paths)
{
    const MenuMarkup markup(menu);
    for (const QString &name : textfile::listFiles(paths.tls())) {
        if (!isPageFileName(name))
            continue;
        const auto page = pageNumberOf(name);
        if (!page)
            continue;
        const QString htmlPath = paths.htmlFile(*page);
        const auto html = textfile::readBytes(htmlPath);
        if (!html)
            continue;
        const auto pageText = textfile::readUtf16(paths.tlsFile(name));
        const auto place = pageText ? readMenuPlace(*pageText) : std::nullopt;
        if (!place)
            continue;
        auto spliced = upToMarker(*html);
        if (!spliced)
            continue;
        *spliced += "\r\n" + markup.forPage(*place) + "\r\n" + menutexts::PageEnd + "\r\n";
        if (*spliced == *html)
            continue;  // already carries this menu
        if (!textfile::writeAtomic(htmlPath, *spliced))
            return QString::fromUtf16(menutexts::CannotWrite).arg(QDir::toNativeSeparators(htmlPath));
    }
    return {};
}
