// Feeds arbitrary bytes to the menu reader as the site's menu file, and to the
// menu splicer's reader of a page file's menu record. Neither may crash, hang or
// grow without bound, whatever the bytes.

#include "app/sitepaths.h"
#include "app/textfile.h"
#include "editor/pagefile.h"
#include "menu/menuhtml.h"
#include "menu/menumodel.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QTemporaryDir *site = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_loadmenu";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    site = new QTemporaryDir();
    QDir(site->path()).mkdir(QStringLiteral("TLS"));
    QDir(site->path()).mkdir(QStringLiteral("WF"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SitePaths paths(site->path());
    if (!textfile::writeAtomic(paths.menuFile(), bytes))
        return 0;

    QuietMenuHost host;
    MenuModel menu(paths, host);
    // Page 2 is an item of most menus; pages of the file's own numbers are
    // opened as existing items, others as new ones.
    menu.LoadMenu(2);
    menu.MaxMenu();
    (void)SaveHTML_Menu(
        menu, {float(menu.Frame1.Left), float(menu.Frame1.Top), QStringLiteral("window"), QStringLiteral("White")});

    (void)readMenuPlace(textfile::decodeUtf16(bytes));
    return 0;
}
