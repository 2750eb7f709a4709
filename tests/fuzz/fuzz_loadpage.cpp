// Feeds arbitrary bytes to the page file reader as a site's page file. Reading
// must never crash, hang or grow without bound. A page that reads without
// damage is saved, read again and saved again: the two saved files must be the
// same bytes.

#include "app/sitepaths.h"
#include "app/textfile.h"
#include "editor/pagefile.h"
#include "menu/menumodel.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct NoQuestions : MenuHost, SaveQuestions
{
    bool confirmButtonRemoval() override { return true; }
    void showSelectionPanels() override { }
    void showButtonTools() override { }
    bool saveAsDraft(const QString &) override { return true; }
};

QTemporaryDir *site = nullptr;

// Saves page 1 as the editor would and returns the page file's bytes.
QByteArray saveAndRead(PageDocument &page, NoQuestions &questions)
{
    page.menu.pageNameChanged(QStringLiteral("Главная"));
    if (!SavePage(page, questions).written())
        return {};
    return textfile::readBytes(page.paths().pageFile(1)).value_or(QByteArray());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_loadpage";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    site = new QTemporaryDir();
    QDir(site->path()).mkdir(QStringLiteral("TLS"));
    QDir(site->path()).mkdir(QStringLiteral("WF"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const SitePaths paths(site->path());
    textfile::removeFile(paths.menuFile());
    const QString input = paths.tlsFile(QStringLiteral("Input"));
    if (!textfile::writeAtomic(input, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))))
        return 0;

    NoQuestions host;
    {
        // Qt measures a text with fallback fonts slightly differently the
        // first time it meets them; a first reading settles its font caches.
        PageDocument warmUp(paths, host);
        if (openPage(warmUp, 1, input).page.damaged)
            return 0;
    }
    PageDocument page(paths, host);
    openPage(page, 1, input);
    const QByteArray first = saveAndRead(page, host);
    if (first.isEmpty())
        return 0;

    PageDocument again(paths, host);
    if (openPage(again, 1, paths.pageFile(1)).page.damaged)
        std::abort();  // the writer wrote a file its own reader refuses
    if (saveAndRead(again, host) != first)
        std::abort();  // a saved page changes when it is opened and saved again
    return 0;
}
