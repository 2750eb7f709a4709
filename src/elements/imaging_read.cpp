#include "elements/imaging.h"

#include "app/textfile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace imaging {

namespace {

// Refuses files larger than any picture the program could sensibly show, so
// that a non-picture of several gigabytes is never read whole.
constexpr qint64 MaxFileBytes = qint64(512) * 1024 * 1024;

// Upper bound on the pages of an animation.
constexpr int MaxFrames = 5000;

quint16 bigEndian16(const QByteArray &b, qsizetype at)
{
    return quint16((uchar(b[at]) << 8) | uchar(b[at + 1]));
}

// A JPEG whose data ends before the end-of-image marker is truncated. Qt's
// decoder would fill the missing rows with grey and call it a success. The
// marker is searched after the first start-of-scan, because an embedded
// thumbnail in the header segments carries its own end marker.
bool jpegComplete(const QByteArray &b)
{
    qsizetype at = 2;  // after the start-of-image marker
    while (at + 4 <= b.size()) {
        if (uchar(b[at]) != 0xFF)
            return false;
        const uchar marker = uchar(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA)
            return b.lastIndexOf(QByteArrayView("\xFF\xD9", 2)) > at;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
            at += 2;
            continue;
        }
        at += 2 + bigEndian16(b, at + 2);
    }
    return false;
}

// Walks the block structure of a GIF: a file whose last image or extension is
// cut short is truncated (Qt's decoder shows such frames half drawn). A missing
// trailer byte after complete blocks is tolerated, as browsers do.
bool gifComplete(const QByteArray &b)
{
    auto skipColourTable = [&](qsizetype at, uchar flags) {
        return (flags & 0x80) ? at + 3 * (qsizetype(2) << (flags & 0x07)) : at;
    };
    auto skipSubBlocks = [&](qsizetype at) -> qsizetype {
        while (at < b.size()) {
            const uchar len = uchar(b[at]);
            if (len == 0)
                return at + 1;
            at += 1 + len;
        }
        return -1;  // data ended inside the blocks
    };

    if (b.size() < 13)
        return false;
    qsizetype at = skipColourTable(13, uchar(b[10]));
    bool sawImage = false;
    while (at < b.size()) {
        const uchar kind = uchar(b[at]);
        if (kind == 0x3B)
            return sawImage;
        if (kind == 0x21) {  // extension: label, then sub-blocks
            at = skipSubBlocks(at + 2);
        } else if (kind == 0x2C) {  // image: descriptor, colour table, code size, sub-blocks
            if (at + 10 > b.size())
                return false;
            at = skipColourTable(at + 10, uchar(b[at + 9]));
            at = skipSubBlocks(at + 1);
            sawImage = at >= 0;
        } else {
            return false;
        }
        if (at < 0 || at > b.size())
            return false;
    }
    return sawImage;
}

quint32 littleEndian(const QByteArray &b, qsizetype at, int bytes)
{
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | uchar(b[at + i]);
    return value;
}

// An uncompressed BMP must hold every row its header declares; Qt's decoder
// leaves missing rows black. Compressed (run-length) bitmaps end with their own
// marker and are left to the decoder.
bool bmpComplete(const QByteArray &b)
{
    if (b.size() < 14 + 20 || littleEndian(b, 14, 4) < 40)
        return true;
    const qint64 width = qint32(littleEndian(b, 18, 4));
    const qint64 height = qint32(littleEndian(b, 22, 4));
    const qint64 bits = littleEndian(b, 28, 2);
    const quint32 compression = littleEndian(b, 30, 4);
    if (compression != 0 && compression != 3)  // BI_RGB, BI_BITFIELDS
        return true;
    const qint64 rowBytes = (qAbs(width) * bits + 31) / 32 * 4;
    return littleEndian(b, 10, 4) + rowBytes * qAbs(height) <= b.size();
}

int bitsOf(QImage::Format format, const QByteArray &fileFormat)
{
    if (fileFormat == "gif")
        return 8;
    switch (format) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return 1;
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Alpha8: return 8;
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied: return 32;
    default: return 24;
    }
}

// JPEG decoding can scale by 1/2, 1/4 or 1/8 inside the decoder, so only the
// smallest of these has to fit the allocation bound.
constexpr int JpegScales[] = {8, 4, 2, 1};

qint64 pixels(QSize size)
{
    return qint64(size.width()) * size.height();
}

// Whole-pixel division as the decoder's scale choice expects it (QSize's own
// division rounds).
QSize scaledDown(QSize size, int denominator)
{
    return QSize(size.width() / denominator, size.height() / denominator);
}

bool decodable(const QByteArray &format, QSize size)
{
    if (size.isEmpty())
        return false;
    const int smallest = format == "jpeg" ? JpegScales[0] : 1;
    return pixels(scaledDown(size, smallest)) <= maxPixels();
}

// The JPEG decode scale: the smallest that still gives at least the wanted
// size, or the largest within the allocation bound when that is less.
QSize jpegDecodeSize(QSize own, QSize atLeast)
{
    QSize chosen;
    for (const int denominator : JpegScales) {
        const QSize reduced = scaledDown(own, denominator);
        if (reduced.isEmpty())
            continue;
        if (pixels(reduced) > maxPixels())
            break;
        chosen = reduced;
        if (reduced.width() >= atLeast.width() && reduced.height() >= atLeast.height())
            break;
    }
    return chosen;
}

// A picture file read whole into memory, its format decided from the content
// and its size checked against the allocation bound; decoded from memory so
// the file is read once.
struct PictureBytes
{
    QByteArray bytes;
    QByteArray format;
    QSize size;
};

std::optional<PictureBytes> readPicture(const QString &path)
{
    QFile file(path);
    if (!textfile::openRegular(file) || file.size() == 0 || file.size() > MaxFileBytes)
        return std::nullopt;
    PictureBytes p;
    p.bytes = file.readAll();
    QBuffer buffer(&p.bytes);
    buffer.open(QIODevice::ReadOnly);
    p.format = QImageReader::imageFormat(&buffer);
    if (p.format.isEmpty())
        return std::nullopt;
    buffer.seek(0);
    QImageReader reader(&buffer, p.format);
    p.size = reader.size();
    if (!decodable(p.format, p.size))
        return std::nullopt;
    if (p.format == "jpeg" && !jpegComplete(p.bytes))
        return std::nullopt;
    if (p.format == "gif" && !gifComplete(p.bytes))
        return std::nullopt;
    if (p.format == "bmp" && !bmpComplete(p.bytes))
        return std::nullopt;
    return p;
}

}  // namespace

Refusal refusalOf(const QString &path)
{
    QFile file(path);
    if (file.size() > MaxFileBytes)
        return Refusal::TooLarge;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (file.size() == 0 || !reader.canRead())
        return Refusal::NotAPicture;
    const QSize size = reader.size();
    if ((!size.isEmpty() && !decodable(reader.format(), size)) || reader.imageCount() > MaxFrames)
        return Refusal::TooLarge;
    return Refusal::Damaged;
}

QString fileSizeText(qint64 bytes)
{
    constexpr qint64 Kilo = 1024;
    if (bytes < Kilo)
        return QStringLiteral("%1 байт").arg(bytes);
    const bool mega = bytes >= Kilo * Kilo;
    const double amount = double(bytes) / double(mega ? Kilo * Kilo : Kilo);
    return QString::number(amount, 'f', 1).replace(u'.', u',') + (mega ? QStringLiteral(" МБ") : QStringLiteral(" КБ"));
}

qint64 maxPixels()
{
    // Qt refuses images above its allocation limit (megabytes); a 32-bit pixel
    // takes four bytes.
    const int limitMb = QImageReader::allocationLimit();
    return limitMb > 0 ? qint64(limitMb) * 1024 * 1024 / 4 : qint64(64) * 1024 * 1024;
}

std::optional<FileInfo> readFileInfo(const QString &path)
{
    QFile file(path);
    if (!textfile::openRegular(file) || file.size() == 0)
        return std::nullopt;
    FileInfo info;
    info.fileSize = file.size();
    info.format = QImageReader::imageFormat(&file);
    if (info.format.isEmpty())
        return std::nullopt;
    file.seek(0);
    QImageReader reader(&file, info.format);
    info.size = reader.size();
    if (!decodable(info.format, info.size))
        return std::nullopt;
    info.formatText = QString::fromLatin1(info.format).toUpper();
    info.bitsPerPixel = bitsOf(reader.imageFormat(), info.format);
    info.frameCount = qMax(1, reader.imageCount());
    info.animated = reader.supportsAnimation() && info.frameCount > 1;
    return info;
}

std::optional<QImage> loadStill(const QString &path, QSize atLeast)
{
    auto picture = readPicture(path);
    if (!picture)
        return std::nullopt;
    QBuffer buffer(&picture->bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, picture->format);
    if (picture->format == "jpeg")
        reader.setScaledSize(jpegDecodeSize(picture->size, atLeast.isValid() ? atLeast : picture->size));
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}

std::optional<QList<Frame>> loadAnimation(const QString &path)
{
    auto picture = readPicture(path);
    if (!picture)
        return std::nullopt;
    QBuffer buffer(&picture->bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, picture->format);
    const int count = reader.imageCount();
    if (count < 1 || count > MaxFrames || pixels(picture->size) * count > maxPixels())
        return std::nullopt;
    QList<Frame> frames;
    for (int i = 0; i < count; ++i) {
        QImage image;
        if (!reader.read(&image) || image.isNull())
            return std::nullopt;
        frames.append(Frame{image.convertToFormat(QImage::Format_ARGB32), reader.nextImageDelay()});
    }
    return frames;
}

}  // namespace imaging
