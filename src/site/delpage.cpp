#include "site/delpage.h"

#include "app/textfile.h"
#include "elements/elementkind.h"
#include "menu/menumodel.h"
#include "menu/menutexts.h"
#include "site/sitetexts.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// A published file of page n: its HTML page, its menu button picture
// (Btn.<n>) or an element's picture copy (<prefix><k>.<n>).
bool isPublishedFileOf(const QString &name, int page)
{
    const QString number = QString::number(page);
    if (name == SitePaths::htmlFileName(page) || name == QLatin1String(menutexts::ButtonPicturePrefix) + number)
        return true;
    QStringList prefixes;
    for (const ElementKindRow &row : ElementKinds) {
        if (*row.picturePrefix)
            prefixes << QLatin1String(row.picturePrefix);
    }
    static const QString pattern = QStringLiteral("^(%1)\\d+\\.%2$");
    return QRegularExpression(pattern.arg(prefixes.join('|'), number)).match(name).hasMatch();
}

}  // namespace

QString DelPage(const SitePaths &paths, int page, MenuHost &menuHost)
{
    Q_ASSERT(page >= 2);
    MenuModel menu(paths, menuHost);
    if (const QString damage = menu.LoadMenu(page); !damage.isEmpty())
        return damage;  // writing the menu back would lose the unread items
    const QString pageFile = paths.pageFile(page);
    if (textfile::exists(pageFile) && !textfile::removeFile(pageFile))
        return QString::fromUtf16(sitetexts::CannotDelete).arg(QDir::toNativeSeparators(pageFile));
    menu.RemovePage(page);
    if (const QString error = menu.SaveMenu(); !error.isEmpty())
        return error;
    // The published site loses the page too: its files leave WF.
    for (const QString &name : textfile::listFiles(paths.wf())) {
        if (isPublishedFileOf(name, page) && !textfile::removeFile(paths.wfFile(name)))
            return QString::fromUtf16(sitetexts::CannotDelete).arg(QDir::toNativeSeparators(paths.wfFile(name)));
    }
    return {};
}
