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

QString cannotWrite(const QString &path)
{
    return QString::fromUtf16(menutexts::CannotWrite).arg(QDir::toNativeSeparators(path));
}

// The page's HTML with the markup spliced in; nothing when the page cannot
// take a menu or already carries this one.
std::optional<QByteArray> splicedPage(const MenuMarkup &markup, const SitePaths &paths, int page)
{
    const auto html = textfile::readBytes(paths.htmlFile(page));
    if (!html)
        return std::nullopt;
    const auto pageText = textfile::readUtf16(paths.pageFile(page));
    const auto place = pageText ? readMenuPlace(*pageText) : std::nullopt;
    if (!place)
        return std::nullopt;
    auto spliced = upToMarker(*html);
    if (!spliced)
        return std::nullopt;
    *spliced += "\r\n" + markup.forPage(*place) + "\r\n" + menutexts::PageEnd + "\r\n";
    if (*spliced == *html)
        return std::nullopt;
    return spliced;
}

QString spliceEveryPage(const MenuMarkup &markup, const SitePaths &paths)
{
    // Until every page carries the new markup, no stamp speaks for them.
    ForgetMenuSplice(paths);
    textfile::AtomicBatch batch;
    for (const QString &name : textfile::listFiles(paths.tls())) {
        const auto page = isPageFileName(name) ? pageNumberOf(name) : std::nullopt;
        if (!page)
            continue;
        if (const auto spliced = splicedPage(markup, paths, *page);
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
    const auto spliced = splicedPage(markup, paths, page);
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
