/*
 * Paints a set of fixed still-life pictures (a tulip, a coffee cup, a bouquet, a cake, a cat, a
 * camera, an office tower, a truck and a laptop), each returned as a QImage built by one public
 * function. Every public function makes its image with canvas, calls prepare on a QPainter over it
 * and then paints back to front, so anything drawn later covers what came before. The helpers in
 * the anonymous namespace paint shared pieces at a given place and size, and those that change the
 * pen set it back to Qt::NoPen before returning, so the caller's later fills stay without
 * outlines. The paint namespace supplies the rest of the shared shapes, such as gradients,
 * shadows, leaves, clouds and trees.
 */
#include "paint.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

using namespace paint;

namespace pictures {

namespace {

// Wooden boards from `top` down to the bottom of the picture.
void table(QPainter &p, const QRectF &rect, const QColor &wood)
{
    // Lit at the top edge and darker at the bottom, so the surface seems to recede.
    verticalGradient(p, rect, {{0, wood.lighter(115)}, {1, wood.darker(125)}});
    p.setPen(QPen(wood.darker(140), 1.2));
    // Board seams every 28 px, starting 24 px below the top: for a table from y 200 to 360 they
    // fall at 224, 252, 280, 308 and 336, and 364 is past the bottom, so the loop stops.
    for (qreal y = rect.top() + 24; y < rect.bottom(); y += 28)
        p.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    p.setPen(QPen(wood.darker(120), 0.8));
    // Grain strokes every 13 px, 120 px long and falling 1 px; int(y * 7) % 90 shifts each start
    // along the board in a fixed but uneven way, for example y 208 gives 1456 % 90 = 16.
    for (qreal y = rect.top() + 8; y < rect.bottom(); y += 13)
        p.drawLine(QPointF(rect.left() + int(y * 7) % 90, y), QPointF(rect.left() + int(y * 7) % 90 + 120, y + 1));
    // Later fills in the caller are drawn without an outline.
    p.setPen(Qt::NoPen);
}

// Bokeh: soft out-of-focus light circles.
void bokeh(QPainter &p, const QRectF &area, int count, const QColor &colour, quint32 seed)
{
    // Seeded, so the same seed always gives the same circles and the picture comes out the same on
    // every run.
    QRandomGenerator random(seed);
    for (int i = 0; i < count; ++i) {
        // bounded(26) returns 0 to 25, so radii range from 8 to 33.
        const qreal r = 8 + random.bounded(26);
        // Centres fall anywhere inside the area, so circles near an edge are cut by the image
        // border.
        const QPointF c(area.left() + random.bounded(int(area.width())), area.top() + random.bounded(int(area.height())));
        QRadialGradient g(c, r);
        QColor inner = colour;
        // Alpha from 40 to 89, so each light is faint and differs a little from its neighbours.
        inner.setAlpha(40 + random.bounded(50));
        QColor outer = colour;
        outer.setAlpha(0);
        // Even colour out to 70 % of the radius, then fading to fully transparent at the rim,
        // which gives the soft edge.
        g.setColorAt(0.7, inner);
        g.setColorAt(1, outer);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

// A rose seen from above: rings of petals darkening to the middle.
void rose(QPainter &p, QPointF c, qreal r, const QColor &colour)
{
    // Four rings, each smaller than the last: for r = 36 the radii are 36, 28.08, 20.16 and 12.24.
    for (int ring = 0; ring < 4; ++ring) {
        const qreal rr = r * (1 - ring * 0.22);
        QRadialGradient g(c, rr);
        // The centre colour gets darker ring by ring (darker 100, 115, 130, 145), while the rim
        // colour gets less light (lighter 115, 110, 105, 100).
        g.setColorAt(0, colour.darker(100 + ring * 15));
        g.setColorAt(1, colour.lighter(115 - ring * 5));
        p.setBrush(g);
        // Odd rings move right by 6 % of r, and every ring moves up by 5 % of r per step, so the
        // rings do not sit exactly inside one another; the 0.92 squashes each ring a little.
        p.drawEllipse(c + QPointF((ring % 2) * r * 0.06, -ring * r * 0.05), rr, rr * 0.92);
        p.setPen(QPen(colour.darker(150), 1));
        // Angles are in sixteenths of a degree. Each ring draws a 200° petal edge that starts 70°
        // further round than the ring before, so the edges do not line up.
        p.drawArc(QRectF(c.x() - rr * 0.7, c.y() - rr * 0.7, rr * 1.4, rr * 1.2), (ring * 70) * 16, 200 * 16);
        // The next ring's fill must have no outline.
        p.setPen(Qt::NoPen);
    }
}

// Draws a tulip head of size s centred on c: a cup with three petal tips, then a darker inner
// petal over it. The pen is left as the caller set it.
void tulipHead(QPainter &p, QPointF c, qreal s, const QColor &colour)
{
    // Runs diagonally across a 2s by 2s square, light at the upper left and dark at the lower
    // right.
    QLinearGradient g(c.x() - s, c.y() - s, c.x() + s, c.y() + s);
    g.setColorAt(0, colour.lighter(130));
    g.setColorAt(1, colour.darker(130));
    p.setBrush(g);
    // The cup starts at the upper left, curves down round the bottom to the upper right, then
    // zigzags through two notches and a middle tip at 0.85s above c, forming three petal points.
    QPainterPath cup(QPointF(c.x() - s * 0.8, c.y() - s * 0.6));
    cup.cubicTo(c.x() - s * 0.9, c.y() + s * 0.7, c.x() + s * 0.9, c.y() + s * 0.7, c.x() + s * 0.8, c.y() - s * 0.6);
    cup.lineTo(c.x() + s * 0.45, c.y() - s * 0.1);
    cup.lineTo(c.x(), c.y() - s * 0.85);
    cup.lineTo(c.x() - s * 0.45, c.y() - s * 0.1);
    cup.closeSubpath();
    p.drawPath(cup);
    // The inner petal goes over the cup, and its tip at 0.95s rises just above the cup's middle
    // tip at 0.85s.
    p.setBrush(colour.darker(115));
    QPainterPath middle(QPointF(c.x() - s * 0.35, c.y() - s * 0.2));
    middle.cubicTo(c.x() - s * 0.3, c.y() + s * 0.5, c.x() + s * 0.3, c.y() + s * 0.5, c.x() + s * 0.35, c.y() - s * 0.2);
    middle.lineTo(c.x(), c.y() - s * 0.95);
    middle.closeSubpath();
    p.drawPath(middle);
}

// Draws a wheel as a dark tyre of radius r, a metal hub at 0.55r lit from the upper left and a
// small cap at 0.18r. The pen is left as the caller set it.
void wheel(QPainter &p, QPointF c, qreal r)
{
    p.setBrush(QColor(30, 30, 34));
    p.drawEllipse(c, r, r);
    // The gradient centre sits 0.2r up and to the left of the wheel centre, so the hub looks lit
    // from that side.
    QRadialGradient hub(c - QPointF(r * 0.2, r * 0.2), r * 0.6);
    hub.setColorAt(0, QColor(235, 235, 240));
    hub.setColorAt(1, QColor(140, 145, 155));
    p.setBrush(hub);
    p.drawEllipse(c, r * 0.55, r * 0.55);
    p.setBrush(QColor(90, 90, 100));
    p.drawEllipse(c, r * 0.18, r * 0.18);
}

}  // namespace

// Portrait picture of 360 by 480: one red tulip on a stem with two leaves, over a soft light
// background.
QImage flower()
{
    QImage image = canvas(360, 480);
    QPainter p(&image);
    prepare(p);
    // Light spot centred near the flower head, fading to green towards the corners.
    QRadialGradient back(QPointF(180, 200), 360);
    back.setColorAt(0, QColor(250, 250, 225));
    back.setColorAt(1, QColor(150, 200, 140));
    p.fillRect(image.rect(), back);
    // Seed 21 fixes where the lights fall.
    bokeh(p, QRectF(0, 0, 360, 480), 24, QColor(255, 255, 230), 21);
    // The stem runs from the bottom edge up to y 205, below the head centre at y 160, so the head
    // drawn later covers its top.
    QPainterPath stem(QPointF(175, 480));
    stem.cubicTo(165, 400, 195, 300, 182, 205);
    p.setPen(QPen(QColor(60, 130, 50), 9, Qt::SolidLine, Qt::RoundCap));
    // Without clearing the brush the open curve would be filled as a closed shape; only the stroke
    // is wanted.
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.setPen(Qt::NoPen);
    // One diagonal gradient is shared by both leaves, so they shade as if lit from the same side.
    QLinearGradient leafColour(100, 300, 260, 480);
    leafColour.setColorAt(0, QColor(110, 180, 80));
    leafColour.setColorAt(1, QColor(40, 110, 40));
    p.setBrush(leafColour);
    p.drawPath(leaf(QPointF(172, 470), QPointF(80, 290), 38));
    p.drawPath(leaf(QPointF(178, 465), QPointF(285, 330), 30));
    // Veins run between the same base and tip points as the leaves, in a half-transparent dark
    // green.
    p.setPen(QPen(QColor(40, 100, 40, 140), 1.5));
    p.drawLine(QPointF(172, 470), QPointF(80, 290));
    p.drawLine(QPointF(178, 465), QPointF(285, 330));
    p.setPen(Qt::NoPen);
    // Drawn after the stem and leaves so the head sits on top of them.
    tulipHead(p, QPointF(182, 160), 78, QColor(225, 35, 55));
    // A faint white streak on the left side of the petals (x 130 to 148, y 120 to 170) serves as
    // the highlight.
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QRectF(130, 120, 18, 50));
    return image;
}

// Landscape picture of 480 by 360: a cup of coffee on a saucer with steam, and coffee beans
// scattered on a wooden table.
QImage coffee()
{
    QImage image = canvas(480, 360);
    QPainter p(&image);
    prepare(p);
    // The wall takes the top 200 px, and the table starts exactly where the wall ends.
    verticalGradient(p, QRectF(0, 0, 480, 200), {{0, QColor(250, 236, 215)}, {1, QColor(225, 195, 160)}});
    // The lights stop at 190, above the table edge.
    bokeh(p, QRectF(0, 0, 480, 190), 14, QColor(255, 245, 220), 5);
    table(p, QRectF(0, 200, 480, 160), QColor(150, 95, 55));
    // The shadow is drawn before the saucer so the saucer covers its middle.
    shadow(p, QRectF(120, 275, 270, 60), 90);
    // Saucer.
    QRadialGradient saucer(QPointF(240, 290), 130);
    saucer.setColorAt(0, QColor(255, 255, 255));
    saucer.setColorAt(1, QColor(215, 215, 220));
    p.setBrush(saucer);
    // Saucer rim, with a slightly darker well inside where the cup stands.
    p.drawEllipse(QPointF(240, 290), 125, 34);
    p.setBrush(QColor(230, 230, 235));
    p.drawEllipse(QPointF(240, 286), 80, 20);
    // Handle, cup body and the coffee.
    p.setPen(QPen(QColor(235, 235, 240), 14));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(325, 215), 30, 28);
    p.setPen(Qt::NoPen);
    // The rim runs straight from x 160 to 320 at y 170, then two curves meet at the base (240,
    // 288). The path is not closed, and filling it joins the ends.
    QPainterPath cup(QPointF(160, 170));
    cup.lineTo(320, 170);
    cup.cubicTo(318, 250, 290, 285, 240, 288);
    cup.cubicTo(190, 285, 162, 250, 160, 170);
    // Horizontal gradient whose brightest stop at 0.35 (about x 216) forms a vertical highlight on
    // the porcelain.
    QLinearGradient porcelain(160, 0, 320, 0);
    porcelain.setColorAt(0, QColor(215, 215, 222));
    porcelain.setColorAt(0.35, QColor(255, 255, 255));
    porcelain.setColorAt(1, QColor(190, 190, 200));
    p.setBrush(porcelain);
    p.drawPath(cup);
    p.setBrush(QColor(240, 240, 245));
    // The rim ellipse (80 by 18) is wider than the coffee ellipse (72 by 14), leaving a porcelain
    // lip round the drink.
    p.drawEllipse(QPointF(240, 170), 80, 18);
    QRadialGradient brew(QPointF(240, 172), 74);
    brew.setColorAt(0, QColor(190, 130, 80));
    brew.setColorAt(0.6, QColor(120, 70, 35));
    brew.setColorAt(1, QColor(70, 40, 20));
    p.setBrush(brew);
    p.drawEllipse(QPointF(240, 172), 72, 14);
    // A pale half-transparent spot on the surface.
    p.setBrush(QColor(235, 200, 160, 180));
    p.drawEllipse(QPointF(240, 171), 26, 5);
    // Steam.
    p.setBrush(Qt::NoBrush);
    // Three wisps, each 30 px further right, fainter (alpha 150, 130, 110) and thinner (6, 5, 4
    // px) than the one before.
    for (int i = 0; i < 3; ++i) {
        QPainterPath steam(QPointF(210 + i * 30, 150));
        steam.cubicTo(195 + i * 30, 120, 230 + i * 30, 100, 212 + i * 30, 60);
        p.setPen(QPen(QColor(255, 255, 255, 150 - i * 20), 6 - i, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(steam);
    }
    p.setPen(Qt::NoPen);
    // Coffee beans.
    for (const auto &[x, y, angle] : {std::tuple{70.0, 300.0, 30.0}, {100.0, 325.0, -20.0}, {410.0, 320.0, 60.0},
                                      {440.0, 295.0, 10.0}, {60.0, 335.0, 80.0}}) {
        // Each bean is drawn round the origin and then moved and turned by its angle. restore
        // undoes both, together with the pen change inside the loop.
        p.save();
        p.translate(x, y);
        p.rotate(angle);
        p.setBrush(QColor(85, 45, 20));
        p.drawEllipse(QPointF(0, 0), 13, 9);
        p.setPen(QPen(QColor(50, 25, 10), 2));
        // Upper half arc (0° to 180°) as the bean's crease.
        p.drawArc(QRectF(-10, -3, 20, 6), 0, 180 * 16);
        p.setPen(Qt::NoPen);
        p.restore();
    }
    return image;
}

// Portrait picture of 360 by 480: eight flowers whose stems meet in a glass vase standing on a
// table.
QImage bouquet()
{
    QImage image = canvas(360, 480);
    QPainter p(&image);
    prepare(p);
    verticalGradient(p, QRectF(0, 0, 360, 480), {{0, QColor(252, 232, 236)}, {1, QColor(238, 210, 200)}});
    table(p, QRectF(0, 410, 360, 70), QColor(190, 140, 100));
    shadow(p, QRectF(100, 400, 170, 30), 80);
    // Stems meeting in the vase.
    p.setPen(QPen(QColor(70, 130, 60), 4));
    // Flower centres. Stems, leaves and bloom types all use the same points.
    const QPointF blooms[] = {QPointF(180, 110), QPointF(110, 150), QPointF(250, 145), QPointF(145, 215),
                              QPointF(222, 210), QPointF(75, 235),  QPointF(290, 230), QPointF(185, 175)};
    // Each stem bends towards the middle: it ends at 10 % of the bloom's distance from x 180, so
    // the bloom at x 75 ends at x 169.5. Every stem ends at y 330, inside the vase, which is drawn
    // later and tints them.
    for (const QPointF &b : blooms)
        p.drawLine(b, QPointF(180 + (b.x() - 180) * 0.1, 330));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 150, 70));
    p.drawPath(leaf(QPointF(170, 290), QPointF(80, 300), 16));
    p.drawPath(leaf(QPointF(190, 290), QPointF(290, 290), 16));
    p.drawPath(leaf(QPointF(175, 260), QPointF(120, 190), 12));
    // Blooms are drawn in array order, so later ones, such as the daisy at index 7 near the
    // middle, cover earlier ones where they overlap.
    rose(p, blooms[0], 36, QColor(220, 40, 70));
    daisy(p, blooms[1], 34, QColor(255, 255, 250), QColor(250, 190, 30), 14);
    rose(p, blooms[2], 32, QColor(250, 150, 170));
    tulipHead(p, blooms[3], 30, QColor(250, 180, 40));
    rose(p, blooms[4], 30, QColor(200, 30, 60));
    daisy(p, blooms[5], 26, QColor(190, 150, 240), QColor(250, 220, 80), 12);
    tulipHead(p, blooms[6], 28, QColor(240, 90, 140));
    daisy(p, blooms[7], 24, QColor(255, 255, 255), QColor(240, 170, 40), 14);
    // The glass vase with water and a highlight.
    QPainterPath vase(QPointF(140, 300));
    vase.lineTo(220, 300);
    vase.cubicTo(250, 340, 245, 390, 215, 415);
    vase.lineTo(145, 415);
    vase.cubicTo(115, 390, 110, 340, 140, 300);
    // Alpha 130, so the stems stay visible through the glass.
    p.setBrush(QColor(180, 220, 235, 130));
    p.drawPath(vase);
    p.setBrush(QColor(120, 190, 215, 90));
    // A bluer band from y 345 to 413 serves as water in the lower part of the vase.
    p.drawRect(QRectF(125, 345, 110, 68));
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRoundedRect(QRectF(140, 320, 10, 75), 5, 5);
    p.setPen(QPen(QColor(120, 170, 190), 2));
    p.setBrush(Qt::NoBrush);
    // Outline only, drawn last with no brush so it edges the glass without covering the water.
    p.drawPath(vase);
    return image;
}

// Landscape picture of 480 by 360: a two-tier cake with berries and lit candles, standing on a
// plate on a table.
QImage cake()
{
    QImage image = canvas(480, 360);
    QPainter p(&image);
    prepare(p);
    verticalGradient(p, QRectF(0, 0, 480, 250), {{0, QColor(255, 236, 240)}, {1, QColor(250, 215, 225)}});
    bokeh(p, QRectF(0, 0, 480, 230), 16, QColor(255, 250, 200), 9);
    table(p, QRectF(0, 250, 480, 110), QColor(205, 160, 120));
    shadow(p, QRectF(90, 290, 300, 50), 90);
    p.setBrush(QColor(245, 245, 250));
    // The plate is drawn before the tiers so the bottom tier stands on it.
    p.drawEllipse(QPointF(240, 305), 150, 30);
    // Draws one tier: a side with a horizontal gradient, a bottom ellipse that rounds the base, a
    // cream top ellipse and a scalloped edge of drips. The ellipses are 0.2 × halfWidth tall, so a
    // 120 half-width gives 24.
    auto tier = [&](qreal cx, qreal top, qreal halfWidth, qreal height, const QColor &sponge, const QColor &cream) {
        QLinearGradient side(cx - halfWidth, 0, cx + halfWidth, 0);
        side.setColorAt(0, sponge.darker(110));
        side.setColorAt(0.4, sponge.lighter(110));
        side.setColorAt(1, sponge.darker(120));
        p.setBrush(side);
        p.drawRect(QRectF(cx - halfWidth, top, halfWidth * 2, height));
        p.drawEllipse(QPointF(cx, top + height), halfWidth, halfWidth * 0.2);
        p.setBrush(cream);
        p.drawEllipse(QPointF(cx, top), halfWidth, halfWidth * 0.2);
        // Nine quadratic segments run along the top edge. Segment i bends down through x = left +
        // (i + 0.5) × slice and ends at the right end of its slice, 4 px below the top. With
        // halfWidth 120 a slice is 26.67 px, and the depths of 18, 26 and 34 px repeat every three
        // drips.
        QPainterPath drips(QPointF(cx - halfWidth, top));
        const int count = 9;
        for (int i = 0; i < count; ++i) {
            const qreal x = cx - halfWidth + (i + 0.5) * halfWidth * 2 / count;
            drips.quadTo(x, top + 18 + (i % 3) * 8, x + halfWidth / count, top + 4);
        }
        // Back to the top right. Filling joins the ends, so the drips and the strip above them
        // become one cream shape.
        drips.lineTo(cx + halfWidth, top);
        p.drawPath(drips);
    };
    // Lower tier first. The upper tier's base at 150 + 62 = 212 rests just above the lower tier's
    // top at 215.
    tier(240, 215, 120, 80, QColor(240, 170, 190), QColor(255, 250, 245));
    tier(240, 150, 80, 62, QColor(250, 200, 210), QColor(255, 250, 245));
    // Seven berries spaced 27 px apart from x 160 along the lower tier's top, alternately 4 px
    // lower, each with a small green cap 8 px above its centre.
    for (int i = 0; i < 7; ++i) {
        const QPointF berry(160 + i * 27, 214 + (i % 2) * 4);
        p.setBrush(QColor(215, 30, 50));
        p.drawEllipse(berry, 8, 9);
        p.setBrush(QColor(60, 150, 60));
        p.drawEllipse(berry + QPointF(0, -8), 5, 2.5);
    }
    // Five candles 20 px apart from x 200, alternate ones 6 px taller. Each reaches down to y 152,
    // just below the upper tier's top at 150.
    for (int i = 0; i < 5; ++i) {
        const qreal x = 200 + i * 20;
        const qreal top = 112 - (i % 2) * 6;
        p.setBrush(i % 2 ? QColor(120, 170, 240) : QColor(250, 220, 90));
        p.drawRoundedRect(QRectF(x - 3.5, top, 7, 150 - top + 2), 2, 2);
        p.setBrush(QColor(255, 255, 255, 170));
        // Pale stripes every 9 px down each candle, starting 6 px below its top.
        for (qreal y = top + 6; y < 150; y += 9)
            p.drawRect(QRectF(x - 3.5, y, 7, 3));
        // Flame glow sits 10 px above the candle top, with a bright core drawn over it.
        glowingDisc(p, QPointF(x, top - 10), 4.5, QColor(255, 190, 60), QColor(255, 220, 120, 150), 3);
        p.setBrush(QColor(255, 250, 210));
        p.drawEllipse(QPointF(x, top - 9), 2, 3);
    }
    return image;
}

// Landscape picture of 480 by 360: an orange cat on a rug in a room with a curtained window.
QImage cat()
{
    QImage image = canvas(480, 360);
    QPainter p(&image);
    prepare(p);
    verticalGradient(p, QRectF(0, 0, 480, 260), {{0, QColor(240, 225, 200)}, {1, QColor(220, 200, 170)}});
    // Window with sky and a curtain.
    p.setBrush(QColor(250, 250, 245));
    // The white frame is drawn first, and the sky is inset 10 px inside it.
    p.drawRect(QRectF(300, 30, 150, 170));
    verticalGradient(p, QRectF(310, 40, 130, 150), {{0, QColor(110, 180, 235)}, {1, QColor(210, 235, 250)}});
    cloud(p, QPointF(370, 90), 0.4, Qt::white);
    p.setBrush(QColor(250, 250, 245));
    // Crossbars through the middle of the sky: the vertical one at x 372 to 378 centres on 375,
    // the middle of 310 to 440, and the horizontal one at y 112 to 118 centres on 115, the middle
    // of 40 to 190.
    p.drawRect(QRectF(372, 40, 6, 150));
    p.drawRect(QRectF(310, 112, 130, 6));
    // A curtain gathered at the window's left edge.
    QPainterPath curtain(QPointF(282, 20));
    curtain.lineTo(322, 20);
    curtain.cubicTo(300, 90, 330, 150, 312, 215);
    curtain.lineTo(286, 215);
    curtain.cubicTo(296, 150, 276, 90, 282, 20);
    QLinearGradient cloth(282, 0, 322, 0);
    cloth.setColorAt(0, QColor(160, 50, 60));
    cloth.setColorAt(0.5, QColor(210, 90, 90));
    cloth.setColorAt(1, QColor(150, 45, 55));
    p.setBrush(cloth);
    p.drawPath(curtain);
    p.setBrush(QColor(120, 80, 50));
    // The curtain rod is drawn after the curtain so it covers the cloth's top edge.
    p.drawRoundedRect(QRectF(270, 14, 190, 7), 3, 3);
    // The floor starts at y 255 and overlaps the last 5 px of the wall gradient, so no gap shows
    // between them.
    verticalGradient(p, QRectF(0, 255, 480, 105), {{0, QColor(160, 110, 80)}, {1, QColor(120, 80, 55)}});
    // Rug.
    p.setBrush(QColor(170, 40, 50));
    // The rug is a red ellipse with a gold ring 20 px inside its edge.
    p.drawEllipse(QPointF(200, 315), 180, 38);
    p.setPen(QPen(QColor(240, 200, 120), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(200, 315), 160, 30);
    p.setPen(Qt::NoPen);
    shadow(p, QRectF(110, 298, 190, 30), 100);
    const QColor fur(235, 140, 50);
    const QColor stripe(190, 95, 30);
    // Tail curling round the front.
    QPainterPath tail(QPointF(270, 300));
    tail.cubicTo(320, 300, 320, 250, 290, 240);
    p.setPen(QPen(fur, 16, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    p.setPen(Qt::NoPen);
    // This gradient is also used for the head, so body and head shade alike.
    QRadialGradient bodyColour(QPointF(190, 230), 110);
    bodyColour.setColorAt(0, fur.lighter(115));
    bodyColour.setColorAt(1, fur.darker(110));
    p.setBrush(bodyColour);
    p.drawEllipse(QPointF(205, 245), 72, 70);
    p.setBrush(QColor(250, 235, 210));
    p.drawEllipse(QPointF(200, 255), 34, 50);
    p.setBrush(fur);
    p.drawEllipse(QPointF(170, 305), 20, 12);
    p.drawEllipse(QPointF(230, 305), 20, 12);
    // Head, ears and face.
    const QPointF head(200, 150);
    // The ears are mirrored in x about the head centre, with smaller pink triangles inside. They
    // are drawn before the head ellipse so it covers their bases.
    fillPolygon(p, {head + QPointF(-55, -15), head + QPointF(-48, -75), head + QPointF(-10, -42)}, fur);
    fillPolygon(p, {head + QPointF(55, -15), head + QPointF(48, -75), head + QPointF(10, -42)}, fur);
    fillPolygon(p, {head + QPointF(-46, -24), head + QPointF(-44, -62), head + QPointF(-20, -40)}, QColor(245, 170, 170));
    fillPolygon(p, {head + QPointF(46, -24), head + QPointF(44, -62), head + QPointF(20, -40)}, QColor(245, 170, 170));
    p.setBrush(bodyColour);
    p.drawEllipse(head, 62, 52);
    p.setBrush(stripe);
    // Three forehead stripes at -14, 0 and +14 px from the centre.
    for (int i = -1; i <= 1; ++i)
        p.drawRoundedRect(QRectF(head.x() + i * 14 - 3, head.y() - 50, 6, 22), 3, 3);
    p.setBrush(QColor(250, 240, 220));
    p.drawEllipse(head + QPointF(0, 22), 30, 20);
    // Both eyes are mirrored 23 px either side: a green iris, a tall slit pupil and a white glint
    // up and to the right.
    for (const int side : {-1, 1}) {
        const QPointF eye = head + QPointF(side * 23, -5);
        p.setBrush(QColor(120, 190, 60));
        p.drawEllipse(eye, 12, 13);
        p.setBrush(QColor(20, 20, 20));
        p.drawEllipse(eye, 3.5, 11);
        p.setBrush(Qt::white);
        p.drawEllipse(eye + QPointF(3, -5), 2.5, 2.5);
    }
    fillPolygon(p, {head + QPointF(-7, 12), head + QPointF(7, 12), head + QPointF(0, 20)}, QColor(230, 120, 130));
    p.setPen(QPen(QColor(90, 60, 50), 1.6));
    p.setBrush(Qt::NoBrush);
    // Each arc starts at 200° and spans 140°, so only the lower part of a small ellipse is drawn,
    // and the two arcs side by side form the mouth.
    p.drawArc(QRectF(head.x() - 12, head.y() + 16, 12, 10), 200 * 16, 140 * 16);
    p.drawArc(QRectF(head.x(), head.y() + 16, 12, 10), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.3));
    // Whiskers fan out: they start 22 px from the centre at heights 22, 27 and 32, and end 75 px
    // out at 12, 24 and 36.
    for (const int side : {-1, 1})
        for (int i = 0; i < 3; ++i)
            p.drawLine(head + QPointF(side * 22, 22 + i * 5), head + QPointF(side * 75, 12 + i * 12));
    p.setPen(Qt::NoPen);
    p.setBrush(stripe);
    // Three body stripes, each 22 px lower and 2 px further right than the last.
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(140 + i * 2, 215 + i * 22, 26, 6), 3, 3);
    return image;
}

// Landscape picture of 480 by 360: a camera facing the viewer under a spotlight, with a layered
// lens.
QImage camera()
{
    QImage image = canvas(480, 360);
    QPainter p(&image);
    prepare(p);
    // Light centre near the lens, fading to dark navy at the edges.
    QRadialGradient spot(QPointF(240, 150), 330);
    spot.setColorAt(0, QColor(90, 120, 160));
    spot.setColorAt(1, QColor(20, 30, 50));
    p.fillRect(image.rect(), spot);
    shadow(p, QRectF(70, 285, 340, 40), 140);
    // Body with the viewfinder hump.
    QLinearGradient metal(0, 90, 0, 300);
    metal.setColorAt(0, QColor(85, 88, 95));
    metal.setColorAt(0.5, QColor(45, 47, 52));
    metal.setColorAt(1, QColor(25, 26, 30));
    p.setBrush(metal);
    // The viewfinder hump (y 72 to 122) comes before the body, which starts at y 105 and covers
    // the hump's lower edge.
    p.drawRoundedRect(QRectF(185, 72, 110, 50), 10, 10);
    p.drawRoundedRect(QRectF(80, 105, 320, 190), 22, 22);
    p.setBrush(QColor(60, 62, 68));
    // The grip band runs from y 160 to 250, with dark 2 px lines every 6 px from 165 up to 243,
    // which makes 14 lines.
    p.drawRoundedRect(QRectF(80, 160, 320, 90), 6, 6);
    for (qreal y = 165; y < 248; y += 6) {
        p.setBrush(QColor(40, 42, 46));
        p.drawRect(QRectF(82, y, 316, 2));
    }
    p.setBrush(QColor(210, 40, 40));
    p.drawRoundedRect(QRectF(320, 90, 40, 18), 6, 6);
    p.setBrush(QColor(210, 215, 225));
    // Flash window with a half-white strip along its top.
    p.drawRoundedRect(QRectF(100, 120, 50, 26), 4, 4);
    p.setBrush(QColor(250, 250, 255, 160));
    p.drawRect(QRectF(104, 124, 42, 8));
    // The lens: rings of metal and glass.
    const QPointF lens(240, 205);
    // Ring radii shrink from 92 to 48. Each is drawn over the last, so every ring shows as a band
    // of its own colour.
    const struct { qreal r; QColor colour; } rings[] = {
        {92, QColor(30, 30, 34)}, {84, QColor(150, 155, 165)}, {74, QColor(35, 36, 40)},
        {60, QColor(20, 22, 30)}, {48, QColor(30, 50, 90)}};
    for (const auto &ring : rings) {
        // The gradient centre is moved up and to the left by 0.3 × radius and reaches 1.4 ×
        // radius, so every ring looks lit from the same corner.
        QRadialGradient g(lens - QPointF(ring.r * 0.3, ring.r * 0.3), ring.r * 1.4);
        g.setColorAt(0, ring.colour.lighter(150));
        g.setColorAt(1, ring.colour);
        p.setBrush(g);
        p.drawEllipse(lens, ring.r, ring.r);
    }
    // The glass (radius 44) fits inside the innermost ring (48), leaving a 4 px dark border.
    QRadialGradient glass(lens, 46);
    glass.setColorAt(0, QColor(120, 60, 160));
    glass.setColorAt(0.6, QColor(30, 60, 120));
    glass.setColorAt(1, QColor(10, 20, 40));
    p.setBrush(glass);
    p.drawEllipse(lens, 44, 44);
    // Two reflections, a large bright one to the upper left and a small faint one to the lower
    // right.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(lens + QPointF(-18, -20), 12, 8);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(lens + QPointF(16, 18), 6, 4);
    // A thin pale circle at radius 78 lies between the 84 and 74 rings, on the dark band.
    p.setPen(QPen(QColor(200, 200, 210), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(lens, 78, 78);
    p.setPen(Qt::NoPen);
    return image;
}

// Portrait picture of 360 by 480: a glass office tower in two-face perspective next to a low wing,
// with clouds, pavement and trees.
QImage office()
{
    QImage image = canvas(360, 480);
    QPainter p(&image);
    prepare(p);
    verticalGradient(p, QRectF(0, 0, 360, 480), {{0, QColor(40, 110, 200)}, {1, QColor(190, 225, 250)}});
    cloud(p, QPointF(70, 80), 0.7, QColor(255, 255, 255, 230));
    cloud(p, QPointF(300, 140), 0.5, QColor(255, 255, 255, 200));
    // Low wing on the right.
    p.setBrush(QColor(200, 205, 215));
    // The low wing is drawn first so the tower covers its left edge. Windows are 14 px squares:
    // five columns from x 240 and seven rows from y 262 to 406.
    p.drawRect(QRectF(230, 250, 120, 190));
    p.setBrush(QColor(90, 130, 170));
    for (qreal y = 262; y < 430; y += 24)
        for (qreal x = 240; x < 340; x += 22)
            p.drawRect(QRectF(x, y, 14, 14));
    // The tower: two faces in perspective with a glass grid.
    QLinearGradient front(80, 0, 200, 0);
    front.setColorAt(0, QColor(60, 120, 180));
    front.setColorAt(1, QColor(120, 180, 230));
    fillPolygon(p, {QPointF(80, 70), QPointF(200, 50), QPointF(200, 440), QPointF(80, 440)}, front);
    QLinearGradient side(200, 0, 250, 0);
    side.setColorAt(0, QColor(40, 80, 130));
    side.setColorAt(1, QColor(30, 60, 100));
    fillPolygon(p, {QPointF(200, 50), QPointF(250, 75), QPointF(250, 440), QPointF(200, 440)}, side);
    p.setPen(QPen(QColor(220, 235, 250, 160), 1.2));
    // Vertical mullions at x 100 to 180. Each starts on the sloping roof line: at x = 80 + 20i the
    // roof is at 70 − i × 20/6.
    for (int i = 1; i < 6; ++i) {
        const qreal x = 80 + i * 20;
        p.drawLine(QPointF(x, 70 - i * 20 / 6.0 * 1), QPointF(x, 440));
    }
    // t goes from 0 at y 70 to 1 at y 440, so the floor lines slope like the roof near the top and
    // flatten towards the ground. At y 90, t ≈ 0.054, so the front line rises about 18.9 px and
    // the side line drops about 3.8 px.
    for (qreal y = 90; y < 440; y += 18) {
        const qreal t = (y - 70) / 370;
        p.drawLine(QPointF(80, y), QPointF(200, y - 20 * (1 - t)));
        p.drawLine(QPointF(200, y - 20 * (1 - t)), QPointF(250, y + 4 * (1 - t)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    // Two pale diagonal bands across the front face serve as reflections.
    fillPolygon(p, {QPointF(110, 440), QPointF(200, 200), QPointF(200, 250), QPointF(130, 440)},
                QColor(255, 255, 255, 55));
    fillPolygon(p, {QPointF(80, 300), QPointF(200, 120), QPointF(200, 140), QPointF(80, 330)}, QColor(255, 255, 255, 40));
    p.setBrush(QColor(50, 60, 75));
    // Dark entrance at the foot of the tower.
    p.drawRect(QRectF(120, 405, 40, 35));
    verticalGradient(p, QRectF(0, 440, 360, 40), {{0, QColor(170, 170, 170)}, {1, QColor(120, 120, 125)}});
    // Four trees along the pavement, two on each side.
    for (const qreal x : {30.0, 60.0, 290.0, 330.0})
        leafyTree(p, QPointF(x, 455), 70, QColor(60, 140, 60));
    return image;
}

// Landscape picture of 480 by 360: a box truck on a road under a sky with one cloud and green
// hills.
QImage truck()
{
    QImage image = canvas(480, 360);
    QPainter p(&image);
    prepare(p);
    verticalGradient(p, QRectF(0, 0, 480, 230), {{0, QColor(100, 180, 240)}, {1, QColor(220, 240, 250)}});
    cloud(p, QPointF(380, 60), 0.8, Qt::white);
    // The hills' ridge line lies between y 170 and 240, and the road painted next covers the part
    // below 230.
    fillPolygon(p, {QPointF(0, 230), QPointF(120, 170), QPointF(260, 220), QPointF(380, 180), QPointF(480, 215),
                    QPointF(480, 240), QPointF(0, 240)},
                QColor(130, 190, 110));
    verticalGradient(p, QRectF(0, 230, 480, 130), {{0, QColor(95, 95, 100)}, {1, QColor(60, 60, 66)}});
    p.setBrush(QColor(250, 250, 250));
    // Lane dashes 40 px long every 70 px from x 10: seven of them, the last at x 430.
    for (qreal x = 10; x < 480; x += 70)
        p.drawRect(QRectF(x, 318, 40, 6));
    p.setBrush(QColor(120, 185, 100));
    // A green verge covers the road's top 8 px.
    p.drawRect(QRectF(0, 230, 480, 8));
    shadow(p, QRectF(40, 285, 400, 30), 120);
    // Cargo box.
    QLinearGradient box(0, 120, 0, 270);
    box.setColorAt(0, QColor(255, 255, 255));
    box.setColorAt(1, QColor(215, 220, 230));
    p.setBrush(box);
    p.drawRoundedRect(QRectF(50, 120, 260, 155), 6, 6);
    p.setBrush(QColor(245, 130, 30));
    // An orange stripe and a blue logo of a triangle and two bars on the side of the cargo box.
    p.drawRect(QRectF(50, 215, 260, 16));
    p.setBrush(QColor(30, 110, 190));
    fillPolygon(p, {QPointF(80, 195), QPointF(130, 150), QPointF(180, 195)}, QColor(30, 110, 190));
    p.drawRect(QRectF(138, 160, 110, 14));
    p.drawRect(QRectF(138, 181, 80, 14));
    // Cab with its window and lights.
    QPainterPath cab(QPointF(318, 275));
    cab.lineTo(318, 150);
    cab.lineTo(385, 150);
    cab.cubicTo(405, 150, 425, 200, 430, 215);
    cab.lineTo(440, 222);
    cab.lineTo(440, 275);
    cab.closeSubpath();
    QLinearGradient paintColour(0, 150, 0, 275);
    paintColour.setColorAt(0, QColor(50, 140, 220));
    paintColour.setColorAt(1, QColor(20, 80, 160));
    p.setBrush(paintColour);
    p.drawPath(cab);
    // The window follows the same curve, set inside the cab outline.
    QPainterPath window(QPointF(335, 165));
    window.lineTo(382, 165);
    window.cubicTo(395, 165, 408, 195, 412, 210);
    window.lineTo(335, 210);
    window.closeSubpath();
    p.setBrush(QColor(200, 230, 250));
    p.drawPath(window);
    p.setBrush(QColor(255, 240, 150));
    p.drawRoundedRect(QRectF(430, 232, 12, 12), 3, 3);
    p.setBrush(QColor(40, 40, 45));
    p.drawRect(QRectF(318, 262, 124, 14));
    // Wheels are drawn after the body, so their tops (y 254) cover the lower edges of the box and
    // the cab.
    wheel(p, QPointF(110, 282), 28);
    wheel(p, QPointF(250, 282), 28);
    wheel(p, QPointF(390, 282), 28);
    // Speed lines behind the truck, each shorter than the one above it: they end at x 38, 32 and
    // 26.
    p.setPen(QPen(QColor(255, 255, 255, 170), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(10, 160 + i * 30), QPointF(38 - i * 6, 160 + i * 30));
    return image;
}

// Landscape picture of 480 by 360: an open laptop showing a chart, on a desk with a plant and a
// notebook.
QImage laptop()
{
    QImage image = canvas(480, 360);
    QPainter p(&image);
    prepare(p);
    verticalGradient(p, QRectF(0, 0, 480, 240), {{0, QColor(235, 240, 245)}, {1, QColor(205, 215, 225)}});
    table(p, QRectF(0, 240, 480, 120), QColor(170, 120, 80));
    shadow(p, QRectF(80, 280, 330, 45), 110);
    // Screen with a chart on it.
    p.setBrush(QColor(35, 38, 45));
    // Bezel, then a white screen inset 12 px at the sides and 11 px at the top, then a 16 px title
    // bar.
    p.drawRoundedRect(QRectF(120, 55, 250, 175), 10, 10);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(132, 66, 226, 150));
    p.setBrush(QColor(40, 110, 190));
    p.drawRect(QRectF(132, 66, 226, 16));
    const QColor bars[] = {QColor(70, 160, 230), QColor(90, 200, 120), QColor(250, 180, 50), QColor(240, 100, 80)};
    // Six bars that cycle through four colours. Heights are 30 + 14i, plus 10 on odd i: 30, 54,
    // 58, 82, 86 and 110, all standing on y 205.
    for (int i = 0; i < 6; ++i) {
        const qreal h = 30 + i * 14 + (i % 2) * 10;
        p.setBrush(bars[i % 4]);
        p.drawRect(QRectF(146 + i * 34, 205 - h, 22, h));
    }
    p.setPen(QPen(QColor(200, 40, 60), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A trend line over the bars, drawn with round joins and caps.
    p.drawPolyline(QPolygonF{QPointF(150, 170), QPointF(190, 155), QPointF(225, 160), QPointF(260, 130),
                             QPointF(300, 118), QPointF(340, 95)});
    p.setPen(Qt::NoPen);
    // Base with the keyboard.
    QLinearGradient alloy(0, 230, 0, 300);
    alloy.setColorAt(0, QColor(220, 222, 228));
    alloy.setColorAt(1, QColor(160, 165, 175));
    // The base is a trapezoid, 266 px wide at the hinge and 370 px at the front edge.
    fillPolygon(p, {QPointF(112, 230), QPointF(378, 230), QPointF(430, 298), QPointF(60, 298)}, alloy);
    p.setBrush(QColor(60, 62, 70));
    // Four rows of 14 keys. Each row spans from its inset to 490 − inset, and the inset shrinks by
    // 9 per row to follow the widening base: row 0 spans 120 to 370, giving 17.86 px per key, and
    // row 3 spans 93 to 397, giving 21.71. Each key is 3 px narrower than its span, which leaves
    // the gaps.
    for (int row = 0; row < 4; ++row) {
        const qreal y = 238 + row * 11;
        const qreal inset = 120 - row * 9;
        for (int key = 0; key < 14; ++key) {
            const qreal span = (490 - 2 * inset) / 14;
            p.drawRoundedRect(QRectF(inset + key * span, y, span - 3, 8), 1.5, 1.5);
        }
    }
    p.setBrush(QColor(190, 195, 205));
    // Touchpad below the keys.
    p.drawRoundedRect(QRectF(210, 284, 70, 10), 3, 3);
    // A plant and a notebook beside it.
    p.setBrush(QColor(200, 110, 70));
    // The pot stands to the right of the screen. Six leaves spread from a point on its rim, their
    // tips spread 16 px apart from x 380 and at heights that repeat every three.
    fillPolygon(p, {QPointF(395, 190), QPointF(445, 190), QPointF(438, 245), QPointF(402, 245)}, QColor(200, 110, 70));
    p.setBrush(QColor(70, 150, 70));
    for (int i = 0; i < 6; ++i)
        p.drawPath(leaf(QPointF(420, 192), QPointF(380 + i * 16, 120 + (i % 3) * 18), 9));
    p.setBrush(QColor(250, 250, 240));
    // The notebook is drawn at the origin after a move and an 8° anticlockwise turn, with ruled
    // lines every 10 px. restore undoes the turn and the pen.
    p.save();
    p.translate(30, 300);
    p.rotate(-8);
    p.drawRect(QRectF(0, 0, 80, 50));
    p.setPen(QPen(QColor(150, 180, 220), 1));
    for (int i = 1; i < 5; ++i)
        p.drawLine(QPointF(6, i * 10), QPointF(74, i * 10));
    p.restore();
    return image;
}

}  // namespace pictures
