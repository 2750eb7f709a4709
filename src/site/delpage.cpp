#include "site/delpage.h"

#include "app/textfile.h"
#include "editor/editortexts.h"
#include "editor/pagedocument.h"
#include "menu/menuhtml.h"
#include "menu/menumodel.h"
#include "menu/menutexts.h"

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
    for (ElementKind kind : AllElementKinds) {
        if (const QString prefix = picturePrefix(kind); !prefix.isEmpty())
            prefixes << prefix;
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
        return QString::fromUtf16(editortexts::CannotDelete).arg(QDir::toNativeSeparators(pageFile));
    menu.RemovePage(page);
    if (const QString error = menu.SaveMenu(); !error.isEmpty())
        return error;
    // The published site loses the page too: its files leave WF and the other
    // pages get the menu without its link.
    for (const QString &name : textfile::listFiles(paths.wf())) {
        if (isPublishedFileOf(name, page) && !textfile::removeFile(paths.wfFile(name)))
            return QString::fromUtf16(editortexts::CannotDelete).arg(QDir::toNativeSeparators(paths.wfFile(name)));
    }
    return InsertMenu(menu, paths);
}
