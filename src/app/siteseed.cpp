/*
 * Copies the shipped TLS, PIC, Buttons and SCR trees from the program folder into a site folder,
 * file by file. It recreates subfolders, never overwrites, and collects the relative names of the
 * files it copied.
 */
#include "app/siteseed.h"

#include "app/sitepaths.h"
#include "app/textfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

// The program folder may be a site itself; its pages and menu belong to it alone.
bool isSiteContent(const QString &shippedFolderName, const QString &relativePath)
{
    // Only files directly in TLS count as site content, so a page file inside a TLS subfolder is
    // still copied.
    if (shippedFolderName != u"TLS" || relativePath.contains('/'))
        return false;
    return isPageFileName(relativePath) || relativePath == u"Mnu";
}

void seedFolder(const QString &name, const QString &from, const QString &to, QStringList &copied)
{
    if (!textfile::isFolder(from))
        return;
    textfile::makeFolder(to);
    // Folders are listed as well, so even empty subfolders are created, and hidden files are
    // included.
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        it.next();
        const QString relative = source.relativeFilePath(it.filePath());
        const QString target = to + '/' + relative;
        if (it.fileInfo().isDir()) {
            textfile::makeFolder(target);
        } else if (!isSiteContent(name, relative) && !QFileInfo::exists(target) && !QFileInfo(target).isSymLink()) {
            if (textfile::copyFile(it.filePath(), target))
                copied << name + '/' + relative;
        }
    }
}

}  // namespace

QStringList seedSite(const SitePaths &program, const SitePaths &site)
{
    QStringList copied;
    // When the site folder is the program folder itself, nothing is copied.
    if (QFileInfo(program.programFolder()).canonicalFilePath() == QFileInfo(site.programFolder()).canonicalFilePath())
        return copied;
    seedFolder("TLS", program.tls(), site.tls(), copied);
    seedFolder("PIC", program.pic(), site.pic(), copied);
    seedFolder("Buttons", program.buttons(), site.buttons(), copied);
    seedFolder("SCR", program.scr(), site.scr(), copied);
    return copied;
}
