/*
 * Looks for the upload program in the given program folder and starts it detached, without
 * arguments, in the site's program folder; an empty result means it started, and any other result
 * is a message naming the program's path.
 */
#include "html/upload.h"

#include "html/publishtexts.h"

#include <QFileInfo>
#include <QProcess>

namespace upload {

QString programPath(const QString &programFolder)
{
    return programFolder + '/' + QString::fromUtf16(ProgramName);
}

QString startUpload(const QString &programFolder, const SitePaths &site)
{
    const QString program = programPath(programFolder);
    const QFileInfo info(program);
    if (!info.isFile())
        return QString::fromUtf16(publishtexts::UploadMissing).arg(program);
    if (!QProcess::startDetached(program, {}, site.programFolder()))
        return QString::fromUtf16(publishtexts::UploadNotStarted).arg(program);
    return {};
}

}  // namespace upload
