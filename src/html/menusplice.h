#pragma once

#include "app/sitepaths.h"

#include <QString>

class MenuModel;

// Splicing the menu markup into the HTML pages: after the page's menu marker
// line come an empty line, the page's menu markup and "</BODY></HTML>";
// whatever followed the marker before is replaced. Pages without an HTML file,
// without a menu record or without the marker are left alone, and so are files
// named "UsFrm" plus something that is not a page number. A page whose file
// already carries its markup is not written again. Each function is empty on
// success; on a file that cannot be written, the message naming it (that file
// keeps its old content).
//
// After every page carries the same menu, the menu's fingerprint is kept in
// the stamp file TLS/MnuHtml, so that a later save whose menu gives the same
// markup splices only the page it saved.

// Splices the current menu into the HTML file of every page of the site.
QString InsertMenu(const MenuModel &menu, const SitePaths &paths);

// The splice after page `page` was saved: that page always, every page when the
// menu's markup differs from the one the stamp says every page carries.
QString InsertMenuAfterSave(const MenuModel &menu, const SitePaths &paths, int page);

// Some page was written without its menu (a save that leaves the splicing to
// the caller): the next splice goes over every page.
void ForgetMenuSplice(const SitePaths &paths);
