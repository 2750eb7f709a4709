// Opening a page with 200 elements: the menu file and the page file read and
// every element laid out, as the editor does when it opens the page. The page
// (40 elements of each kind, the picture kinds with their pictures) is made
// and saved first through the same save road.
//
//   bench_page [repetitions]      (default 10)
//
// Prints each opening's time, the median, and its ratio to the 200 ms target.

#include "app/textfile.h"
#include "editor/pagefile.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Answers every question the page code can ask without showing anything. It declines button
// removal, does nothing when asked to show panels or tools, and agrees to keep a draft, so the
// open and the save both run without a user.
struct NoWindows : MenuHost, SaveQuestions
{
    bool confirmButtonRemoval() override { return false; }
    void showSelectionPanels() override { }
    void showButtonTools() override { }
    bool saveAsDraft(const QString &) override { return true; }
};

// Each of the five kinds made below gets this many elements, so the page has 5 * 40 = 200, the
// count checked after each timed open.
constexpr int PerKind = 40;
constexpr double TargetMs = 200;

// Red grows with x and green with y, both below 255 since x < width: for width 800, x = 799 gives
// 799 * 255 / 800 = 254. Blue is the low byte of x ^ y. The JPEG goes into the site's picture
// folder at quality 90, and its full path is returned.
QString writePicture(const SitePaths &paths, const QString &name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor((x * 255) / width, (y * 255) / height, (x ^ y) & 255));
    }
    const QString path = paths.pic() + '/' + name;
    image.save(path, "JPEG", 90);
    return path;
}

bool makePage(const SitePaths &paths)
{
    textfile::makeFolder(paths.pic());
    const QString photo = writePicture(paths, QStringLiteral("photo.jpg"), 800, 600);
    const QString small = writePicture(paths, QStringLiteral("small.jpg"), 160, 90);

    NoWindows host;
    PageDocument doc(paths, host);
    // Page 1 is opened into the document before any element is created, the same call the timed
    // loop later uses.
    openPage(doc, 1, paths.pageFile(1));
    doc.menu.pageNameChanged(QStringLiteral("Главная страница"));
    doc.PageTitle = QStringLiteral("Страница с двумястами элементами");
    for (int k = 1; k <= PerKind; ++k) {
        // Eight columns 1400 apart and one row per k, 700 apart: k = 1 gives left 1600 and top
        // 1300, and k = 8 gives left 200 and top 6200. The five elements of one k sit at offsets 0
        // to 400 from that top.
        const float left = float(200 + (k % 8) * 1400);
        const float top = float(600 + k * 700);
        auto *t = static_cast<TextWindow *>(doc.create(ElementKind::TxtBoxes, k));
        t->Left = left;
        t->Top = top;
        // The two-line text is repeated four times, so each text window holds eight lines.
        t->T_Text = QStringLiteral("Текст окна номер %1.\r\nВторая строка с подробностями.\r\n").arg(k).repeated(4);
        auto *l = static_cast<TextLine *>(doc.create(ElementKind::Lenta, k));
        l->Left = left;
        l->Top = top + 300;
        l->setLineText(QStringLiteral("Строка номер %1").arg(k));
        auto *p = static_cast<Picture *>(doc.create(ElementKind::JPics, k));
        p->Left = left;
        p->Top = top + 100;
        p->choosePicture(photo);
        auto *f = static_cast<PictureText *>(doc.create(ElementKind::Fotos, k));
        f->Left = left;
        f->Top = top + 200;
        f->choosePicture(photo);
        f->setBodyText(QStringLiteral("Подпись к картинке номер %1").arg(k));
        auto *b = static_cast<Banner *>(doc.create(ElementKind::Banners, k));
        b->Left = left;
        b->Top = top + 400;
        b->choosePicture(small);
    }
    // The page is written through the editor's own save, so the timed opens read what the editor
    // would write.
    const PageSave save = SavePage(doc, host);
    if (!save.written())
        std::fprintf(stderr, "the page could not be saved: %s\n", qPrintable(save.message));
    return save.written();
}

}  // namespace

int main(int argc, char **argv)
{
    // Set before the QGuiApplication exists so that it takes the offscreen platform and needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A non-numeric argument makes atoi return 0, which is raised to 1 repetition.
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    QTemporaryDir dir;
    const SitePaths paths(dir.path());
    if (!makePage(paths))
        return 1;

    std::vector<double> times;
    for (int r = 0; r < repetitions; ++r) {
        // A new host and document for each repetition, so every timed open starts from an empty
        // document.
        NoWindows host;
        PageDocument doc(paths, host);
        QElapsedTimer timer;
        timer.start();
        const PageOpen opened = openPage(doc, 1, paths.pageFile(1));
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        // A damaged page, or any count other than 200 visible elements, ends the run with status 1
        // before its time is recorded.
        if (opened.page.damaged || doc.visibleElements().size() != 5 * PerKind) {
            std::fprintf(stderr, "the page did not open whole\n");
            return 1;
        }
        times.push_back(ms);
        std::printf("open %d: %.1f ms\n", r + 1, ms);
    }
    std::sort(times.begin(), times.end());
    // The upper middle of the sorted times: with 10 runs, index 5 is the sixth smallest.
    const double median = times[times.size() / 2];
    // A ratio below 1 means the median open beat the target.
    std::printf("page with %d elements: median %.1f ms, target %.0f ms, ratio %.2f of the target\n", 5 * PerKind,
                median, TargetMs, median / TargetMs);
    return 0;
}
