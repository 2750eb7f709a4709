#pragma once

#include <QStringList>

// Headless publishing for tests and for users who script:
//   Velorin_FTP --site DIR --protocol sftp|ftps|ftp|folder --host H --port P --user U
//               --remote PATH [--key FILE] [--dry-run] [--yes] [--insecure-plain-ftp]
// The password comes from VELORIN_UPLOAD_PASSWORD, never from the command line.
// Prints one line per file and ends with "uploaded N, skipped M, removed K".
// Exit status 0 only when the server holds the whole site; 2 for wrong arguments.
int runCommandLine(const QStringList &arguments);
