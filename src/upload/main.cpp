// Velorin_FTP: publishes a site's web folder. With arguments it works headless;
// without, it becomes its window program (Velorin_FTP_window beside it), so that
// a headless publish loads none of the window's libraries.
#include "upload/uploadcli.h"
#include "upload/uploadtexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1)
        return runCommandLine(QCoreApplication::arguments().mid(1));
    const QString window = QCoreApplication::applicationDirPath() + QStringLiteral("/Velorin_FTP_window");
    ::execv(QFile::encodeName(window).constData(), argv);
    const QString message = QString::fromUtf16(uploadtexts::WindowProgramMissing).arg(QDir::toNativeSeparators(window));
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return 1;
}
