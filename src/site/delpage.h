#pragma once

#include "app/sitepaths.h"

#include <QString>

class MenuHost;

// DelPage for page 2 and up (removing page 1 removes the whole site, see
// ClearSite): the menu is read as the editor reads it for that page, the page's
// text link and picture button are removed, its page file is deleted and the
// menu file is written again. Its HTML page, button picture and element picture
// copies leave the web folder; RemovePublishedPage also splices the new menu
// into the remaining pages, so the published site keeps no dead page or link.
//
// The chooser asks RemovePageQuestion first. Empty on success, otherwise the
// message to show; a page file that cannot be deleted leaves the menu as it was.
QString DelPage(const SitePaths &paths, int page, MenuHost &menuHost);
