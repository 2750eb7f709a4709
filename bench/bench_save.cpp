// Saving one page of a large site: page file, menu file, its HTML page and the
// menu spliced into every page, timed against `cp -r` of the site's web folder
// in the same run. Both run as child processes, so wall time and peak memory
// are measured alike.
//
//   bench_save [pages] [repetitions]      (defaults: 1000 pages, 3 repetitions)
//
// The site is generated first (each page with 10 elements: text windows, text
// lines, a picture and a banner) with the same save road, splicing once at the
// end. The program re-executes itself with --save-one <site> <page> for its own
// side of the comparison.

#include "app/textfile.h"
#include "editor/pagefile.h"
#include "html/savesite.h"
#include "menu/menuhtml.h"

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

struct NoWindows : MenuHost
{
    bool confirmButtonRemoval() override { return false; }
    void showSelectionPanels() override { }
    void showButtonTools() override { }
};

struct KeepDrafts : SaveQuestions
{
    bool saveAsDraft(const QString &) override { return true; }
};

struct Page
{
    NoWindows host;
    PageDocument doc;
    Page(const SitePaths &paths, int number) : doc(paths, host)
    {
        openPage(doc, number, paths.pageFile(number));
        doc.menu.LinkResize();
    }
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

    std::unique_ptr<Page> last;
    for (int n = 1; n <= pages; ++n) {
        auto page = std::make_unique<Page>(paths, n);
        PageDocument &doc = page->doc;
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
        if (saveSite(doc, questions, Splicing::ByCaller).outcome != SiteSave::Outcome::Published) {
            std::fprintf(stderr, "page %d could not be saved\n", n);
            return false;
        }
        last = std::move(page);
        if (n % 100 == 0)
            std::fprintf(stderr, "  %d pages\n", n);
    }
    return InsertMenu(last->doc.menu, paths).isEmpty();
}

// The child's side: open a page as the editor does, then time its save.
int saveOne(const QString &root, int number)
{
    const SitePaths paths(root);
    Page page(paths, number);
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

struct ChildRun
{
    double wallMs = 0;
    double maxRssMb = 0;
    QByteArray out;
    bool ok = false;
};

ChildRun runChild(const std::vector<std::string> &argv)
{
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

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == "--save-one")
        return saveOne(args[2], args[3].toInt());

    const int pages = args.size() > 1 ? std::max(2, args[1].toInt()) : 1000;
    const int repetitions = args.size() > 2 ? std::max(1, args[2].toInt()) : 3;
    QTemporaryDir dir;
    const SitePaths paths(dir.path() + "/site");
    std::fprintf(stderr, "generating %d pages of 10 elements in %s\n", pages, qPrintable(paths.programFolder()));
    QElapsedTimer generation;
    generation.start();
    if (!generateSite(paths, pages))
        return 1;
    qint64 webBytes = 0;
    const QStringList webFiles = textfile::listFiles(paths.wf());
    for (const QString &name : webFiles)
        webBytes += QFileInfo(paths.wfFile(name)).size();
    std::printf("site: %d pages, %lld files in WF, %.1f MB; generated in %.1f s\n", pages,
                static_cast<long long>(webFiles.size()), webBytes / 1e6, generation.elapsed() / 1e3);

    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string page = std::to_string(pages / 2);
    std::vector<double> saveWall, saveInner, copyWall;
    double peakMb = 0;
    for (int r = 0; r < repetitions; ++r) {
        const std::string copyTarget = (dir.path() + QString("/copy%1").arg(r)).toStdString();
        const ChildRun copy = runChild({"cp", "-r", paths.wf().toStdString(), copyTarget});
        const ChildRun save = runChild({self, "--save-one", paths.programFolder().toStdString(), page});
        if (!copy.ok || !save.ok) {
            std::fprintf(stderr, "a child failed\n");
            return 1;
        }
        textfile::removeFolder(QString::fromStdString(copyTarget));
        copyWall.push_back(copy.wallMs);
        saveWall.push_back(save.wallMs);
        saveInner.push_back(save.out.trimmed().toLongLong() / 1e6);
        peakMb = std::max(peakMb, save.maxRssMb);
        std::printf("run %d: cp -r WF %.1f ms; save page %s %.1f ms (process %.1f ms), peak %.1f MB\n", r + 1,
                    copy.wallMs, page.c_str(), saveInner.back(), save.wallMs, save.maxRssMb);
    }
    const double copyMs = median(copyWall), saveMs = median(saveInner);
    std::printf("median: cp -r WF %.1f ms, save %.1f ms (whole process %.1f ms)\n", copyMs, saveMs, median(saveWall));
    std::printf("ratio save / cp -r: %.2f (target <= 3); whole process / cp -r: %.2f\n", saveMs / copyMs,
                median(saveWall) / copyMs);
    std::printf("peak memory of the saving process: %.1f MB (target < 100)\n", peakMb);
    return 0;
}
