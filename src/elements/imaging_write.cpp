/*
 * Writes pictures to disk as GIF or JPEG. writeGif reduces a picture to an 8-bit palette unless it
 * already has one, and encodeGif turns it into GIF bytes through giflib with an in-memory output
 * callback. writeJpeg flattens any alpha onto white before Qt's JPEG writer encodes it. Both
 * writers build the whole file in memory and call textfile::writeAtomic only after encoding
 * succeeded, so a failed encode writes no file.
 */
#include "elements/imaging.h"

#include "app/textfile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <gif_lib.h>

#include <memory>

namespace imaging {

namespace {

// giflib output callback: UserData is the QByteArray handed to EGifOpen, and returning length
// reports every byte as written.
int appendToBuffer(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

// The palette entry that stands for transparency: the first one that is
// mostly transparent, or -1.
int transparentIndex(const QList<QRgb> &palette)
{
    // For example, alphas {255, 40, 0} give index 1; a palette with no alpha below 128 gives -1.
    for (int i = 0; i < palette.size(); ++i)
        if (qAlpha(palette[i]) < 128)
            return i;
    return -1;
}

// Encodes an 8-bit picture with giflib. Mostly transparent palette entries all
// become the one transparent index (a GIF has a single one).
std::optional<QByteArray> encodeGif(QImage indexed)
{
    const QList<QRgb> palette = indexed.colorTable();
    const int transparent = transparentIndex(palette);
    if (transparent >= 0) {
        // Every pixel whose palette entry is mostly transparent is pointed at the one transparent
        // index. indexed is a by-value copy, so writing through scanLine leaves the caller's image
        // untouched.
        for (int y = 0; y < indexed.height(); ++y) {
            uchar *row = indexed.scanLine(y);
            for (int x = 0; x < indexed.width(); ++x)
                if (qAlpha(palette[row[x]]) < 128)
                    row[x] = uchar(transparent);
        }
    }

    // A GIF colour map has a power-of-two size: a 5-entry palette gives 8, a 256-entry palette
    // stays 256, and an empty palette still gets 2.
    int mapSize = 2;
    while (mapSize < palette.size())
        mapSize *= 2;
    std::unique_ptr<ColorMapObject, void (*)(ColorMapObject *)> map(GifMakeMapObject(mapSize, nullptr),
                                                                    GifFreeMapObject);
    if (!map)
        return std::nullopt;
    // Entries past the palette are filled with black.
    for (int i = 0; i < mapSize; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : 0;
        map->Colors[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }

    QByteArray bytes;
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, appendToBuffer, &error);
    if (!gif)
        return std::nullopt;
    EGifSetGifVersion(gif, transparent >= 0);  // transparency needs GIF89a
    bool ok = EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map.get()) == GIF_OK;
    if (ok && transparent >= 0) {
        // Graphic control block: the flag 0x01 marks the last byte as the transparent index, and
        // the two zero bytes are the frame delay.
        const GifByteType control[4] = {0x01, 0, 0, GifByteType(transparent)};
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK;
    }
    // Each step runs only while the earlier ones succeeded; each row is sent one image width long,
    // so scan-line padding never reaches the file.
    ok = ok && EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < indexed.height(); ++y)
        ok = EGifPutLine(gif, indexed.scanLine(y), indexed.width()) == GIF_OK;
    // Closing writes the trailer and frees the encoder in every case.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    if (!ok)
        return std::nullopt;
    return bytes;
}

}  // namespace

bool writeGif(const QString &path, const QImage &image)
{
    if (image.isNull())
        return false;
    // An indexed picture with at most 256 colours is encoded as it is; anything else goes through
    // reduceColours, and a null result fails the write.
    const bool ready = image.format() == QImage::Format_Indexed8 && image.colorCount() <= 256;
    const QImage indexed = ready ? image : reduceColours(image);
    if (indexed.isNull())
        return false;
    const auto bytes = encodeGif(indexed);
    return bytes && textfile::writeAtomic(path, *bytes);
}

bool writeJpeg(const QString &path, const QImage &image, int quality)
{
    if (image.isNull())
        return false;
    // JPEG has no alpha, so a picture with an alpha channel is painted over white and its
    // transparent areas come out white.
    QImage rgb(image.size(), QImage::Format_RGB888);
    if (image.hasAlphaChannel()) {
        rgb.fill(Qt::white);
        QPainter painter(&rgb);
        painter.drawImage(0, 0, image);
    } else {
        rgb = image.convertToFormat(QImage::Format_RGB888);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(true);  // optimised Huffman tables: smaller, still baseline
    // False when encoding fails or when the file cannot be written.
    return writer.write(rgb) && textfile::writeAtomic(path, bytes);
}

}  // namespace imaging
