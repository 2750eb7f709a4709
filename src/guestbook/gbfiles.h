#pragma once

#include "app/sitepaths.h"

#include <QString>

class Guestbook;

// Writes the guestbook's server script and configuration into the web folder and
// copies the support files of SCR there where they are missing. False, with the
// path that failed in *error, when a file cannot be written or SCR is missing.
bool writeGuestbookScripts(const SitePaths &paths, const Guestbook &guestbook, const QString &pageFileName,
                           QString *error = nullptr);

// Local names of the two generated files in WF.
inline constexpr char GbScriptFileName[] = "scr447gb.php";
inline constexpr char GbConfigFileName[] = "scr667config.php";
