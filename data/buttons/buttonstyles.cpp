/*
 * Paints each entry of a fixed table of button styles into a transparent image of
 * ButtonPictureSize. Each entry gives a file name, a shape and three colours, and drawButtonStyle
 * picks a painting routine by that shape. Most routines build a path inset by half the pen width,
 * fill it with a vertical gradient from the top colour to the bottom one, and stroke it in the
 * line colour. The antialiased result is then converted to unpremultiplied ARGB, and its alpha is
 * forced to fully opaque or fully transparent for the GIF files.
 */
#include "buttonstyles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal W = ButtonPictureSize.width();
constexpr qreal H = ButtonPictureSize.height();
constexpr qreal Pen = 2;  // outlines stay visible after resampling to two thirds

// The gradient runs from top to bottom in picture coordinates. The bevelled style passes b and H -
// b, so its gradient spans only the inner face.
QLinearGradient faceGradient(const ButtonStyle &s, qreal top = 0, qreal bottom = H)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(s.top));
    g.setColorAt(1, QColor(s.bottom));
    return g;
}

// With inset Pen / 2, the 2-pixel stroke is centred on the path and reaches exactly to the
// picture's edge without being cut off.
QPainterPath roundedBox(qreal inset, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(inset, inset, W - 2 * inset, H - 2 * inset), radius, radius);
    return path;
}

// Rounded top corners and a straight bottom edge, like a folder tab.
QPainterPath tabShape()
{
    // The corner is a quadratic curve whose control point is the box corner. The bottom runs along
    // y = H itself, so only the upper half of that edge's stroke lands in the picture.
    const qreal r = 12, e = Pen / 2;
    QPainterPath path(QPointF(e, H));
    path.lineTo(e, r + e);
    path.quadTo(e, e, r + e, e);
    path.lineTo(W - r - e, e);
    path.quadTo(W - e, e, W - e, r + e);
    path.lineTo(W - e, H);
    path.closeSubpath();
    return path;
}

QPainterPath polygonShape(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath arrowShape()
{
    // The point sits at mid-height on the right edge, and the shoulders start 16 pixels in from
    // it.
    const qreal e = Pen / 2, tip = 16;
    return polygonShape({{e, e}, {W - tip, e}, {W - e, H / 2}, {W - tip, H - e}, {e, H - e}});
}

// A band with swallow-tail notches at both ends.
QPainterPath ribbonShape()
{
    // The notch points lie 11 pixels in from each end at mid-height, so the right end points
    // inward and the left end cuts into the band.
    const qreal e = Pen / 2, notch = 11;
    return polygonShape({{e, e}, {W - e, e}, {W - notch, H / 2}, {W - e, H - e}, {e, H - e}, {notch, H / 2}});
}

// The fill comes first so the outline is drawn over its edge. Square caps and miter joins keep the
// arrow and ribbon corners sharp.
void fillAndOutline(QPainter &p, const QPainterPath &shape, const ButtonStyle &s)
{
    p.fillPath(shape, faceGradient(s));
    p.strokePath(shape, QPen(QColor(s.line), Pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

// Light from the top left: a white edge above and left, a dark one below and right.
void drawBevelled(QPainter &p, const ButtonStyle &s)
{
    // The order matters. The whole picture is filled in the line colour first. A white band 4
    // pixels wide then goes along the top and left, with diagonal ends at the corners. The face
    // covers the middle last, leaving the dark bottom and right bands.
    const qreal b = 4;
    p.fillRect(QRectF(0, 0, W, H), QColor(s.line));
    p.fillPath(polygonShape({{0, 0}, {W, 0}, {W - b, b}, {b, b}, {b, H - b}, {0, H}}), Qt::white);
    p.fillRect(QRectF(b, b, W - 2 * b, H - 2 * b), faceGradient(s, b, H - b));
}

// An upper half of soft white light over a rounded face.
void drawGlossy(QPainter &p, const ButtonStyle &s)
{
    // The gloss is clipped to the upper half of a smaller rounded box, 4 pixels in. It fades from
    // alpha 210 at the top to 60 at the middle.
    const QPainterPath face = roundedBox(Pen / 2, 13);
    fillAndOutline(p, face, s);
    QLinearGradient gloss(0, 2, 0, H / 2);
    gloss.setColorAt(0, QColor(255, 255, 255, 210));
    gloss.setColorAt(1, QColor(255, 255, 255, 60));
    QPainterPath upperHalf;
    upperHalf.addRect(QRectF(0, 0, W, H / 2));
    p.fillPath(roundedBox(4, 10).intersected(upperHalf), gloss);
}

// A flat face with a bold bar along its bottom edge.
void drawUnderlined(QPainter &p, const ButtonStyle &s)
{
    // This style has no outline; only the 5-pixel bar uses the line colour.
    p.fillRect(QRectF(0, 0, W, H), faceGradient(s));
    p.fillRect(QRectF(0, H - 5, W, 5), QColor(s.line));
}

void drawDoubleFrame(QPainter &p, const ButtonStyle &s)
{
    fillAndOutline(p, roundedBox(Pen / 2, 8), s);
    // A thin inner frame 5 pixels in follows the outer outline.
    p.strokePath(roundedBox(5, 5), QPen(QColor(s.line), 1));
}

void drawStitched(QPainter &p, const ButtonStyle &s)
{
    fillAndOutline(p, roundedBox(Pen / 2, 10), s);
    // The inner dashed line, 5 pixels in, draws the stitching.
    p.strokePath(roundedBox(5, 6), QPen(QColor(s.line), 1.5, Qt::DashLine));
}

void drawRibbon(QPainter &p, const ButtonStyle &s)
{
    fillAndOutline(p, ribbonShape(), s);
    // Fine white seams along the band.
    const QPen seam(QColor(255, 255, 255, 200), 1, Qt::DotLine);
    // At y = 5.5 a 1-pixel line is centred on a pixel row, so antialiasing does not spread it over
    // two rows.
    p.setPen(seam);
    p.drawLine(QPointF(8, 5.5), QPointF(W - 8, 5.5));
    p.drawLine(QPointF(8, H - 5.5), QPointF(W - 8, H - 5.5));
}

// A GIF keeps a pixel or makes it transparent, nothing between: decide here,
// so the written file is what was drawn.
void hardenAlpha(QImage &image)
{
    // The image must already be unpremultiplied ARGB32, so the RGB bits hold the real colour.
    // Alpha 128 or more becomes opaque with its colour kept, and anything lower becomes the
    // all-zero transparent pixel.
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qAlpha(row[x]) >= 128 ? (row[x] | 0xFF000000u) : 0u;
    }
}

}  // namespace

const std::vector<ButtonStyle> &buttonStyles()
{
    // Built once on first call; every call returns a reference to the same vector.
    static const std::vector<ButtonStyle> styles = {
        {"01.gif", ButtonStyle::Rounded, 0xFFE3EFFF, 0xFFA9CBF5, 0xFF3F6FB5},
        {"02.gif", ButtonStyle::Pill, 0xFFE2F8D4, 0xFF9EDB7E, 0xFF3C8A2E},
        {"03.gif", ButtonStyle::Tab, 0xFFFFE8BC, 0xFFFFC266, 0xFFB8700C},
        {"04.gif", ButtonStyle::Bevelled, 0xFFE9E9E9, 0xFFC4C4C4, 0xFF7A7A7A},
        {"05.gif", ButtonStyle::Glossy, 0xFF8FDBF5, 0xFF3AA9DA, 0xFF1C7BA8},
        {"06.gif", ButtonStyle::Underlined, 0xFFFFFFFF, 0xFFEDEFF2, 0xFFD2452F},
        {"07.gif", ButtonStyle::Arrow, 0xFFEEE4FF, 0xFFC3A8F5, 0xFF6B4BB0},
        {"08.gif", ButtonStyle::Ribbon, 0xFFFFD3DE, 0xFFF68CA5, 0xFFB8325A},
        {"09.gif", ButtonStyle::DoubleFrame, 0xFFFFFFFF, 0xFFE3F4F4, 0xFF1B8A8A},
        {"10.gif", ButtonStyle::Stitched, 0xFFFFF1A8, 0xFFF6CF3F, 0xFF8A6A00},
    };
    return styles;
}

QImage drawButtonStyle(const ButtonStyle &style)
{
    // The transparent fill leaves everything outside the drawn shape clear.
    QImage image(ButtonPictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own scope, so painting ends before the image is converted and
        // reassigned.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // A shape value not listed here draws nothing and leaves the picture fully transparent.
        switch (style.shape) {
        case ButtonStyle::Rounded: fillAndOutline(p, roundedBox(Pen / 2, 9), style); break;
        case ButtonStyle::Pill: fillAndOutline(p, roundedBox(Pen / 2, H / 2 - 1), style); break;
        case ButtonStyle::Tab: fillAndOutline(p, tabShape(), style); break;
        case ButtonStyle::Bevelled: drawBevelled(p, style); break;
        case ButtonStyle::Glossy: drawGlossy(p, style); break;
        case ButtonStyle::Underlined: drawUnderlined(p, style); break;
        case ButtonStyle::Arrow: fillAndOutline(p, arrowShape(), style); break;
        case ButtonStyle::Ribbon: drawRibbon(p, style); break;
        case ButtonStyle::DoubleFrame: drawDoubleFrame(p, style); break;
        case ButtonStyle::Stitched: drawStitched(p, style); break;
        }
    }
    // Conversion comes before hardening: forcing alpha to 255 on a premultiplied pixel of alpha
    // 128 would keep its halved RGB and darken the antialiased edge.
    image = image.convertToFormat(QImage::Format_ARGB32);
    hardenAlpha(image);
    return image;
}
