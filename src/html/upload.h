#pragma once

#include "app/sitepaths.h"

#include <QString>

// The upload program Velorin_FTP, which hands the web folder to the internet.
// It lies in the program folder and is started without arguments; the program
// neither waits for it nor reads anything back.
namespace upload {

inline constexpr char16_t ProgramName[] = u"Velorin_FTP";

// The path at which the upload program is expected.
QString programPath(const SitePaths &paths);

// Starts the upload program. Empty on success, otherwise the message to show.
QString startUpload(const SitePaths &paths);

}  // namespace upload
