/*
 * Runs in a fixed order: WF is rebuilt empty first, then the menu file and its splice stamp go,
 * then each TLS name that isPageFileName accepts.
 */
#include "site/clearsite.h"

#include "app/sitepaths.h"
#include "app/textfile.h"

void ClearSite(const SitePaths &paths)
{
    textfile::removeFolder(paths.wf());
    textfile::makeFolder(paths.wf());
    textfile::removeFile(paths.menuFile());
    textfile::removeFile(paths.menuSpliceStamp());
    for (const QString &name : textfile::listFiles(paths.tls())) {
        if (isPageFileName(name))
            textfile::removeFile(paths.tlsFile(name));
    }
}
