#pragma once

#include "app/sitepaths.h"

#include <QString>

// The upload program Velorin_FTP, which hands the web folder to the internet.
// It lies beside the running program and is started without arguments in the
// site folder, where it finds the web folder; the program neither waits for it
// nor reads anything back.
namespace upload {

inline constexpr char16_t ProgramName[] = u"Velorin_FTP";

// The path at which the upload program is expected, in the given program folder.
QString programPath(const QString &programFolder);

// Starts the upload program of the program folder on the site. Empty on success,
// otherwise the message to show.
QString startUpload(const QString &programFolder, const SitePaths &site);

}  // namespace upload
