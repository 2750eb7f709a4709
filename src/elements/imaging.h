#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

// Picture handling shared by the picture, picture-with-text and banner elements
// and by the menu's picture buttons: reading what a picture file is, decoding it,
// fitting it to an element, re-encoding it for the canvas (resampling and an
// optimised palette of at most 255 colours) and writing the published copy as a
// GIF or a baseline JPEG.
//
// Every operation fails quietly: it returns an empty optional, false or
// WriteResult::Failed and leaves the picture it works on as it was. Damaged,
// truncated, empty, missing or absurdly large files are failures, never crashes.
namespace imaging {

// What a picture file says about itself, read from its header and frame table
// without decoding its pixels. The format is decided from the content, because
// the published copies carry names such as "Pic1.3" without an extension.
struct FileInfo
{
    QByteArray format;     // Qt's format name: "gif", "jpeg", "png", "bmp", ...
    QString formatText;    // upper-case name for the open dialog: "GIF", "JPEG", ...
    QSize size;            // the file's own width and height (first page)
    int bitsPerPixel = 0;  // colour depth of the stored pixels: 1, 8, 24 or 32
    qint64 fileSize = 0;   // bytes
    int frameCount = 1;    // pages of an animation; 1 for a still picture
    bool animated = false;

    bool isGif() const { return format == "gif"; }
};

// A file size as the open dialog shows it: "512 байт", "12,3 КБ", "4,5 МБ"
// (1 КБ = 1024 bytes, one decimal after a comma).
QString fileSizeText(qint64 bytes);

// Nothing for a missing, empty or unreadable file, an unknown format or a
// header that declares a size that could not be decoded within maxPixels().
std::optional<FileInfo> readFileInfo(const QString &path);

// Why a file that failed to load is no picture for an element: it is not a
// picture file at all, it is too large to decode (file, pixels or frames), or
// it is damaged.
enum class Refusal { NotAPicture, TooLarge, Damaged };
Refusal refusalOf(const QString &path);

// The most pixels a decoded picture may have (Qt's allocation limit). Larger
// pictures are refused before any decoding (a header may claim 65535 x 65535
// in a few bytes), except JPEGs that fit once decoded at a reduced scale.
qint64 maxPixels();

// One page of an animation with its display time.
struct Frame
{
    QImage image;  // ARGB32
    int delayMs = 0;
};

// Decodes the first page of a still picture in its own colours; the 8-bit
// reduction is left to the canvas re-encode, after resampling, so a photo is
// quantised once at its displayed size and not twice. Large JPEGs are decoded
// at a reduced scale, never smaller than atLeast in either dimension (an empty
// atLeast asks for the full size) unless the allocation bound allows no more.
std::optional<QImage> loadStill(const QString &path, QSize atLeast = QSize());

// Decodes every page of an animation in its own colours, with frame delays.
// Refused when all frames together would exceed maxPixels().
std::optional<QList<Frame>> loadAnimation(const QString &path);

// The fitting rule: the longer side of a picture of the given bitmap size gets
// fittingSize pixels and the other side follows the proportion, rounded to a
// whole pixel with halves to even (300 x 200 at 200 -> 200 x 133). A side that
// would round to 0 becomes 1. An empty bitmap size or fittingSize < 1 gives an
// empty size.
QSize fitToSize(QSize bitmap, int fittingSize);

// Resample (the smooth resize, averaging neighbouring pixels) to the given size;
// the result is ARGB32 (RGB32 when the source has no alpha). A picture already
// at that size is returned unchanged.
QImage resample(const QImage &image, QSize size);

// Plain resize (nearest pixel); an 8-bit picture keeps its palette.
QImage resize(const QImage &image, QSize size);

// Reduces to 8 bits per pixel with an optimised palette of at most 255 colours
// and full dithering (libimagequant). When keep is given, that colour is put into
// the palette exactly (the text colour of a menu button). Transparent pixels stay
// transparent in the palette. A null image, or a quantiser failure, gives a null
// image.
QImage reduceColours(const QImage &image, std::optional<QRgb> keep = std::nullopt);

// Draws text onto a copy of the picture: over the whole picture area, centred
// horizontally and vertically, broken at word boundaries, in the given font
// (sized in pixels by the caller) and colour. The result is ARGB32; reduce it
// with reduceColours(result, colour.rgb()) so that the text colour stays exact.
QImage drawText(const QImage &image, const QString &text, const QFont &font, const QColor &colour);

// Writes the picture as a single-page 8-bit GIF (colours reduced first when it
// has more than 256 or is not 8 bits already; a fully transparent colour
// becomes the GIF's transparent index). The file is replaced atomically.
bool writeGif(const QString &path, const QImage &image);

// The libjpeg quality of the pictures' JPEG copies on the page: bench_picture
// measures the structural similarity to the fitted picture on photo-like
// pictures; 50 is the lowest quality that stays at 0.97 or more, 60 leaves a
// margin for photographs with finer detail.
inline constexpr int JpegCopyQuality = 60;

// Writes a baseline (not progressive) 24-bit JPEG with the given quality
// factor and optimised Huffman tables; transparent areas are laid on white.
// The file is replaced atomically.
bool writeJpeg(const QString &path, const QImage &image, int quality);

// The order of the canvas re-encode: the picture and the banner reduce the
// colours and then resample once more; the picture with text resamples twice
// and reduces the colours last.
enum class ReencodeOrder { ReduceThenResample, ResampleThenReduce };

// How the bitmap is brought to the displayed size before it is written: the
// picture element uses the plain resize, the picture with text and the banner
// resample.
enum class WriteResize { Plain, Resample };

// What writeImage() did, so that callers and tests can tell.
enum class WriteResult { Nothing, Gif, Jpeg, Copied, Failed };

// The picture of one picture-bearing element: the file it came from, the file's
// information, the decoded pixels (kept per choice, so re-layouts never decode
// again unless a larger displayed size needs more pixels than were kept), the
// bitmap shown on the canvas and the displayed size.
//
// Typical use by an element model:
//   choose or reload:  load(path)              (the element stays as it was on false)
//   re-layout:         if (canRelayout()) { fit(size) or setDisplayedSize(free size);
//                                           reencode(order); }
//   page save:         writeImage(target, resize); then setPath(target)
class ElementPicture
{
public:
    // Reads the file's information and decodes it: all pages of an animation,
    // or the first page of a still picture. On success the
    // picture path, the information, the animated flag and the bitmap are
    // replaced and the displayed size becomes the bitmap size (an animation's
    // own size); on failure nothing changes.
    bool load(const QString &path);

    // Points the picture at another file without decoding it: after the page
    // saver wrote the published copy, the element refers to that copy while
    // the kept pixels stay those of the chosen file.
    void setPath(const QString &path) { m_path = path; }
    const QString &path() const { return m_path; }

    bool isLoaded() const { return !m_bitmap.isNull(); }
    bool animated() const { return m_info.animated; }
    const FileInfo &fileInfo() const { return m_info; }
    QSize ownSize() const { return m_info.size; }

    // The file's own width divided by its height (0 without a picture). Taken
    // from the own size rather than from the last re-encoded bitmap, so that
    // repeated re-layouts never let rounding drift into the proportion.
    double proportion() const;

    // A re-layout has something to do: a path is set, a file exists there and
    // the bitmap is not empty.
    bool canRelayout() const;

    // Fits the displayed size: an animation takes its own size, a still
    // picture fitToSize(own size, fittingSize). False (nothing changed) when
    // canRelayout() is false or fittingSize < 1.
    bool fit(int fittingSize);

    // The displayed size (the image's width and height on the canvas), also
    // set directly in the picture element's free-size mode.
    QSize displayedSize() const { return m_displayed; }
    void setDisplayedSize(QSize size) { m_displayed = size; }

    // The canvas re-encode of a still picture: resample the kept pixels to the
    // displayed size and reduce them to at most 255 colours, in the given
    // order. Decodes the file again only when the kept pixels are smaller than
    // the displayed size and the file has more. Does nothing for an
    // animation; false when canRelayout() is false, the displayed size is
    // empty or the new decode fails (the bitmap then stays as it was).
    //
    // The resampling and the colour reduction are deferred until the bitmap is
    // next needed (bitmap(), bitmapSize(), stretch(), writeImage()), so that
    // laying out a whole page only records sizes; the deferred result is the
    // one an immediate re-encode would give, from the same kept pixels.
    bool reencode(ReencodeOrder order);

    // Resamples a still picture's bitmap to the displayed size; does nothing
    // for an animation or without a picture path.
    void stretch();

    // Writes the page's image file. Nothing is written when target equals the
    // picture path (exact comparison) and neither displayed side differs from
    // the bitmap by more than 6 pixels. Otherwise a still picture's bitmap is
    // first brought to the displayed size (and kept so); then a GIF is written
    // when the file is a GIF or both displayed sides are below 100 pixels (an
    // animation is copied byte for byte instead), else a 24-bit JPEG of the
    // kept true-colour pixels resampled to the displayed size, with quality
    // JpegCopyQuality.
    WriteResult writeImage(const QString &target, WriteResize resize);

    // The canvas bitmap: 8 bits per pixel after reencode(); an animation's
    // first page. Completes a deferred re-encode first.
    const QImage &bitmap() const
    {
        settle();
        return m_bitmap;
    }
    QSize bitmapSize() const { return bitmap().size(); }

    // All pages of an animation (empty for a still picture).
    const QList<Frame> &frames() const { return m_frames; }

private:
    // Decodes the chosen file again at a larger scale when the kept pixels are
    // fewer than the size asked for and the file has more.
    bool ensureSourceCovers(QSize size);
    // Carries out a deferred re-encode, if any. When a step fails the bitmap
    // stays as it was.
    void settle() const;

    // A re-encode asked for and not yet carried out: the kept pixels and the
    // displayed size at the time, and the order of the steps.
    struct PendingReencode
    {
        QImage source;
        QSize size;
        ReencodeOrder order;
    };

    QString m_path;
    QString m_sourcePath;  // the file the kept pixels were decoded from
    FileInfo m_info;
    QImage m_source;          // decoded first page, possibly at reduced scale
    QList<Frame> m_frames;    // animation pages
    mutable QImage m_bitmap;  // what the canvas shows and the writer writes
    mutable std::optional<PendingReencode> m_pending;
    QSize m_displayed;
};

}  // namespace imaging
