/*
 * Writes the guestbook's two generated scripts into WF as Windows-1251 text ending in a CRLF. It
 * then copies each file of SCR into WF unless a file of that name is already there. The first
 * failure stops the work and leaves its path in *error.
 */
#include "guestbook/gbfiles.h"

#include "app/textfile.h"
#include "guestbook/guestbook.h"

namespace {

bool fail(QString *error, const QString &path)
{
    if (error)
        *error = path;
    return false;
}

bool writeScript(const QString &path, const QString &text, QString *error)
{
    QString reason;
    if (textfile::writeAtomic(path, textfile::toCp1251(text + QStringLiteral("\r\n")), &reason))
        return true;
    return fail(error, path + QStringLiteral(": ") + reason);
}

}  // namespace

bool writeGuestbookScripts(const SitePaths &paths, const Guestbook &guestbook, const QString &pageFileName,
                           QString *error)
{
    if (!textfile::makeFolder(paths.wf()))
        return fail(error, paths.wf());
    if (!writeScript(paths.wfFile(QLatin1String(GbScriptFileName)), guestbook.GbIndex(pageFileName), error)
        || !writeScript(paths.wfFile(QLatin1String(GbConfigFileName)), guestbook.GbConfig(), error))
        return false;
    // SCR is checked only after the scripts are written, so a missing SCR leaves the scripts in
    // place.
    if (!textfile::isFolder(paths.scr()))
        return fail(error, paths.scr());
    for (const QString &name : textfile::listFiles(paths.scr())) {
        const QString target = paths.wfFile(name);
        if (!textfile::exists(target) && !textfile::copyFile(paths.scr() + u'/' + name, target))
            return fail(error, target);
    }
    return true;
}
