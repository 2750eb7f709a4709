/*
 * Deletes a page through DelPage, reloads the menu file so that its link is gone, and splices that
 * menu into every page; the first error stops the rest.
 */
#include "html/pageremoval.h"

#include "html/menusplice.h"
#include "menu/menumodel.h"
#include "site/delpage.h"

QString RemovePublishedPage(const SitePaths &paths, int page, MenuHost &menuHost)
{
    if (const QString error = DelPage(paths, page, menuHost); !error.isEmpty())
        return error;
    MenuModel menu(paths, menuHost);
    if (const QString damage = menu.LoadMenu(1); !damage.isEmpty())
        return damage;
    return InsertMenu(menu, paths);
}
