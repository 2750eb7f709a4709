// Velorin_FTP: publishes a site's web folder. Without arguments it opens its
// window on the site in the working folder; with arguments it works headless.
#include "upload/uploadcli.h"
#include "upload/ui/uploadwindow.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char **argv)
{
    if (argc > 1) {
        QCoreApplication app(argc, argv);
        return runCommandLine(QCoreApplication::arguments().mid(1));
    }
    return runUploadWindow(argc, argv);
}
