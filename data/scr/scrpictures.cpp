/*
 * Paints the guestbook's small interface pictures (an administration key, a labelled write button,
 * four navigation buttons and a grey status flower) on transparent canvases and turns them into
 * GIF bytes. scrPictures pairs each output file name with its freshly painted image. encodeGif
 * reduces an image with libimagequant to at most 255 colours and puts the result into a colour
 * table whose size is a power of two. It makes one palette entry the transparent index, then
 * streams the file through giflib into a QByteArray via appendToBuffer. When any step fails, the
 * caller gets an empty array instead of a partial file.
 */
#include "scrpictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <gif_lib.h>
#include <libimagequant.h>

#include <algorithm>
#include <memory>

namespace {

QImage canvas(int width, int height)
{
    // Anything left unpainted stays transparent, and encodeGif turns it into the GIF transparent
    // index.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A small rounded button face with a soft vertical gradient.
void paintButton(QPainter &p, const QRectF &rect, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(140), 1));
    p.setBrush(gradient);
    // The half-pixel inset puts the 1 px outline on pixel centres, keeping it sharp and inside the
    // image.
    p.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

QPolygonF triangle(double x, double cy, double size, bool left)
{
    // Pointing left, the tip is at x and the base at x + size; pointing right, these swap. The
    // base is 1.6 × size tall, centred on cy.
    const double tip = left ? x : x + size;
    const double base = left ? x + size : x;
    return QPolygonF({QPointF(tip, cy), QPointF(base, cy - size * 0.8), QPointF(base, cy + size * 0.8)});
}

// Navigation button: arrows pointing left or right, with a bar for first and last.
QImage navigationButton(bool left, int arrows, bool bar)
{
    QImage image = canvas(32, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintButton(p, QRectF(0, 0, 32, 20), QColor(0xF4, 0xF8, 0xE0), QColor(0xA5, 0xBE, 0x20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2F, 0x4A, 0x10));
    const double size = 6;
    // The arrows, plus a 2 px bar and 1 px gap, are centred as one group: two arrows are 12 px
    // wide and start at x 10, while one arrow with a bar is 9 px wide and starts at 11.5.
    const double width = arrows * size + (bar ? 3 : 0);
    double x = (32 - width) / 2;
    // The bar comes before the arrows when pointing left, and after them (at x + 1) when pointing
    // right, so it always sits on the pointed side.
    if (bar && left) {
        p.drawRect(QRectF(x, 5, 2, 10));
        x += 3;
    }
    // Each arrow starts where the previous one's base or tip ended, so the arrows touch.
    for (int i = 0; i < arrows; ++i, x += size)
        p.drawPolygon(triangle(x, 10, size, left));
    if (bar && !left)
        p.drawRect(QRectF(x + 1, 5, 2, 10));
    return image;
}

// Key beside the administration link.
QImage adminKey()
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor gold(0xD8, 0xA8, 0x20), dark(0x7A, 0x5A, 0x08);
    p.setPen(QPen(dark, 1));
    p.setBrush(gold);
    p.drawEllipse(QRectF(1.5, 1.5, 7, 7));
    // With a transparent brush the painter only adds the outline of the hole; the gold under it
    // stays.
    p.setBrush(Qt::transparent);
    p.drawEllipse(QRectF(3.5, 3.5, 3, 3));
    QPainterPath shaft;
    shaft.moveTo(7.5, 7.5);
    shaft.lineTo(14, 14);
    // The shaft is stroked twice, dark and 3 px wide, then gold and 1.5 px, which leaves a gold
    // bar with a dark edge.
    p.setPen(QPen(dark, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(shaft);
    p.setPen(QPen(gold, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(shaft);
    p.setPen(QPen(dark, 1.5));
    // Two short teeth near the end of the shaft.
    p.drawLine(QPointF(11, 11), QPointF(9.5, 12.5));
    p.drawLine(QPointF(13, 13), QPointF(11.5, 14.5));
    return image;
}

// Link back to the page with the form.
QImage writeButton()
{
    QImage image = canvas(170, 26);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintButton(p, QRectF(0, 0, 170, 26), QColor(0xC8, 0xE0, 0x50), QColor(0x6E, 0x8A, 0x10));
    // pencil
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF2, 0x95));
    // Pencil body, then its dark tip at the lower left.
    p.drawPolygon(QPolygonF({QPointF(8, 19), QPointF(18, 7), QPointF(21, 10), QPointF(11, 22)}));
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawPolygon(QPolygonF({QPointF(8, 19), QPointF(11, 22), QPointF(7, 23)}));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The label sits to the right of the pencil, centred vertically in a 140 px box.
    p.drawText(QRectF(26, 0, 140, 26), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Добавить запись"));
    return image;
}

// Instant-messenger status "not available": a grey flower.
QImage statusUnknown()
{
    QImage image = canvas(18, 18);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing round the centre lets rotation place the petals: eight of them 45° apart, each
    // running from 2.2 to 8.2 px out.
    p.translate(9, 9);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 0.8));
    p.setBrush(QColor(0xB8, 0xB8, 0xB8));
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.rotate(45 * i);
        p.drawEllipse(QRectF(-2.2, -8.2, 4.4, 6));
        p.restore();
    }
    p.setBrush(QColor(0xE8, 0xE8, 0xE8));
    p.drawEllipse(QRectF(-2.6, -2.6, 5.2, 5.2));
    return image;
}

// giflib's output callback. UserData is the QByteArray passed to EGifOpen, and returning length
// reports every byte as written.
int appendToBuffer(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

// Lets unique_ptr release each libimagequant object with its matching destroy function.
struct LiqDeleter
{
    void operator()(liq_attr *a) const { liq_attr_destroy(a); }
    void operator()(liq_image *i) const { liq_image_destroy(i); }
    void operator()(liq_result *r) const { liq_result_destroy(r); }
};

}  // namespace

std::vector<ScrPicture> scrPictures()
{
    // first and last have one arrow with a bar, and prev and next have two arrows without one.
    return {
        {"adm.gif", adminKey()},
        {"b1.gif", writeButton()},
        {"first.gif", navigationButton(true, 1, true)},
        {"prev.gif", navigationButton(true, 2, false)},
        {"next.gif", navigationButton(false, 2, false)},
        {"last.gif", navigationButton(false, 1, true)},
        {"icq_na.gif", statusUnknown()},
    };
}

QByteArray encodeGif(const QImage &source)
{
    // libimagequant reads RGBA bytes in memory order.
    const QImage rgba = source.convertToFormat(QImage::Format_RGBA8888);
    const int w = rgba.width(), h = rgba.height();
    std::unique_ptr<liq_attr, LiqDeleter> attr(liq_attr_create());
    liq_set_max_colors(attr.get(), 255);
    std::unique_ptr<liq_image, LiqDeleter> liqImage(
        liq_image_create_rgba(attr.get(), rgba.constBits(), w, h, 0));
    liq_result *raw = nullptr;
    if (!liqImage || liq_image_quantize(liqImage.get(), attr.get(), &raw) != LIQ_OK)
        return {};
    std::unique_ptr<liq_result, LiqDeleter> result(raw);
    liq_set_dithering_level(result.get(), 1.0);
    // One palette index per pixel, row after row.
    std::vector<unsigned char> pixels(size_t(w) * h);
    if (liq_write_remapped_image(result.get(), liqImage.get(), pixels.data(), pixels.size()) != LIQ_OK)
        return {};
    const liq_palette *palette = liq_get_palette(result.get());

    // The smallest colour table (a power of two, at least 2 entries) that holds the palette.
    const int bits = GifBitSize(int(std::max(2u, palette->count)));
    std::vector<GifColorType> colours(size_t(1) << bits, GifColorType{0, 0, 0});
    // The first palette entry with alpha below 128 is used as the transparent index; -1 means the
    // image has none.
    int transparent = -1;
    for (unsigned i = 0; i < palette->count; ++i) {
        colours[i] = {palette->entries[i].r, palette->entries[i].g, palette->entries[i].b};
        if (palette->entries[i].a < 128 && transparent < 0)
            transparent = int(i);
    }
    // Pixels mapped to a mostly transparent colour become the transparent index.
    if (transparent >= 0)
        for (unsigned char &px : pixels)
            if (palette->entries[px].a < 128)
                px = static_cast<unsigned char>(transparent);

    QByteArray bytes;
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, appendToBuffer, &error);
    if (!gif)
        return {};
    ColorMapObject *map = GifMakeMapObject(int(colours.size()), colours.data());
    EGifSetGifVersion(gif, true);
    // The colour table goes in the screen descriptor as the global map. If making the map failed,
    // no further step runs.
    bool ok = map && EGifPutScreenDesc(gif, w, h, bits, 0, map) == GIF_OK;
    if (ok && transparent >= 0) {
        // The four bytes are the packed flags with transparency on, a delay of zero and the
        // transparent index.
        const GifByteType control[4] = {0x01, 0, 0, static_cast<GifByteType>(transparent)};
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK;
    }
    // One frame covering the whole screen, not interlaced, with no local colour table.
    ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    // Rows are written one at a time, and writing stops at the first failed row.
    for (int y = 0; ok && y < h; ++y)
        ok = EGifPutLine(gif, pixels.data() + size_t(y) * w, w) == GIF_OK;
    // The file is always closed so the giflib handle is freed, and a failed close also fails the
    // result.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    return ok ? bytes : QByteArray();
}
