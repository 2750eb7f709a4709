// Saving one page of a large site, timed against `cp -r` of the site's web
// folder in the same run: a save whose menu did not change (only that page's
// HTML gets the menu), and a save that renames the page (the menu spliced
// anew into every page). Then the whole site rebuilt as `velorin-site build`
// does. Every run is a child process, so wall time and peak memory are
// measured alike.
//
//   bench_save [pages[,pages...]] [repetitions] [--no-build]
//                 (defaults: 1000,3000 pages, 3 repetitions; --no-build skips the site build)
//   BENCH_KEEP_SITE=1 keeps the generated sites for profiling a child run.
//
// Each site is generated first (each page with 10 elements: text windows, text
// lines, a picture and a banner) with the same save road, splicing once at the
// end. The program re-executes itself with --save-one, --rename-one and
// --build for its own side of the comparison.

#include "app/textfile.h"
#include "editor/pagefile.h"
#include "html/savesite.h"
#include "html/sitebuild.h"
#include "html/menusplice.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct KeepDrafts : SaveQuestions
{
    bool saveAsDraft(const QString &) override { return true; }
};

template <class Element>
Element &add(PageDocument &doc, ElementKind kind, int index, float left, float top)
{
    auto &e = *static_cast<Element *>(doc.create(kind, index));
    e.Left = left;
    e.Top = top;
    return e;
}

bool generateSite(const SitePaths &paths, int pages)
{
    textfile::makeFolder(paths.pic());
    QImage photo(160, 120, QImage::Format_RGB32);
    photo.fill(QColor(30, 120, 200));
    for (int x = 0; x < 160; ++x)
        photo.setPixelColor(x, x * 3 / 4, Qt::yellow);
    const QString picture = paths.pic() + "/photo.png";
    photo.save(picture, "PNG");

    // The menu is kept in memory as the site build keeps it: the first page
    // starts it, every later page opens from it, and it is written once.
    QuietMenuHost host;
    MenuModel siteMenu(paths, host);
    for (int n = 1; n <= pages; ++n) {
        HeadlessPage page(paths, n, n == 1 ? nullptr : &siteMenu);
        PageDocument &doc = page.doc;
        doc.menu.pageNameChanged(QString("Страница %1").arg(n));
        doc.PageTitle = QString("Страница номер %1").arg(n);
        doc.PageKeyW[0] = "товары";
        for (int i = 1; i <= 4; ++i) {
            auto &t =
                add<TextWindow>(doc, ElementKind::TxtBoxes, i, 2400 + 3600 * ((i - 1) % 2), 300 + 2700 * ((i - 1) / 2));
            t.T_Lbl_txt = QString("Раздел %1").arg(i);
            t.T_Text = QString("Текст раздела %1 страницы %2.\r\nВторая строка.\r\n").arg(i).arg(n);
            t.T_Resize();
        }
        for (int i = 1; i <= 4; ++i)
            add<TextLine>(doc, ElementKind::Lenta, i, 2400, 6000 + 450 * i).setLineText(QString("Новость %1").arg(i));
        add<Picture>(doc, ElementKind::JPics, 1, 9600, 300).choosePicture(picture);
        add<Banner>(doc, ElementKind::Banners, 1, 9600, 3300).choosePicture(picture);
        KeepDrafts questions;
        if (saveSite(doc, questions, MenuWriting::ByCaller).outcome != SiteSave::Outcome::Published) {
            std::fprintf(stderr, "page %d could not be saved\n", n);
            return false;
        }
        siteMenu.takeItems(doc.menu);
        if (n % 100 == 0)
            std::fprintf(stderr, "  %d pages\n", n);
    }
    return siteMenu.SaveMenu().isEmpty() && InsertMenu(siteMenu, paths).isEmpty();
}

// The child's side: open a page as the editor does, then time its save; with
// `rename`, the page gets a new name first, so every page's menu changes.
int saveOne(const QString &root, int number, bool rename)
{
    const SitePaths paths(root);
    HeadlessPage page(paths, number);
    if (rename) {
        const QString name = page.doc.menu.pageNameBox;
        const QString suffix = QStringLiteral(" (новая)");
        page.doc.menu.pageNameChanged(name.endsWith(suffix) ? name.chopped(suffix.size()) : name + suffix);
    }
    KeepDrafts questions;
    QElapsedTimer timer;
    timer.start();
    const SiteSave saved = saveSite(page.doc, questions);
    const qint64 ns = timer.nsecsElapsed();
    if (saved.outcome != SiteSave::Outcome::Published) {
        std::fprintf(stderr, "save failed: %s\n", qPrintable(saved.message));
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(ns));
    return 0;
}

// The child's side of the rebuild: the whole site as `velorin-site build` does it.
int buildAll(const QString &root)
{
    QElapsedTimer timer;
    timer.start();
    const SiteBuild build = buildSite(SitePaths(root));
    const qint64 ns = timer.nsecsElapsed();
    if (!build.complete()) {
        std::fprintf(stderr, "build failed: %s\n", qPrintable(build.failure));
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(ns));
    return 0;
}

struct ChildRun
{
    double wallMs = 0;
    double maxRssMb = 0;
    QByteArray out;
    bool ok = false;
};

ChildRun runChild(const std::vector<std::string> &argv)
{
    // What the previous run left for the disk is written out first, so that no
    // run waits on another's data (a save's own flush would wait for all of it).
    ::sync();
    int pipeFd[2];
    if (pipe(pipeFd) != 0)
        return {};
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFd[1], STDOUT_FILENO);
        close(pipeFd[0]);
        close(pipeFd[1]);
        std::vector<char *> args;
        for (const std::string &a : argv)
            args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(pipeFd[1]);
    ChildRun run;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeFd[0], buffer, sizeof buffer)) > 0;)
        run.out.append(buffer, got);
    close(pipeFd[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wallMs = timer.nsecsElapsed() / 1e6;
    run.maxRssMb = usage.ru_maxrss / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct SizeFigures
{
    int pages = 0;
    double copyMs = 0, unchangedMs = 0, renamedMs = 0, buildMs = 0;
};

// Generates a site of `pages` pages and times the three runs against `cp -r WF`.
bool measure(int pages, int repetitions, bool siteBuild, SizeFigures &figures)
{
    QTemporaryDir dir;
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("BENCH_KEEP_SITE"));  // kept for profiling a run
    const SitePaths paths(dir.path() + "/site");
    std::fprintf(stderr, "generating %d pages of 10 elements in %s\n", pages, qPrintable(paths.programFolder()));
    QElapsedTimer generation;
    generation.start();
    if (!generateSite(paths, pages))
        return false;
    qint64 webBytes = 0;
    const QStringList webFiles = textfile::listFiles(paths.wf());
    for (const QString &name : webFiles)
        webBytes += QFileInfo(paths.wfFile(name)).size();
    std::printf("site: %d pages, %lld files in WF, %.1f MB; generated in %.1f s\n", pages,
                static_cast<long long>(webFiles.size()), webBytes / 1e6, generation.elapsed() / 1e3);

    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string root = paths.programFolder().toStdString();
    const std::string page = std::to_string(pages / 2);
    std::vector<double> copyWall, unchanged, renamed, build;
    double peakMb = 0;
    const auto inner = [](const ChildRun &run) { return run.out.trimmed().toLongLong() / 1e6; };
    for (int r = 0; r < repetitions; ++r) {
        const std::string copyTarget = (dir.path() + QString("/copy%1").arg(r)).toStdString();
        const ChildRun copy = runChild({"cp", "-r", paths.wf().toStdString(), copyTarget});
        const ChildRun save = runChild({self, "--save-one", root, page});
        const ChildRun rename = runChild({self, "--rename-one", root, page});
        if (!copy.ok || !save.ok || !rename.ok) {
            std::fprintf(stderr, "a child failed\n");
            return false;
        }
        textfile::removeFolder(QString::fromStdString(copyTarget));
        copyWall.push_back(copy.wallMs);
        unchanged.push_back(inner(save));
        renamed.push_back(inner(rename));
        peakMb = std::max({peakMb, save.maxRssMb, rename.maxRssMb});
        std::printf("run %d: cp -r WF %.1f ms; save page %s, menu unchanged %.1f ms (process %.1f ms); "
                    "renamed %.1f ms (process %.1f ms)\n",
                    r + 1, copy.wallMs, page.c_str(), unchanged.back(), save.wallMs, renamed.back(), rename.wallMs);
    }
    const ChildRun rebuild = siteBuild ? runChild({self, "--build", root}) : ChildRun{0, 0, "0", true};
    if (!rebuild.ok) {
        std::fprintf(stderr, "the site build failed\n");
        return false;
    }
    figures = {pages, median(copyWall), median(unchanged), median(renamed), inner(rebuild)};
    std::printf("median at %d pages: cp -r WF %.1f ms; save, menu unchanged %.1f ms; save, page renamed %.1f ms\n",
                pages, figures.copyMs, figures.unchangedMs, figures.renamedMs);
    std::printf("ratio menu unchanged / cp -r: %.2f (target <= 0.3)\n", figures.unchangedMs / figures.copyMs);
    std::printf("ratio page renamed / cp -r: %.2f (target <= 2)\n", figures.renamedMs / figures.copyMs);
    std::printf("peak memory of the saving processes: %.1f MB (target < 100)\n", peakMb);
    if (siteBuild)
        std::printf("whole site build: %.1f s (%.2f ms a page)\n", figures.buildMs / 1e3, figures.buildMs / pages);
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure shows as soon as it is measured
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && (args[1] == "--save-one" || args[1] == "--rename-one"))
        return saveOne(args[2], args[3].toInt(), args[1] == "--rename-one");
    if (args.size() == 3 && args[1] == "--build")
        return buildAll(args[2]);

    QStringList positional = args;
    const bool siteBuild = !positional.removeAll(QStringLiteral("--no-build"));
    QList<int> sizes;
    for (const QString &size : (positional.size() > 1 ? positional[1] : QStringLiteral("1000,3000")).split(','))
        sizes << std::max(2, size.toInt());
    const int repetitions = positional.size() > 2 ? std::max(1, positional[2].toInt()) : 3;
    QList<SizeFigures> figures;
    for (int pages : sizes) {
        if (!measure(pages, repetitions, siteBuild, figures.emplace_back()))
            return 1;
    }
    for (qsizetype i = 1; i < figures.size(); ++i) {
        const SizeFigures &a = figures[i - 1], &b = figures[i];
        std::printf("from %d to %d pages (x%.1f): save, menu unchanged x%.2f (target < 2); cp -r x%.2f; "
                    "save, page renamed x%.2f\n",
                    a.pages, b.pages, double(b.pages) / a.pages, b.unchangedMs / a.unchangedMs, b.copyMs / a.copyMs,
                    b.renamedMs / a.renamedMs);
        if (siteBuild)
            std::printf("site build x%.2f (linear: x%.1f)\n", b.buildMs / a.buildMs, double(b.pages) / a.pages);
    }
    return 0;
}
