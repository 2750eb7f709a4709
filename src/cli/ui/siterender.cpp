/*
 * Backs the render command. It picks the application class the command needs. Then it opens one
 * page through the editor's PageRenderer, stops at a missing or damaged page file, draws the page
 * to a PNG and, if asked, writes the page pieces' boxes as JSON.
 */
#include "cli/ui/siterender.h"

#include "app/textfile.h"
#include "cli/clitexts.h"
#include "editor/ui/pagerender.h"
#include "html/pagepieces.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>

std::unique_ptr<QCoreApplication> siteToolApplication(int &argc, char **argv, bool rendering)
{
    // Widget classes need a QApplication; the other commands get a lighter QGuiApplication.
    if (rendering)
        return std::make_unique<QApplication>(argc, argv);
    return std::make_unique<QGuiApplication>(argc, argv);
}

int renderPage(const SitePaths &site, int number, const QString &picture, const QString &boxes, QTextStream &err)
{
    const QString program = QString::fromUtf16(clitexts::Program);
    const QString pageFile = site.pageFile(number);
    if (!textfile::exists(pageFile)) {
        // The missing file is shown with the platform's own path separators.
        err << program << QString::fromUtf16(clitexts::NoPageFile).arg(QDir::toNativeSeparators(pageFile)) << Qt::endl;
        return 1;
    }
    PageRenderer renderer(site);
    const PageOpen opened = renderer.open(number, pageFile);
    // When the menu is damaged its text is reported; otherwise a damaged page is reported by its
    // line number.
    if (!opened.menuDamage.isEmpty() || opened.page.damaged) {
        const QString what = !opened.menuDamage.isEmpty() ? opened.menuDamage : QString::number(opened.page.line);
        // CRLF pairs become spaces so the message stays on one line.
        err << program << QString::fromUtf16(clitexts::Damaged).arg(QString(what).replace("\r\n", " ")) << Qt::endl;
        return 1;
    }
    const QImage image = renderer.draw(renderer.usedArea(780));
    // The picture is saved before the boxes, so a failed boxes write still leaves the PNG on disk.
    if (!image.save(picture, "PNG")) {
        err << program << QString::fromUtf16(clitexts::CannotWrite) << picture << Qt::endl;
        return 1;
    }
    // An empty `boxes` skips the JSON. Otherwise the whole file is written with
    // textfile::writeAtomic.
    if (!boxes.isEmpty() && !textfile::writeAtomic(boxes, piecesJson(pagePieces(renderer.page())))) {
        err << program << QString::fromUtf16(clitexts::CannotWrite) << boxes << Qt::endl;
        return 1;
    }
    return 0;
}
