#pragma once

#include "app/sitepaths.h"

#include <QString>

class MenuHost;

// Removes page `page` (2 or more) as DelPage does, then splices the menu
// without its link into every remaining published page. Empty on success,
// else the message naming what went wrong.
QString RemovePublishedPage(const SitePaths &paths, int page, MenuHost &menuHost);
