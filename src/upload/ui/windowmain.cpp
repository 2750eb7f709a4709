// Velorin_FTP_window: the upload program's window on the site in the working
// folder. Velorin_FTP started without arguments becomes this program.
#include "upload/ui/uploadwindow.h"

int main(int argc, char **argv)
{
    return runUploadWindow(argc, argv);
}
