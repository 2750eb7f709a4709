// Choosing a 6000 x 4000 photo for a picture element (load, fit to 200 px,
// canvas re-encode, write the page's image file), timed against vipsthumbnail
// making a 200-px thumbnail of the same file, both as child processes so that
// wall time and peak memory are measured alike; then one re-layout after a
// size change (fit, re-encode) inside this process.
//
//   bench_picture [repetitions]
//
// The program re-executes itself with --choose <picture> <target> for its own
// side of the comparison.

#include "elements/imaging.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int FittingSize = 200;

// Gradients, soft shapes and per-pixel noise, so the JPEG has the entropy of a
// real photograph rather than of a flat test card.
QImage photoLike(int width, int height)
{
    QRandomGenerator random(2024);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int noise = int(random.bounded(24)) - 12;
            const int wave = int(40 * std::sin(x / 180.0) * std::cos(y / 140.0));
            row[x] = qRgb(qBound(0, 60 + 150 * x / width + wave + noise, 255),
                          qBound(0, 90 + 120 * y / height - wave + noise, 255), qBound(0, 140 + wave / 2 + noise, 255));
        }
    }
    return image;
}

// Our side: what choosing a picture for a picture element does.
bool choosePicture(const QString &picture, const QString &target)
{
    imaging::ElementPicture element;
    return element.load(picture) && element.fit(FittingSize)
           && element.reencode(imaging::ReencodeOrder::ReduceThenResample)
           && element.writeImage(target, imaging::WriteResize::Plain) == imaging::WriteResult::Jpeg;
}

struct Run
{
    double ms = 0;
    long maxRssKb = 0;
    bool ok = false;
};

Run runChild(const std::vector<QByteArray> &args)
{
    std::vector<char *> argv;
    for (const QByteArray &a : args)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    Run run;
    int status = 0;
    rusage usage{};
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
        run.ms = timer.nsecsElapsed() / 1e6;
        run.maxRssKb = usage.ru_maxrss;
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return run;
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--choose") {
        QCoreApplication app(argc, argv);
        return choosePicture(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? qMax(1, atoi(argv[1])) : 7;

    QTemporaryDir dir;
    const QString photo = dir.filePath("photo.jpg");
    {
        QElapsedTimer made;
        made.start();
        if (!photoLike(6000, 4000).save(photo, "jpeg", 90)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(photo));
            return 1;
        }
        std::printf("test photo: 6000 x 4000 JPEG, %lld bytes (made in %.0f ms)\n", QFileInfo(photo).size(),
                    made.nsecsElapsed() / 1e6);
    }

    const QByteArray self = QCoreApplication::applicationFilePath().toLocal8Bit();
    const QByteArray ours = dir.filePath("Pic1.1").toLocal8Bit();
    const QByteArray vipsOut = dir.filePath("vips_%s.jpg").toLocal8Bit();
    std::vector<double> ourMs, vipsMs;
    long ourRss = 0, vipsRss = 0;
    for (int i = 0; i < repetitions; ++i) {
        const Run o = runChild({self, "--choose", photo.toLocal8Bit(), ours});
        const Run v =
            runChild({"vipsthumbnail", photo.toLocal8Bit(), "-s", QByteArray::number(FittingSize), "-o", vipsOut});
        if (!o.ok || !v.ok) {
            std::fprintf(stderr, "a run failed (ours %d, vipsthumbnail %d)\n", o.ok, v.ok);
            return 1;
        }
        ourMs.push_back(o.ms);
        vipsMs.push_back(v.ms);
        ourRss = std::max(ourRss, o.maxRssKb);
        vipsRss = std::max(vipsRss, v.maxRssKb);
    }
    const double ourTime = median(ourMs), vipsTime = median(vipsMs);
    std::printf("choose picture (median of %d runs, whole process):\n", repetitions);
    std::printf("  ours           %8.1f ms   peak %6ld KB\n", ourTime, ourRss);
    std::printf("  vipsthumbnail  %8.1f ms   peak %6ld KB\n", vipsTime, vipsRss);
    std::printf("  time ratio   %.2f (target <= 1.5)   memory ratio %.2f (target <= 2)\n", ourTime / vipsTime,
                double(ourRss) / vipsRss);

    // The same work inside this process, without process start-up.
    std::vector<double> inProcess;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        choosePicture(photo, QString::fromLocal8Bit(ours));
        inProcess.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("  ours in process %7.1f ms\n", median(inProcess));

    // One re-layout after a size change, on the kept pixels.
    imaging::ElementPicture element;
    if (!element.load(photo) || !element.fit(FittingSize)
        || !element.reencode(imaging::ReencodeOrder::ReduceThenResample)) {
        std::fprintf(stderr, "cannot load the test photo\n");
        return 1;
    }
    std::vector<double> relayout, relayoutCpu;
    for (int i = 0; i < 5 * repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = cpuMs();
        element.fit(i % 2 ? FittingSize : FittingSize + 40);
        element.reencode(imaging::ReencodeOrder::ReduceThenResample);
        element.bitmap();  // the re-encode is done when the canvas asks for the bitmap
        relayout.push_back(timer.nsecsElapsed() / 1e6);
        relayoutCpu.push_back(cpuMs() - cpuStart);
    }
    std::printf("re-layout after a size change (median of %zu): %.1f ms, %.1f ms of CPU (target <= 30)\n",
                relayout.size(), median(relayout), median(relayoutCpu));

    // Wall times stretch on a busy machine; the load shows how busy it was.
    double load[3] = {};
    if (getloadavg(load, 3) == 3)
        std::printf("load average during the run: %.2f %.2f %.2f on %d processors\n", load[0], load[1], load[2],
                    int(sysconf(_SC_NPROCESSORS_ONLN)));
    return 0;
}
