#include "html/menusplice.h"

#include "app/textfile.h"
#include "editor/pagefile.h"
#include "menu/menuhtml.h"
#include "menu/menumodel.h"
#include "menu/menutexts.h"

#include <QDir>

#include <optional>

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
// CR LF; nothing when no line is the marker. Of a part of a file (not `whole`),
// a last line without its line end is not taken for the marker.
std::optional<QByteArray> upToMarker(QByteArrayView html, bool whole)
{
    const QByteArrayView marker(menutexts::MenuMarker);
    QByteArray kept;
    kept.reserve(html.size() + 64);
    qsizetype start = 0;
    while (start < html.size()) {
        qsizetype end = html.indexOf('\n', start);
        if (end < 0 && !whole)
            return std::nullopt;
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

// A page's HTML up to its menu marker line (as upToMarker gives it) and the
// size of the whole file. Only that head is read: what follows the marker is
// the old menu, which is replaced anyway.
struct PageHead
{
    QByteArray kept;
    qint64 fileSize = 0;
};

std::optional<PageHead> readHead(const QString &htmlPath)
{
    QFile file(htmlPath);
    if (!textfile::openRegular(file))
        return std::nullopt;
    const qint64 fileSize = file.size();
    QByteArray read;
    while (true) {
        // Each read doubles what was read, so rescanning from the start stays linear.
        const QByteArray chunk = file.read(qMax<qint64>(64 * 1024, read.size()));
        read += chunk;
        const bool whole = chunk.isEmpty() || read.size() >= fileSize;
        if (auto kept = upToMarker(read, whole))
            return PageHead{std::move(*kept), fileSize};
        if (whole)
            return std::nullopt;
    }
}

QString cannotWrite(const QString &path)
{
    return QString::fromUtf16(menutexts::CannotWrite).arg(QDir::toNativeSeparators(path));
}

// The menu markup of the pages, made once for each place: pages whose frames
// stand at the same place with the same colours (most do) share it.
class PlacedMarkup
{
public:
    explicit PlacedMarkup(const MenuMarkup &markup) : m_markup(markup) { }

    const QByteArray &at(const MenuPlace &place)
    {
        if (m_place != place) {
            m_place = place;
            m_bytes = m_markup.forPage(place);
        }
        return m_bytes;
    }

private:
    const MenuMarkup &m_markup;
    std::optional<MenuPlace> m_place;
    QByteArray m_bytes;
};

// The page's HTML with the markup spliced in; nothing when the page cannot
// take a menu or already carries this one.
std::optional<QByteArray> splicedPage(PlacedMarkup &markup, const SitePaths &paths, int page)
{
    auto head = readHead(paths.htmlFile(page));
    if (!head)
        return std::nullopt;
    const auto pageText = textfile::readUtf16(paths.pageFile(page));
    const auto place = pageText ? readMenuPlace(*pageText) : std::nullopt;
    if (!place)
        return std::nullopt;
    QByteArray &spliced = head->kept;
    const QByteArray &menu = markup.at(*place);
    const QByteArrayView end(menutexts::PageEnd);
    spliced.reserve(spliced.size() + menu.size() + end.size() + 6);
    spliced.append("\r\n").append(menu).append("\r\n").append(end).append("\r\n");
    if (spliced.size() == head->fileSize && textfile::readBytes(paths.htmlFile(page)) == spliced)
        return std::nullopt;  // already carries this menu
    return std::move(spliced);
}

QString spliceEveryPage(const MenuMarkup &markup, const SitePaths &paths)
{
    PlacedMarkup placed(markup);
    // Until every page carries the new markup, no stamp speaks for them.
    ForgetMenuSplice(paths);
    textfile::AtomicBatch batch;
    for (const QString &name : textfile::listFiles(paths.tls())) {
        const auto page = isPageFileName(name) ? pageNumberOf(name) : std::nullopt;
        if (!page)
            continue;
        if (const auto spliced = splicedPage(placed, paths, *page);
            spliced && !batch.add(paths.htmlFile(*page), *spliced))
            return cannotWrite(batch.failedPath());
    }
    if (!batch.commit())
        return cannotWrite(batch.failedPath());
    textfile::writeAtomic(paths.menuSpliceStamp(), markup.fingerprint());  // without it, the next save splices all
    return {};
}

}  // namespace

QString InsertMenu(const MenuModel &menu, const SitePaths &paths)
{
    return spliceEveryPage(MenuMarkup(menu), paths);
}

QString InsertMenuAfterSave(const MenuModel &menu, const SitePaths &paths, int page)
{
    const MenuMarkup markup(menu);
    const auto stamp = textfile::readBytes(paths.menuSpliceStamp());
    if (!stamp || *stamp != markup.fingerprint())
        return spliceEveryPage(markup, paths);
    PlacedMarkup placed(markup);
    const auto spliced = splicedPage(placed, paths, page);
    if (spliced && !textfile::writeAtomic(paths.htmlFile(page), *spliced)) {
        ForgetMenuSplice(paths);
        return cannotWrite(paths.htmlFile(page));
    }
    return {};
}

void ForgetMenuSplice(const SitePaths &paths)
{
    if (textfile::exists(paths.menuSpliceStamp()))
        textfile::removeFile(paths.menuSpliceStamp());
}
