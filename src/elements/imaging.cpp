/*
 * Fits pictures to element sizes, resamples them, reduces them to a palette, draws text on them
 * and carries one element's picture from decode to published copy. ElementPicture::load fills the
 * kept pixels (m_source) or the animation pages. fit or setDisplayedSize sets m_displayed.
 * reencode only records a PendingReencode snapshot. settle, run from bitmap(), stretch() and
 * writeImage(), turns that snapshot into the palette bitmap. writeImage then sizes the bitmap and
 * writes a GIF, a JPEG or a byte copy.
 */
#include "elements/imaging.h"

#include "app/textfile.h"

#include <QFileInfo>
#include <QPainter>

#include <libimagequant.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace imaging {

namespace {

// Stills are kept with at least this many pixels on their longer side where a
// reduced-scale decode is possible, so ordinary size changes need no new decode.
constexpr int KeptSide = 512;

// The most a displayed side may differ from the bitmap before the published
// copy is written again.
constexpr int RewriteTolerance = 6;

// Both displayed sides below this many pixels make the published copy a GIF.
constexpr int SmallSide = 100;

// libimagequant's speed setting (1 best .. 10 fastest): 8 keeps the palette
// optimised but stays within a few milliseconds for element-sized pictures,
// where the default takes a noticeable fraction of a second.
constexpr int QuantiserSpeed = 8;

// std::nearbyint follows the current floating-point rounding mode, so a changed mode would change
// every fitted size: 133.5 gives 134 and 132.5 gives 132 only under the default.
int roundHalfEven(double value)
{
    return int(std::nearbyint(value));  // the default rounding mode ties to even
}

// The stateless lambda deleter calls the library's destroy function, so every early return in
// reduceColours frees what was created so far.
template <typename T, void (*Free)(T *)>
using LiqPtr = std::unique_ptr<T, decltype([](T *p) { Free(p); })>;

}  // namespace

QSize fitToSize(QSize bitmap, int fittingSize)
{
    if (bitmap.isEmpty() || fittingSize < 1)
        return QSize();
    // Example: 300 x 200 at 200 takes the second branch, 200 / 1.5 = 133.33 gives 133. A square
    // picture takes the first branch. 1000 x 1 at 10 rounds its height to 0, which qMax raises to
    // 1.
    const double proportion = double(bitmap.width()) / bitmap.height();
    if (bitmap.height() >= bitmap.width())
        return QSize(qMax(1, roundHalfEven(fittingSize * proportion)), fittingSize);
    return QSize(fittingSize, qMax(1, roundHalfEven(fittingSize / proportion)));
}

QImage resample(const QImage &image, QSize size)
{
    if (image.isNull() || size.isEmpty() || image.size() == size)
        return image;
    // Smooth scaling in premultiplied form keeps the colour of fully transparent pixels from
    // bleeding into visible edges; the result is converted back to straight ARGB32.
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    return image.convertToFormat(format)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QImage resize(const QImage &image, QSize size)
{
    if (image.isNull() || size.isEmpty() || image.size() == size)
        return image;
    // Fast transformation picks the nearest source pixel, so no colours are invented.
    QImage out = image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Qt pads an 8-bit palette to 256 entries; nearest pixels use only the old ones.
    if (out.format() == QImage::Format_Indexed8)
        out.setColorTable(image.colorTable());
    return out;
}

QImage reduceColours(const QImage &image, std::optional<QRgb> keep)
{
    if (image.isNull())
        return QImage();
    // RGBA8888 lays each pixel out as r, g, b, a bytes, the order the quantiser reads. The row
    // pointers borrow rgba's scanlines, and rgba is declared before input so it outlives it.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    std::vector<const unsigned char *> rows(rgba.height());
    for (int y = 0; y < rgba.height(); ++y)
        rows[y] = rgba.constScanLine(y);

    LiqPtr<liq_attr, liq_attr_destroy> attr(liq_attr_create());
    if (!attr || liq_set_max_colors(attr.get(), 255) != LIQ_OK || liq_set_speed(attr.get(), QuantiserSpeed) != LIQ_OK)
        return QImage();
    LiqPtr<liq_image, liq_image_destroy> input(
        liq_image_create_rgba_rows(attr.get(), const_cast<void **>(reinterpret_cast<const void *const *>(rows.data())),
                                   rgba.width(), rgba.height(), 0));
    if (!input)
        return QImage();
    if (keep) {
        // Alpha 255 makes the kept colour an opaque palette entry.
        const liq_color colour{uchar(qRed(*keep)), uchar(qGreen(*keep)), uchar(qBlue(*keep)), 255};
        if (liq_image_add_fixed_color(input.get(), colour) != LIQ_OK)
            return QImage();
    }
    liq_result *rawResult = nullptr;
    if (liq_image_quantize(input.get(), attr.get(), &rawResult) != LIQ_OK)
        return QImage();
    // Ownership is taken only after quantisation succeeded; on failure rawResult was never
    // wrapped.
    LiqPtr<liq_result, liq_result_destroy> result(rawResult);
    // Dithering must be set on the result before the remap below, which applies it.
    liq_set_dithering_level(result.get(), 1.0f);

    QImage out(rgba.size(), QImage::Format_Indexed8);
    // A null image here means the allocation failed.
    if (out.isNull())
        return QImage();
    std::vector<unsigned char *> outRows(out.height());
    for (int y = 0; y < out.height(); ++y)
        outRows[y] = out.scanLine(y);
    if (liq_write_remapped_image_rows(result.get(), input.get(), outRows.data()) != LIQ_OK)
        return QImage();
    // The palette is final only after remapping.
    const liq_palette *palette = liq_get_palette(result.get());
    QList<QRgb> table;
    // Alpha is copied from each palette entry, so transparent entries keep their transparency in
    // the colour table.
    for (unsigned i = 0; i < palette->count; ++i) {
        const liq_color &c = palette->entries[i];
        table.append(qRgba(c.r, c.g, c.b, c.a));
    }
    out.setColorTable(table);
    return out;
}

QImage drawText(const QImage &image, const QString &text, const QFont &font, const QColor &colour)
{
    if (image.isNull())
        return QImage();
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // The painter lives in its own block so it finishes painting before the image is converted
        // below.
        QPainter painter(&out);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(out.rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
    }
    return out.convertToFormat(QImage::Format_ARGB32);
}

double ElementPicture::proportion() const
{
    return m_info.size.isEmpty() ? 0.0 : double(m_info.size.width()) / m_info.size.height();
}

bool ElementPicture::load(const QString &path)
{
    const auto info = readFileInfo(path);
    if (!info)
        return false;
    // An animation keeps no m_source. The bitmap is its first page and the displayed size is the
    // file's own size.
    if (info->animated) {
        auto frames = loadAnimation(path);
        if (!frames)
            return false;
        m_frames = std::move(*frames);
        m_source = QImage();
        // Clearing any pending re-encode keeps a snapshot of the previous picture from overwriting
        // the new bitmap later.
        m_pending.reset();
        m_bitmap = m_frames.first().image;
        m_displayed = info->size;
    } else {
        // Example: a 4000 x 3000 JPEG asks for at least 512 x 384. 4000 / 8 = 500 is too narrow,
        // so it is decoded at 1/4, 1000 x 750, and that becomes the displayed size.
        const auto still = loadStill(path, fitToSize(info->size, KeptSide));
        if (!still)
            return false;
        m_frames.clear();
        m_source = *still;
        m_pending.reset();
        m_bitmap = m_source;
        m_displayed = m_source.size();
    }
    // The information and paths are replaced only after decoding succeeded, so a failed load
    // leaves every member unchanged.
    m_info = *info;
    m_path = path;
    m_sourcePath = path;
    return true;
}

bool ElementPicture::canRelayout() const
{
    // The file's existence is checked on each call, so a deleted file stops re-layouts at once.
    return !m_path.isEmpty() && !m_bitmap.isNull() && QFileInfo(m_path).isFile();
}

bool ElementPicture::fit(int fittingSize)
{
    if (!canRelayout())
        return false;
    if (animated()) {
        m_displayed = m_info.size;
        return true;
    }
    const QSize fitted = fitToSize(m_info.size, fittingSize);
    if (fitted.isEmpty())
        return false;
    m_displayed = fitted;
    return true;
}

bool ElementPicture::ensureSourceCovers(QSize size)
{
    const bool enough = m_source.width() >= size.width() && m_source.height() >= size.height();
    // Example: 1000 x 750 kept from 4000 x 3000 and 1200 x 900 displayed: not enough, the file has
    // more, so it is decoded again for at least 1200 x 900, giving 2000 x 1500 at 1/2.
    const bool fileHasMore = m_source.width() < m_info.size.width();
    if (enough || !fileHasMore || !QFileInfo(m_sourcePath).isFile())
        return true;  // what is kept is all there is; resampling enlarges it
    const auto still = loadStill(m_sourcePath, size.boundedTo(m_info.size));
    if (!still)
        return false;
    m_source = *still;
    return true;
}

bool ElementPicture::reencode(ReencodeOrder order)
{
    if (animated())
        return true;
    if (!canRelayout() || m_displayed.isEmpty() || !ensureSourceCovers(m_displayed))
        return false;
    // The snapshot shares m_source's pixels, so a later replacement of m_source does not change
    // this pending re-encode.
    m_pending = PendingReencode{m_source, m_displayed, order};
    return true;
}

void ElementPicture::settle() const
{
    if (!m_pending)
        return;
    const PendingReencode pending = std::move(*m_pending);
    // The request is cleared before the work, so a failed step is not retried on the next bitmap
    // access.
    m_pending.reset();
    QImage image = resample(pending.source, pending.size);
    if (pending.order == ReencodeOrder::ResampleThenReduce)
        image = resample(image, pending.size);
    image = reduceColours(image);
    if (pending.order == ReencodeOrder::ReduceThenResample)
        image = resample(image, pending.size);
    // A failed colour reduction gives a null image, and the bitmap then keeps its previous pixels.
    if (!image.isNull())
        m_bitmap = image;
}

void ElementPicture::stretch()
{
    settle();
    if (animated() || m_path.isEmpty() || m_bitmap.isNull() || m_displayed.isEmpty())
        return;
    // The result is true colour, no longer the palette bitmap.
    m_bitmap = resample(m_bitmap, m_displayed);
}

WriteResult ElementPicture::writeImage(const QString &target, WriteResize resizeMode)
{
    settle();
    if (m_bitmap.isNull())
        return WriteResult::Failed;
    const int dw = std::abs(m_displayed.width() - m_bitmap.width());
    const int dh = std::abs(m_displayed.height() - m_bitmap.height());
    // Example: bitmap 200 x 133 shown at 205 x 133 gives dw = 5, so rewriting the same file is
    // skipped.
    if (target == m_path && dw <= RewriteTolerance && dh <= RewriteTolerance)
        return WriteResult::Nothing;

    if (!animated() && !m_displayed.isEmpty()) {
        // Plain resize keeps an 8-bit palette; resampling turns the bitmap into true colour.
        // Either way the sized bitmap replaces m_bitmap.
        const QImage sized =
            resizeMode == WriteResize::Plain ? resize(m_bitmap, m_displayed) : resample(m_bitmap, m_displayed);
        if (sized.isNull())
            return WriteResult::Failed;
        m_bitmap = sized;
    }
    // Example: 99 x 60 counts as small, so even a JPEG source is published as a GIF.
    const bool small = m_displayed.width() < SmallSide && m_displayed.height() < SmallSide;
    if (m_info.isGif() || small) {
        if (animated()) {
            if (target == m_path)
                return WriteResult::Nothing;
            // The bytes come from the current path, which after setPath may be an earlier
            // published copy.
            const auto bytes = textfile::readBytes(m_path);
            return bytes && textfile::writeAtomic(target, *bytes) ? WriteResult::Copied : WriteResult::Failed;
        }
        return writeGif(target, m_bitmap) ? WriteResult::Gif : WriteResult::Failed;
    }
    // The JPEG copy is made from the kept true-colour pixels: the canvas's
    // 8-bit, dithered bitmap would carry its dither into every JPEG block.
    QImage copy = m_bitmap;
    // Without kept pixels, or with an empty displayed size, the bitmap itself is written.
    // ensureSourceCovers may decode the file again at a larger scale first.
    if (!m_displayed.isEmpty() && ensureSourceCovers(m_displayed) && !m_source.isNull())
        copy = resample(m_source, m_displayed);
    return writeJpeg(target, copy, JpegCopyQuality) ? WriteResult::Jpeg : WriteResult::Failed;
}

}  // namespace imaging
