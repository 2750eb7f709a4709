#pragma once

#include <QStringList>

class SitePaths;

// Gives a site folder the shipped files it lacks: the files of TLS, PIC, Buttons
// and SCR (with their subfolders) are copied from the program's own folder where
// the site has no file of that name. Nothing of the site is overwritten, and the
// site content of the program folder (page files and the menu file) is never copied.
// Returns the copied files, relative to the site folder.
QStringList seedSite(const SitePaths &program, const SitePaths &site);
