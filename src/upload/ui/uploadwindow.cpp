#include "upload/ui/uploadwindow.h"

#include <QApplication>

int runUploadWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    return 0;
}
