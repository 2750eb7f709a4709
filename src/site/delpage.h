#pragma once

#include "app/sitepaths.h"

#include <QString>

class MenuHost;

// DelPage for page 2 and up (removing page 1 removes the whole site, see
// ClearSite): the menu is read as the editor reads it for that page, the page's
// text link and picture button are removed, its page file is deleted and the
// menu file is written again. Its HTML page and picture copies stay in the web
// folder until the site is cleared; the other pages' menus keep their link to
// it until the next save splices the menu again.
//
// The chooser asks RemovePageQuestion first. Empty on success, otherwise the
// message to show; a page file that cannot be deleted leaves the menu as it was.
QString DelPage(const SitePaths &paths, int page, MenuHost &menuHost);
