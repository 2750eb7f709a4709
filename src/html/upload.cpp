#include "html/upload.h"

#include "html/publishtexts.h"

#include <QFileInfo>
#include <QProcess>

namespace upload {

QString programPath(const SitePaths &paths)
{
    return paths.programFolder() + '/' + QString::fromUtf16(ProgramName);
}

QString startUpload(const SitePaths &paths)
{
    const QString program = programPath(paths);
    const QFileInfo info(program);
    if (!info.isFile())
        return QString::fromUtf16(publishtexts::UploadMissing).arg(program);
    if (!QProcess::startDetached(program, {}, paths.programFolder()))
        return QString::fromUtf16(publishtexts::UploadNotStarted).arg(program);
    return {};
}

}  // namespace upload
