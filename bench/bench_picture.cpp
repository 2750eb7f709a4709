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
//
// Then the JPEG copies of the page: for photo-like pictures of several kinds,
// the bytes and the SSIM against the fitted picture of libjpeg qualities
// (baseline, Huffman-optimised), beside `vipsthumbnail -o x.jpg[Q=75,optimize_coding]`
// of the same picture, and the quality the element pictures use.

#include "elements/imaging.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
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

bool choosePicture(const QString &picture, const QString &target);

// Value noise of several octaves: foliage, grass, rock.
QImage textured(int width, int height)
{
    QRandomGenerator random(7);
    const int grid = 64;
    std::vector<float> lattice(size_t(grid * grid * 3));
    for (float &v : lattice)
        v = float(random.generateDouble());
    const auto noise = [&](double x, double y, int channel) {
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const double fx = x - x0, fy = y - y0;
        const auto at = [&](int gx, int gy) {
            return lattice[size_t(((gy & (grid - 1)) * grid + (gx & (grid - 1))) * 3 + channel)];
        };
        const double top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
        const double bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
        return top * (1 - fy) + bottom * fy;
    };
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            double c[3] = {};
            for (int ch = 0; ch < 3; ++ch)
                for (int octave = 0; octave < 5; ++octave) {
                    const double scale = (1 << octave) / 400.0 * 3000 / width;
                    c[ch] += noise(x * scale, y * scale, ch) / (1 << octave);
                }
            row[x] = qRgb(qBound(0, int(40 + 60 * c[0]), 255), qBound(0, int(70 + 90 * c[1]), 255),
                          qBound(0, int(30 + 50 * c[2]), 255));
        }
    }
    return image;
}

// Sharp-edged shapes over a sky gradient, with noise: buildings, signs.
QImage edged(int width, int height)
{
    QImage image = photoLike(width, height);
    QPainter painter(&image);
    QRandomGenerator random(11);
    for (int i = 0; i < 40; ++i) {
        const int w = width / 20 + int(random.bounded(width / 6));
        const int h = height / 10 + int(random.bounded(height / 2));
        painter.fillRect(
            int(random.bounded(width)), height - h, w, h,
            QColor::fromHsv(int(random.bounded(360)), 40 + int(random.bounded(160)), 60 + int(random.bounded(180))));
    }
    painter.end();
    return image;
}

// The mean structural similarity of two pictures' luminance (Gaussian window
// of 11 pixels, sigma 1.5, the constants of Wang et al. 2004).
double ssim(const QImage &a, const QImage &b)
{
    const int w = a.width(), h = a.height();
    if (b.size() != a.size() || w < 11 || h < 11)
        return 0;
    const auto luma = [w, h](const QImage &image) {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        std::vector<double> y(size_t(w * h));
        for (int j = 0; j < h; ++j) {
            const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(j));
            for (int i = 0; i < w; ++i)
                y[size_t(j * w + i)] = 0.299 * qRed(row[i]) + 0.587 * qGreen(row[i]) + 0.114 * qBlue(row[i]);
        }
        return y;
    };
    double kernel[11];
    double sum = 0;
    for (int k = 0; k < 11; ++k)
        sum += kernel[k] = std::exp(-(k - 5) * (k - 5) / (2 * 1.5 * 1.5));
    for (double &k : kernel)
        k /= sum;
    // The Gaussian mean of v over the windows that fit, separably.
    const auto blur = [&](const std::vector<double> &v) {
        std::vector<double> across(size_t((w - 10) * h)), both(size_t((w - 10) * (h - 10)));
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w - 10; ++i) {
                double s = 0;
                for (int k = 0; k < 11; ++k)
                    s += kernel[k] * v[size_t(j * w + i + k)];
                across[size_t(j * (w - 10) + i)] = s;
            }
        for (int j = 0; j < h - 10; ++j)
            for (int i = 0; i < w - 10; ++i) {
                double s = 0;
                for (int k = 0; k < 11; ++k)
                    s += kernel[k] * across[size_t((j + k) * (w - 10) + i)];
                both[size_t(j * (w - 10) + i)] = s;
            }
        return both;
    };
    const std::vector<double> x = luma(a), y = luma(b);
    std::vector<double> xx(x.size()), yy(x.size()), xy(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        xx[i] = x[i] * x[i];
        yy[i] = y[i] * y[i];
        xy[i] = x[i] * y[i];
    }
    const std::vector<double> mx = blur(x), my = blur(y), sxx = blur(xx), syy = blur(yy), sxy = blur(xy);
    const double c1 = (0.01 * 255) * (0.01 * 255), c2 = (0.03 * 255) * (0.03 * 255);
    double total = 0;
    for (size_t i = 0; i < mx.size(); ++i) {
        const double vx = sxx[i] - mx[i] * mx[i], vy = syy[i] - my[i] * my[i], cxy = sxy[i] - mx[i] * my[i];
        total += ((2 * mx[i] * my[i] + c1) * (2 * cxy + c2)) / ((mx[i] * mx[i] + my[i] * my[i] + c1) * (vx + vy + c2));
    }
    return total / double(mx.size());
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

// Bytes and SSIM of the element picture's JPEG copy and of vipsthumbnail's at
// Q=75 with optimised coding, for each kind of photo; and the same for a range
// of qualities, so the quality the elements use can be checked.
bool compareJpegCopies(const QTemporaryDir &dir)
{
    struct Photo
    {
        const char *name;
        QImage image;
    };
    const std::vector<Photo> photos{{"gradients and noise", photoLike(3000, 2000)},
                                    {"textured (foliage)", textured(3000, 2000)},
                                    {"sharp edges (buildings)", edged(3000, 2000)}};
    std::printf("JPEG copies of %d-px pictures: bytes and SSIM against the fitted picture\n", FittingSize);
    std::printf("  %-26s %18s %18s\n", "photo", "ours (quality Q)", "vips Q=75 optimised");
    const int ourQuality = imaging::JpegCopyQuality;
    std::vector<int> qualities{30, 50, 60, 70, 75, 80, 85, 90};
    std::vector<double> worst(qualities.size(), 1.0);
    for (const Photo &p : photos) {
        const QString source = dir.filePath("source.png");
        if (!p.image.save(source, "PNG"))
            return false;
        const QSize fittedSize = imaging::fitToSize(p.image.size(), FittingSize);
        const QImage fitted = imaging::resample(p.image, fittedSize);
        // What the picture element writes for the page.
        const QString ours = dir.filePath("Pic2.1");
        if (!choosePicture(source, ours))
            return false;
        const QByteArray vips = dir.filePath("vips.jpg").toLocal8Bit();
        const Run v = runChild({"vipsthumbnail", source.toLocal8Bit(), "-s", QByteArray::number(FittingSize), "-o",
                                vips + "[Q=75,optimize_coding]"});
        if (!v.ok)
            return false;
        const QImage vipsImage(QString::fromLocal8Bit(vips));
        const double vipsSsim = ssim(fitted, vipsImage.scaled(fittedSize));
        std::printf("  %-26s %7lld B  %.4f %7lld B  %.4f\n", p.name, QFileInfo(ours).size(), ssim(fitted, QImage(ours)),
                    QFileInfo(QString::fromLocal8Bit(vips)).size(), vipsSsim);
        for (size_t i = 0; i < qualities.size(); ++i) {
            const QString file = dir.filePath(QStringLiteral("q%1.jpg").arg(qualities[i]));
            if (!imaging::writeJpeg(file, fitted, qualities[i]))
                return false;
            worst[i] = std::min(worst[i], ssim(fitted, QImage(file)));
        }
    }
    std::printf("  quality used: %d; lowest SSIM over the photos by quality:", ourQuality);
    for (size_t i = 0; i < qualities.size(); ++i)
        std::printf(" %d:%.4f", qualities[i], worst[i]);
    std::printf(" (target >= 0.97)\n");
    return true;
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

    if (!compareJpegCopies(dir)) {
        std::fprintf(stderr, "the JPEG copy comparison failed\n");
        return 1;
    }

    // Wall times stretch on a busy machine; the load shows how busy it was.
    double load[3] = {};
    if (getloadavg(load, 3) == 3)
        std::printf("load average during the run: %.2f %.2f %.2f on %d processors\n", load[0], load[1], load[2],
                    int(sysconf(_SC_NPROCESSORS_ONLN)));
    return 0;
}
