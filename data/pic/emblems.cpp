/*
 * Paints a set of small emblem pictures, one public function per picture in the pictures
 * namespace, each returning its own QImage. Every function takes its image from canvas with the
 * size it needs and runs prepare on a painter over it. It then draws at fixed pixel coordinates
 * chosen for that image size. All but chart start with badge, a shaded disc, and place their motif
 * on it; star builds the star paths that handshake and logo fill. Motifs drawn at an angle sit
 * inside save/translate/rotate/restore, so the shapes after them are not turned.
 */
#include "paint.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

using namespace paint;

namespace pictures {

namespace {

// A round badge: a disc in a gradient of `colour` with a light rim.
void badge(QPainter &p, QPointF c, qreal r, const QColor &colour)
{
    // A full disc in colour.darker(130) is drawn first. The gradient disc at 92 % of the radius
    // then leaves it showing only as an outer band; for r = 92 that band is about 7.4 px wide. The
    // caller's current pen is used unchanged.
    p.setBrush(colour.darker(130));
    p.drawEllipse(c, r, r);
    // The gradient centre is shifted up and to the left by 0.3r and 0.35r, so the disc looks lit
    // from that side.
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.35), r * 1.3);
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour.darker(110));
    p.setBrush(g);
    p.drawEllipse(c, r * 0.92, r * 0.92);
}

// Builds points × 2 vertices that alternate between outer (even i) and inner (odd i) radius, π /
// points apart. The first vertex sits at -π/2, straight up on screen. With points = 5 the ten
// vertices are 36° apart, and vertex 0 is at (c.x, c.y - outer).
QPainterPath star(QPointF c, qreal outer, qreal inner, int points = 5)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = -M_PI / 2 + i * M_PI / points;
        const QPointF point = c + QPointF(qCos(a) * r, qSin(a) * r);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

}  // namespace

QImage chart()
{
    QImage image = canvas(240, 180);
    QPainter p(&image);
    prepare(p);
    p.setPen(QPen(QColor(220, 225, 235), 1));
    // Five grid lines at y 30..150, drawn before the axes and bars so those cover them.
    for (int y = 30; y <= 150; y += 30)
        p.drawLine(25, y, 230, y);
    p.setPen(QPen(QColor(90, 100, 120), 2));
    p.drawLine(25, 15, 25, 155);
    p.drawLine(25, 155, 232, 155);
    p.setPen(Qt::NoPen);
    const QColor colours[] = {QColor(60, 130, 220), QColor(40, 170, 160), QColor(90, 190, 90), QColor(250, 180, 40),
                              QColor(240, 110, 60)};
    const int heights[] = {40, 62, 55, 88, 118};
    // Bar i starts at x = 38 + 38i, is 26 wide and stands on the axis at y = 155. Its gradient
    // spans exactly its own height; the last bar covers x 190..216.
    for (int i = 0; i < 5; ++i) {
        QLinearGradient g(0, 155 - heights[i], 0, 155);
        g.setColorAt(0, colours[i].lighter(120));
        g.setColorAt(1, colours[i].darker(110));
        p.setBrush(g);
        p.drawRect(QRectF(38 + i * 38, 155 - heights[i], 26, heights[i]));
    }
    p.setPen(QPen(QColor(200, 30, 50), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The trend line ends at (206, 30), and the triangle filled next forms its arrowhead.
    p.drawPolyline(QPolygonF{QPointF(40, 110), QPointF(90, 95), QPointF(125, 100), QPointF(165, 62),
                             QPointF(206, 30)});
    p.setPen(Qt::NoPen);
    fillPolygon(p, {QPointF(222, 16), QPointF(196, 24), QPointF(214, 42)}, QColor(200, 30, 50));
    return image;
}

QImage handshake()
{
    QImage image = canvas(200, 200);
    QPainter p(&image);
    prepare(p);
    badge(p, QPointF(100, 100), 92, QColor(30, 90, 170));
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.setBrush(Qt::NoBrush);
    // A thin translucent ring sits inside the badge, at radius 78 against the badge's 92.
    p.drawEllipse(QPointF(100, 100), 78, 78);
    p.setPen(Qt::NoPen);
    // Two sleeves reaching in from the sides, and the joined hands between them.
    p.save();
    // The sleeves and hands are drawn about (100, 106) and tilted 12° counter-clockwise. The
    // darker hand goes first, so the lighter one overlaps it.
    p.translate(100, 106);
    p.rotate(-12);
    p.setBrush(QColor(240, 170, 40));
    p.drawRoundedRect(QRectF(-82, -16, 40, 32), 4, 4);
    p.setBrush(QColor(245, 245, 250));
    p.drawRoundedRect(QRectF(42, -16, 40, 32), 4, 4);
    const QColor skin(248, 206, 160);
    p.setBrush(skin.darker(108));
    p.drawRoundedRect(QRectF(-46, -20, 64, 34), 16, 16);
    p.setBrush(skin);
    p.drawRoundedRect(QRectF(-18, -14, 64, 34), 16, 16);
    p.setPen(QPen(skin.darker(135), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(-2 + i * 10, -12), QPointF(-2 + i * 10, 4));
    // Angles are in sixteenths of a degree, as QPainter::drawArc takes them: start 30°, span 120°.
    p.drawArc(QRectF(-40, -18, 26, 20), 30 * 16, 120 * 16);
    p.setPen(Qt::NoPen);
    p.restore();
    p.setBrush(QColor(255, 220, 90));
    // The stars are drawn after restore, so they are upright.
    p.drawPath(star(QPointF(100, 42), 12, 5));
    p.drawPath(star(QPointF(60, 152), 7, 3));
    p.drawPath(star(QPointF(140, 152), 7, 3));
    return image;
}

QImage contact()
{
    QImage image = canvas(160, 160);
    QPainter p(&image);
    prepare(p);
    badge(p, QPointF(80, 80), 74, QColor(20, 150, 140));
    // Envelope.
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(52, 50, 80, 54), 4, 4);
    p.setPen(QPen(QColor(20, 130, 120), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The flap runs from both top corners to (92, 82), the horizontal middle of the envelope.
    p.drawPolyline(QPolygonF{QPointF(55, 54), QPointF(92, 82), QPointF(129, 54)});
    p.setPen(Qt::NoPen);
    // Telephone receiver in front of it.
    p.save();
    // The receiver is turned 35° counter-clockwise about (58, 100): a bar with an end piece at
    // each end.
    p.translate(58, 100);
    p.rotate(-35);
    p.setBrush(QColor(250, 140, 40));
    p.drawRoundedRect(QRectF(-30, -7, 60, 14), 7, 7);
    p.drawRoundedRect(QRectF(-36, -8, 20, 24), 8, 8);
    p.drawRoundedRect(QRectF(16, -8, 20, 24), 8, 8);
    p.restore();
    return image;
}

QImage logo()
{
    QImage image = canvas(200, 200);
    QPainter p(&image);
    prepare(p);
    badge(p, QPointF(100, 100), 90, QColor(30, 80, 180));
    p.setPen(QPen(QColor(255, 200, 60), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The arc starts at 200° and runs 250° counter-clockwise, leaving a 110° gap at the upper
    // left.
    p.drawArc(QRectF(22, 55, 156, 90), 200 * 16, 250 * 16);
    p.setPen(Qt::NoPen);
    QLinearGradient gold(60, 40, 140, 160);
    gold.setColorAt(0, QColor(255, 255, 255));
    gold.setColorAt(1, QColor(220, 230, 255));
    p.setBrush(gold);
    p.drawPath(star(QPointF(100, 102), 56, 23));
    p.setBrush(QColor(255, 200, 60));
    p.drawEllipse(QPointF(166, 70), 8, 8);
    return image;
}

QImage news()
{
    QImage image = canvas(160, 160);
    QPainter p(&image);
    prepare(p);
    badge(p, QPointF(80, 80), 76, QColor(230, 235, 245));
    p.save();
    p.translate(80, 82);
    p.rotate(-8);
    // The translucent sheet is offset by (4, 4) from the paper drawn next and acts as its shadow.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRect(QRectF(-44, -50, 92, 108));
    p.setBrush(QColor(252, 250, 240));
    p.drawRect(QRectF(-48, -54, 92, 108));
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(QRectF(-40, -46, 76, 14));
    p.setBrush(QColor(120, 160, 210));
    p.drawRect(QRectF(-40, -26, 34, 30));
    p.setBrush(QColor(120, 120, 130));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(0, -26 + i * 8, 36, 3));
    // Lines below the picture; the fifth is 40 wide instead of 76.
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(-40, 12 + i * 8, i == 4 ? 40 : 76, 3));
    p.restore();
    return image;
}

QImage book()
{
    QImage image = canvas(160, 160);
    QPainter p(&image);
    prepare(p);
    badge(p, QPointF(80, 80), 76, QColor(250, 230, 170));
    p.setBrush(QColor(140, 60, 40));
    p.drawRoundedRect(QRectF(16, 50, 128, 78), 6, 6);
    for (const int side : {-1, 1}) {
        // side mirrors one page path about the spine at x = 80. Each page runs from the spine out
        // to x = 80 ± 60 and back to (80, 124).
        QPainterPath page(QPointF(80, 58));
        page.cubicTo(80 + side * 20, 46, 80 + side * 45, 50, 80 + side * 60, 48);
        page.lineTo(80 + side * 60, 118);
        page.cubicTo(80 + side * 45, 120, 80 + side * 20, 114, 80, 124);
        page.closeSubpath();
        p.setBrush(QColor(255, 253, 245));
        p.drawPath(page);
        p.setPen(QPen(QColor(150, 150, 170), 1.4));
        for (int i = 0; i < 6; ++i) {
            const qreal y = 64 + i * 9;
            p.drawLine(QPointF(80 + side * 10, y + 2), QPointF(80 + side * 52, y));
        }
        p.setPen(Qt::NoPen);
    }
    // The quill.
    p.save();
    // The quill is placed at (112, 70) and tilted 35° clockwise. Its nib triangle points toward +y
    // below the feather.
    p.translate(112, 70);
    p.rotate(35);
    p.setBrush(QColor(70, 110, 200));
    p.drawPath(leaf(QPointF(0, 40), QPointF(0, -50), 14));
    p.setPen(QPen(QColor(30, 50, 110), 1.5));
    p.drawLine(QPointF(0, 44), QPointF(0, -46));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    fillPolygon(p, {QPointF(-3, 40), QPointF(3, 40), QPointF(0, 54)}, QColor(60, 60, 60));
    p.restore();
    return image;
}

QImage gift()
{
    QImage image = canvas(160, 160);
    QPainter p(&image);
    prepare(p);
    badge(p, QPointF(80, 80), 76, QColor(255, 225, 235));
    QLinearGradient red(30, 0, 130, 0);
    red.setColorAt(0, QColor(230, 50, 70));
    red.setColorAt(1, QColor(170, 20, 40));
    p.setBrush(red);
    p.drawRect(QRectF(38, 74, 84, 60));
    p.setBrush(QColor(240, 70, 90));
    p.drawRect(QRectF(32, 58, 96, 20));
    p.setBrush(QColor(250, 200, 50));
    // The vertical ribbon is centred on x = 80 (73..87), and the horizontal one crosses the lid at
    // y 64..72.
    p.drawRect(QRectF(73, 58, 14, 76));
    p.drawRect(QRectF(32, 64, 96, 8));
    for (const int side : {-1, 1}) {
        // Each loop leaves the knot at (80, 58) and returns there, mirrored by side. It is filled
        // with the ribbon brush still set.
        QPainterPath loop(QPointF(80, 58));
        loop.cubicTo(80 + side * 10, 28, 80 + side * 42, 26, 80 + side * 34, 50);
        loop.cubicTo(80 + side * 28, 58, 80 + side * 10, 58, 80, 58);
        p.drawPath(loop);
    }
    p.setBrush(QColor(230, 170, 30));
    p.drawEllipse(QPointF(80, 56), 7, 6);
    return image;
}

}  // namespace pictures
