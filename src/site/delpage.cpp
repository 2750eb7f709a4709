#include "site/delpage.h"

#include "app/textfile.h"
#include "editor/editortexts.h"
#include "menu/menumodel.h"

#include <QDir>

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
    return menu.SaveMenu();
}
