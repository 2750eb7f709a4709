/*
 * Builds test pictures in memory: a seeded noisy gradient, its encoding in a Qt format, an
 * animated GIF written frame by frame through giflib, and a hand-assembled GIF header with a tiny
 * body. It also runs the file tool to describe a written file.
 */
#include "imagefixtures.h"

#include <QBuffer>
#include <QProcess>
#include <QRandomGenerator>

#include <gif_lib.h>

namespace fixtures {

QImage photo(QSize size, quint32 seed)
{
    // A fixed seed makes the same picture on every run, so expectations about palettes and colour
    // counts repeat.
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Noise lies in -20..19. Red follows x, green follows y against the noise, and blue
            // swings around 128 at three times the noise; each is clamped to 0..255. At x 0, red
            // is just the clamped noise.
            const int noise = int(random.bounded(40)) - 20;
            row[x] = qRgb(qBound(0, 255 * x / size.width() + noise, 255),
                          qBound(0, 255 * y / size.height() - noise, 255), qBound(0, 128 + noise * 3, 255));
        }
    }
    return image;
}

QByteArray encode(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

namespace {
// This is giflib's output callback. UserData is the QByteArray handed to EGifOpen, and returning
// the full length reports every byte as written.
int append(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}
}  // namespace

QByteArray animatedGif(QSize size, const QList<QRgb> &frameColours, int delayCs)
{
    QByteArray bytes;
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, append, &error);
    // Switches the header to GIF89, which the extension blocks written below need.
    EGifSetGifVersion(gif, true);
    ColorMapObject *map = GifMakeMapObject(256, nullptr);
    for (int i = 0; i < 256; ++i) {
        // Entries past the given colours stay black. Index i holds colour i, so frame f can be
        // drawn with index f alone.
        const QRgb c = i < frameColours.size() ? frameColours[i] : 0;
        map->Colors[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, map);
    GifFreeMapObject(map);
    const GifByteType loop[3] = {1, 0, 0};
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    // The NETSCAPE2.0 application block carries the animation's loop setting.
    EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0");
    EGifPutExtensionBlock(gif, 3, loop);
    EGifPutExtensionTrailer(gif);
    QByteArray row(size.width(), 0);
    for (int f = 0; f < frameColours.size(); ++f) {
        // The delay is stored little-endian in the middle two bytes. For example, 25 cs gives {0,
        // 25, 0, 0}, which the tests read back as 250 ms.
        const GifByteType control[4] = {0, GifByteType(delayCs & 0xFF), GifByteType(delayCs >> 8), 0};
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control);
        EGifPutImageDesc(gif, 0, 0, size.width(), size.height(), false, nullptr);
        // Every pixel of frame f is index f, so each frame is a solid fill of its own colour.
        row.fill(char(f));
        for (int y = 0; y < size.height(); ++y)
            EGifPutLine(gif, reinterpret_cast<GifPixelType *>(row.data()), size.width());
    }
    EGifCloseFile(gif, &error);
    return bytes;
}

QByteArray gifDeclaring(int width, int height)
{
    // Writes a value as 16 bits, low byte first: 300 becomes 0x2C then 0x01.
    auto le16 = [](int v) { return QByteArray{char(v & 0xFF), char((v >> 8) & 0xFF)}; };
    QByteArray b("GIF89a");
    b += le16(width) + le16(height);
    b += QByteArray("\x80\x00\x00", 3);  // global table of 2 colours
    b += QByteArray("\x00\x00\x00\xFF\xFF\xFF", 6);
    b += QByteArray("\x2C\x00\x00\x00\x00", 5);  // image at 0,0
    // The same size is declared twice, once for the logical screen and once for the image.
    b += le16(width) + le16(height) + QByteArray(1, '\0');
    b += QByteArray("\x02\x02\x44\x01\x00\x3B", 6);  // code size 2, one data block, trailer
    return b;
}

QString describeFile(const QString &path)
{
    QProcess file;
    file.start("/usr/bin/file", {"--brief", path});
    // Waits at most ten seconds. If the tool is absent or does not finish, the returned text is
    // empty, and the callers' startsWith checks fail.
    file.waitForFinished(10000);
    return QString::fromLocal8Bit(file.readAllStandardOutput()).trimmed();
}

}  // namespace fixtures
