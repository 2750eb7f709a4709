/*
 * Paints the landscape, family and banner pictures with the paint helpers, each on a canvas of
 * fixed size: 480 by 360 for the scenes and 600 by 150 for the banners. Each function paints back
 * to front, sky or ground first, then hills, objects and figures, so later shapes cover earlier
 * ones. Random details come from QRandomGenerator with a fixed seed, so every run gives the same
 * pixels. person and hills are drawing steps shared by the scenes, and banner gives the three
 * banners their diagonal ground.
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

// A figure of the family picture: head, body in `clothes`, arms and legs.
void person(QPainter &p, QPointF feet, qreal h, const QColor &clothes, const QColor &hair, bool dress)
{
    const QColor skin(241, 194, 160);
    const qreal headR = h * 0.1;
    // h is the whole height: the head's centre sits headR below feet.y - h, so the top of the head
    // is exactly h above the feet.
    const QPointF head(feet.x(), feet.y() - h + headR);
    // Legs: trousers, or bare legs under a dress; then shoes.
    p.setPen(dress ? QPen(skin.darker(108), h * 0.05, Qt::SolidLine, Qt::RoundCap)
                   : QPen(QColor(50, 55, 80), h * 0.08, Qt::SolidLine, Qt::RoundCap));
    // Legs run from 0.4 h above the feet down to 0.02 h, splayed slightly outward; the pen set
    // just above decides between trousers and bare legs.
    p.drawLine(QPointF(feet.x() - h * 0.07, feet.y() - h * 0.4), QPointF(feet.x() - h * 0.08, feet.y() - h * 0.02));
    p.drawLine(QPointF(feet.x() + h * 0.07, feet.y() - h * 0.4), QPointF(feet.x() + h * 0.08, feet.y() - h * 0.02));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 45, 35));
    p.drawEllipse(QPointF(feet.x() - h * 0.1, feet.y()), h * 0.06, h * 0.03);
    p.drawEllipse(QPointF(feet.x() + h * 0.1, feet.y()), h * 0.06, h * 0.03);
    // Arms go from the shoulders, 0.72 h up and 0.14 h out, down to hands 0.45 h up and 0.26 h
    // out; arms and legs are drawn before the body so the body covers their upper ends.
    p.setPen(QPen(skin.darker(108), h * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(feet.x() - h * 0.14, feet.y() - h * 0.72), QPointF(feet.x() - h * 0.26, feet.y() - h * 0.45));
    p.drawLine(QPointF(feet.x() + h * 0.14, feet.y() - h * 0.72), QPointF(feet.x() + h * 0.26, feet.y() - h * 0.45));
    p.setPen(Qt::NoPen);
    QPainterPath body;
    const qreal top = feet.y() - h * 0.78;
    // A dress ends lower (0.3 h above the feet instead of 0.4 h) and flares wider (0.2 h instead
    // of 0.14 h to each side).
    const qreal bottom = feet.y() - (dress ? h * 0.3 : h * 0.4);
    const qreal spread = dress ? h * 0.2 : h * 0.14;
    body.moveTo(feet.x() - h * 0.13, top);
    body.lineTo(feet.x() + h * 0.13, top);
    body.lineTo(feet.x() + spread, bottom);
    body.lineTo(feet.x() - spread, bottom);
    body.closeSubpath();
    // The clothing gradient runs across the body's widest span, lighter on the left.
    QLinearGradient g(feet.x() - spread, 0, feet.x() + spread, 0);
    g.setColorAt(0, clothes.lighter(115));
    g.setColorAt(1, clothes.darker(115));
    p.setBrush(g);
    p.drawPath(body);
    p.setBrush(skin);
    p.drawEllipse(head, headR, headR);
    p.setBrush(hair);
    // Angles are in sixteenths of a degree: 0 to 180 * 16 keeps the upper half of the ellipse, a
    // cap over the head whose flat edge lies 0.15 headR above the head's centre.
    p.drawChord(QRectF(head.x() - headR * 1.05, head.y() - headR * 1.1, headR * 2.1, headR * 1.9), 0, 180 * 16);
    p.setBrush(QColor(60, 40, 30));
    p.drawEllipse(head + QPointF(-headR * 0.35, headR * 0.1), headR * 0.1, headR * 0.12);
    p.drawEllipse(head + QPointF(headR * 0.35, headR * 0.1), headR * 0.1, headR * 0.12);
    p.setPen(QPen(QColor(190, 80, 70), headR * 0.12, Qt::SolidLine, Qt::RoundCap));
    // The arc starts at 200 degrees and spans 140, the lower part of its ellipse, so it curves
    // upward at both ends as a smile.
    p.drawArc(QRectF(head.x() - headR * 0.4, head.y() + headR * 0.1, headR * 0.8, headR * 0.5), 200 * 16, 140 * 16);
    // The pen goes back to NoPen so the caller's later fills get no outline.
    p.setPen(Qt::NoPen);
}

void hills(QPainter &p, qreal width, qreal baseY, const QColor &near, const QColor &far)
{
    // Each hill's top edge is a curve around baseY; the path then drops to baseY + 400, far below
    // the 360 pixel canvases here, so the hill fills everything beneath its edge.
    QPainterPath back(QPointF(0, baseY - 30));
    back.cubicTo(width * 0.25, baseY - 80, width * 0.5, baseY - 10, width * 0.7, baseY - 50);
    back.cubicTo(width * 0.85, baseY - 75, width * 0.95, baseY - 40, width, baseY - 45);
    back.lineTo(width, baseY + 400);
    back.lineTo(0, baseY + 400);
    p.setBrush(far);
    p.drawPath(back);
    // The near hill is drawn second so it covers the far one.
    QPainterPath front(QPointF(0, baseY + 10));
    front.cubicTo(width * 0.3, baseY - 30, width * 0.6, baseY + 30, width, baseY - 5);
    front.lineTo(width, baseY + 400);
    front.lineTo(0, baseY + 400);
    // Its gradient is anchored in canvas coordinates from baseY - 20 to baseY + 200 and darkens
    // downward.
    QLinearGradient g(0, baseY - 20, 0, baseY + 200);
    g.setColorAt(0, near.lighter(115));
    g.setColorAt(1, near.darker(120));
    p.setBrush(g);
    p.drawPath(front);
}

}  // namespace

QImage sunset()
{
    QImage image = canvas(480, 360);
    QPainter p(&image);
    prepare(p);
    // The sky and the water meet at y = 225.
    const qreal horizon = 225;
    verticalGradient(p, QRectF(0, 0, 480, horizon),
                     {{0, QColor(43, 16, 85)}, {0.45, QColor(175, 60, 110)}, {0.8, QColor(255, 126, 64)},
                      {1, QColor(255, 205, 110)}});
    // Each tuple is a streak's centre x, its top y and its width w: a full-width bar and, 7 pixels
    // above it, a shorter one 0.6 w long that starts w / 3 left of x.
    for (const auto &[x, y, w] : {std::tuple{80.0, 120.0, 150.0}, {330.0, 95.0, 180.0}, {250.0, 160.0, 120.0}}) {
        p.setBrush(QColor(255, 170, 150, 90));
        p.drawRoundedRect(QRectF(x - w / 2, y, w, 10), 5, 5);
        p.drawRoundedRect(QRectF(x - w / 3, y - 7, w * 0.6, 9), 4, 4);
    }
    p.save();
    // The clip keeps the sun in the sky: its centre is 6 pixels below the horizon, so only its
    // upper part shows, and glow 3 gives a halo of radius 126.
    p.setClipRect(QRectF(0, 0, 480, horizon));
    glowingDisc(p, QPointF(250, horizon + 6), 42, QColor(255, 224, 120), QColor(255, 200, 90, 170), 3);
    p.restore();
    verticalGradient(p, QRectF(0, horizon, 480, 360 - horizon),
                     {{0, QColor(70, 50, 110)}, {0.3, QColor(30, 40, 100)}, {1, QColor(10, 16, 48)}});
    // The sun's path on the water: short bright strokes, narrower and dimmer further down.
    for (int row = 0; row < 24; ++row) {
        // Rows step 5.5 pixels from 229 to 355.5. Half-widths shrink by 1.6 per row with a wobble
        // of (row % 3) * 8, and odd rows are inset 10 pixels on each side: row 0 is 60, row 23 is
        // 60 - 36.8 + 16 = 39.2. Alpha falls from 220 to 59.
        const qreal y = horizon + 4 + row * 5.5;
        const qreal half = 60 - row * 1.6 + (row % 3) * 8;
        p.setBrush(QColor(255, 200 - row * 3, 110, 220 - row * 7));
        p.drawRoundedRect(QRectF(250 - half + (row % 2) * 10, y, half * 2 - (row % 2) * 20, 2.5), 1, 1);
    }
    // A sailing boat against the light.
    const QColor dark(25, 18, 40);
    // Hull first, then a larger sail to the right and a smaller one to the left, with a gap of
    // four pixels between them.
    fillPolygon(p, {QPointF(82, 212), QPointF(148, 212), QPointF(138, 224), QPointF(92, 224)}, dark);
    fillPolygon(p, {QPointF(114, 208), QPointF(114, 128), QPointF(146, 206)}, dark);
    fillPolygon(p, {QPointF(110, 208), QPointF(110, 140), QPointF(88, 206)}, dark);
    p.setPen(QPen(dark, 2.2, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF &bird : {QPointF(330, 70), QPointF(352, 82), QPointF(312, 88)}) {
        // Each bird is two upper half-arcs, 8 pixels wide, side by side.
        p.drawArc(QRectF(bird.x() - 8, bird.y(), 8, 6), 0, 180 * 16);
        p.drawArc(QRectF(bird.x(), bird.y(), 8, 6), 0, 180 * 16);
    }
    return image;
}

QImage mountains()
{
    QImage image = canvas(480, 360);
    QPainter p(&image);
    prepare(p);
    verticalGradient(p, QRectF(0, 0, 480, 240), {{0, QColor(70, 140, 215)}, {1, QColor(200, 228, 245)}});
    glowingDisc(p, QPointF(390, 60), 22, QColor(255, 250, 220), QColor(255, 255, 220, 120));
    cloud(p, QPointF(110, 60), 0.8, QColor(255, 255, 255, 230));
    cloud(p, QPointF(300, 95), 0.55, QColor(255, 255, 255, 200));
    const qreal shore = 245;
    // Draws the whole range. Mirrored, it maps y to 2 * shore - y, reflecting the range about the
    // shore line onto the water at 45 % opacity; the peaks then fall below the canvas, e.g. the
    // one at y 70 lands at 420.
    auto range = [&](bool mirrored) {
        p.save();
        if (mirrored) {
            p.translate(0, shore * 2);
            p.scale(1, -1);
            p.setOpacity(0.45);
        }
        fillPolygon(p, {QPointF(-10, shore), QPointF(60, 150), QPointF(120, 185), QPointF(200, 110),
                        QPointF(270, 170), QPointF(340, 125), QPointF(420, 180), QPointF(490, 140),
                        QPointF(490, shore)},
                    QColor(120, 140, 170));
        // The gradient is set in the range's own coordinates, so the reflection is shaded
        // mirror-wise too.
        QLinearGradient rock(0, 70, 0, shore);
        rock.setColorAt(0, QColor(95, 105, 125));
        rock.setColorAt(1, QColor(60, 80, 90));
        fillPolygon(p, {QPointF(40, shore), QPointF(150, 95), QPointF(205, 140), QPointF(255, 70),
                        QPointF(360, 180), QPointF(400, 160), QPointF(470, shore)},
                    rock);
        const QColor snow(250, 252, 255);
        fillPolygon(p, {QPointF(150, 95), QPointF(128, 122), QPointF(142, 118), QPointF(155, 128),
                        QPointF(170, 112), QPointF(182, 120)},
                    snow);
        fillPolygon(p, {QPointF(255, 70), QPointF(224, 106), QPointF(240, 100), QPointF(252, 114),
                        QPointF(266, 98), QPointF(282, 110), QPointF(292, 104)},
                    snow);
        p.restore();
    };
    // Order matters: the range, then the water over everything below the shore, then the
    // reflection on top of the water.
    range(false);
    verticalGradient(p, QRectF(0, shore, 480, 115), {{0, QColor(90, 150, 190)}, {1, QColor(30, 80, 120)}});
    range(true);
    p.setBrush(QColor(255, 255, 255, 70));
    // Nine thin faint streaks as ripples; i % 4 and i % 3 vary their depth and length.
    for (int i = 0; i < 9; ++i)
        p.drawRect(QRectF(40 + i * 47, shore + 14 + (i % 4) * 22, 30 + (i % 3) * 10, 1.5));
    // Shores with pines on both sides.
    fillPolygon(p, {QPointF(0, 235), QPointF(120, 250), QPointF(160, 360), QPointF(0, 360)}, QColor(58, 96, 52));
    fillPolygon(p, {QPointF(480, 240), QPointF(380, 262), QPointF(330, 360), QPointF(480, 360)}, QColor(52, 90, 48));
    // Each tuple is a pine's foot x, foot y and height.
    for (const auto &[x, y, h] : {std::tuple{20.0, 300.0, 90.0}, {55.0, 285.0, 70.0}, {95.0, 320.0, 100.0},
                                  {400.0, 300.0, 85.0}, {440.0, 330.0, 105.0}, {360.0, 340.0, 80.0}})
        pine(p, QPointF(x, y), h, QColor(28, 72, 42));
    return image;
}

QImage city()
{
    QImage image = canvas(480, 360);
    QPainter p(&image);
    prepare(p);
    verticalGradient(p, QRectF(0, 0, 480, 360),
                     {{0, QColor(14, 20, 60)}, {0.55, QColor(80, 50, 120)}, {0.85, QColor(240, 120, 90)},
                      {1, QColor(255, 190, 120)}});
    // One generator with seed 7 feeds the stars and then both skylines in order, so adding a star
    // or a building shifts every random value after it.
    QRandomGenerator random(7);
    p.setBrush(QColor(255, 255, 255, 180));
    for (int i = 0; i < 40; ++i)
        p.drawEllipse(QPointF(random.bounded(480), random.bounded(140)), 0.9, 0.9);
    glowingDisc(p, QPointF(90, 60), 16, QColor(250, 245, 220), QColor(250, 245, 220, 60));
    auto skyline = [&](int count, qreal base, qreal minH, qreal maxH, const QColor &wall, qreal windowChance) {
        // Starting at -10 lets the first building run past the left edge; a row stops after count
        // buildings or once it passes the right edge.
        qreal x = -10;
        for (int i = 0; i < count && x < 480; ++i) {
            // Widths are 28 to 63 and heights minH to maxH - 1, since bounded(n) returns 0 to n -
            // 1.
            const qreal w = 28 + random.bounded(36);
            const qreal h = minH + random.bounded(int(maxH - minH));
            QLinearGradient g(x, 0, x + w, 0);
            g.setColorAt(0, wall.lighter(120));
            g.setColorAt(1, wall);
            p.setBrush(g);
            p.drawRect(QRectF(x, base - h, w, h));
            // Buildings 1, 5, 9 and so on get a mast 4 wide and 24 tall, centred on the roof.
            if (i % 4 == 1)
                fillPolygon(p, {QPointF(x + w / 2 - 2, base - h - 24), QPointF(x + w / 2 + 2, base - h - 24),
                                QPointF(x + w / 2 + 2, base - h), QPointF(x + w / 2 - 2, base - h)},
                            wall);
            // Windows sit on a grid of 9 by 11 pixels inside the walls, and each is lit with
            // probability windowChance.
            for (qreal wy = base - h + 8; wy < base - 8; wy += 11)
                for (qreal wx = x + 5; wx < x + w - 7; wx += 9)
                    if (random.generateDouble() < windowChance) {
                        p.setBrush(QColor(255, 220 + random.bounded(30), 120 + random.bounded(60)));
                        p.drawRect(QRectF(wx, wy, 4, 6));
                    }
            x += w + random.bounded(6);
        }
    };
    // The back row is taller and stands on base 310 with fewer lit windows; the front row stands
    // on 330 with more lit windows and covers the back row's lower part.
    skyline(20, 310, 80, 200, QColor(50, 45, 90), 0.25);
    skyline(20, 330, 50, 150, QColor(28, 26, 52), 0.45);
    verticalGradient(p, QRectF(0, 330, 480, 30), {{0, QColor(20, 20, 36)}, {1, QColor(8, 8, 16)}});
    // Twelve street lights 40 pixels apart, each a small disc with a halo 4 times its radius.
    for (int i = 0; i < 12; ++i)
        glowingDisc(p, QPointF(20 + i * 40, 338), 2, QColor(255, 230, 150), QColor(255, 200, 120, 120), 4);
    return image;
}

QImage house()
{
    QImage image = canvas(480, 360);
    QPainter p(&image);
    prepare(p);
    verticalGradient(p, QRectF(0, 0, 480, 260), {{0, QColor(90, 170, 235)}, {1, QColor(215, 238, 250)}});
    glowingDisc(p, QPointF(420, 55), 26, QColor(255, 214, 70), QColor(255, 230, 120, 140));
    cloud(p, QPointF(90, 55), 0.75, Qt::white);
    cloud(p, QPointF(270, 40), 0.5, QColor(255, 255, 255, 220));
    hills(p, 480, 250, QColor(100, 175, 80), QColor(140, 190, 120));
    leafyTree(p, QPointF(60, 280), 150, QColor(70, 150, 60));
    leafyTree(p, QPointF(420, 270), 130, QColor(80, 160, 70));
    // The house.
    QLinearGradient wall(150, 0, 330, 0);
    wall.setColorAt(0, QColor(255, 240, 205));
    wall.setColorAt(1, QColor(235, 210, 170));
    p.setBrush(wall);
    // The walls stand from y 170 to 285; the chimney is drawn next and the roof after it, so the
    // roof covers the chimney's foot.
    p.drawRect(QRectF(160, 170, 170, 115));
    p.setBrush(QColor(150, 70, 55));
    p.drawRect(QRectF(280, 105, 22, 50));
    fillPolygon(p, {QPointF(140, 175), QPointF(245, 95), QPointF(350, 175)}, QColor(196, 60, 45));
    // A thin strip along the roof's left slope in a darker shade marks its edge.
    fillPolygon(p, {QPointF(140, 175), QPointF(245, 95), QPointF(250, 101), QPointF(152, 178)},
                QColor(160, 40, 35));
    p.setBrush(QColor(220, 220, 230, 150));
    // Three puffs above the chimney, each higher, further right and larger than the last.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(292 + i * 10, 92 - i * 16), 8 + i * 3, 6 + i * 2);
    p.setBrush(QColor(120, 75, 45));
    p.drawRoundedRect(QRectF(228, 215, 36, 70), 4, 4);
    p.setBrush(QColor(240, 200, 80));
    p.drawEllipse(QPointF(256, 252), 2.5, 2.5);
    // Two windows at x 178 and 282: a frame 3 pixels larger on every side, the glass, then two
    // crossbars that split it into four panes.
    for (const qreal x : {178.0, 282.0}) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(x - 3, 197, 38, 40));
        QLinearGradient glass(x, 200, x + 32, 234);
        glass.setColorAt(0, QColor(170, 215, 245));
        glass.setColorAt(1, QColor(90, 150, 210));
        p.setBrush(glass);
        p.drawRect(QRectF(x, 200, 32, 34));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(x + 15, 200, 2, 34));
        p.drawRect(QRectF(x, 216, 32, 2));
    }
    p.setBrush(QColor(200, 190, 170));
    // Five stones lead down from the door, each lower, further left and wider than the last.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(246 - i * 4, 295 + i * 14), 14 + i * 2, 5 + i);
    // Fence and flowers.
    for (qreal x = 0; x < 480; x += 16) {
        // Pickets at x 208 to 272 are skipped, leaving an opening for the path; the rails below
        // leave the same gap from 205 to 285.
        if (x > 205 && x < 285)
            continue;
        fillPolygon(p, {QPointF(x, 345), QPointF(x, 305), QPointF(x + 5, 298), QPointF(x + 10, 305),
                        QPointF(x + 10, 345)},
                    QColor(250, 250, 245));
    }
    p.setBrush(QColor(240, 240, 235));
    p.drawRect(QRectF(0, 312, 205, 5));
    p.drawRect(QRectF(285, 312, 195, 5));
    const QColor blossoms[] = {QColor(230, 60, 90), QColor(250, 200, 40), QColor(170, 90, 210), QColor(250, 130, 40)};
    // 22 daisies 22 pixels apart along the bottom, their colours cycling through the four blossoms
    // and their height through three steps.
    for (int i = 0; i < 22; ++i)
        daisy(p, QPointF(8 + i * 22, 350 - (i % 3) * 4), 6, blossoms[i % 4], QColor(255, 230, 120), 8);
    return image;
}

QImage family()
{
    QImage image = canvas(480, 360);
    QPainter p(&image);
    prepare(p);
    verticalGradient(p, QRectF(0, 0, 480, 260), {{0, QColor(120, 190, 240)}, {1, QColor(225, 242, 252)}});
    glowingDisc(p, QPointF(70, 60), 28, QColor(255, 210, 60), QColor(255, 230, 120, 150));
    cloud(p, QPointF(330, 60), 0.8, Qt::white);
    cloud(p, QPointF(200, 95), 0.45, QColor(255, 255, 255, 210));
    hills(p, 480, 230, QColor(120, 190, 80), QColor(160, 205, 130));
    const QColor blossoms[] = {QColor(255, 255, 255), QColor(250, 210, 60), QColor(240, 110, 150)};
    // Seed 11 fixes the 40 flowers: x from 0 to 479, y from 265 to 354 and radius 3 to 5.
    QRandomGenerator random(11);
    for (int i = 0; i < 40; ++i)
        daisy(p, QPointF(random.bounded(480), 265 + random.bounded(90)), 3 + random.bounded(3), blossoms[i % 3],
              QColor(250, 200, 60), 8);
    // One shadow under the whole group.
    shadow(p, QRectF(110, 318, 270, 26), 60);
    // Hands held between neighbours.
    p.setPen(QPen(QColor(230, 180, 145), 6, Qt::SolidLine, Qt::RoundCap));
    // The hands are drawn before the figures, so each figure's body and arms cover the line ends.
    p.drawLine(QPointF(163, 255), QPointF(198, 270));
    p.drawLine(QPointF(234, 270), QPointF(262, 270));
    p.drawLine(QPointF(298, 270), QPointF(328, 255));
    p.setPen(Qt::NoPen);
    // All feet stand at y 330; heights are 170 and 158 at the ends and 105 and 95 between them,
    // and the last two wear dresses.
    person(p, QPointF(140, 330), 170, QColor(50, 110, 190), QColor(70, 45, 30), false);
    person(p, QPointF(216, 330), 105, QColor(240, 160, 40), QColor(120, 70, 30), false);
    person(p, QPointF(280, 330), 95, QColor(230, 80, 130), QColor(200, 140, 60), true);
    person(p, QPointF(350, 330), 158, QColor(200, 60, 70), QColor(150, 80, 40), true);
    return image;
}

namespace {

QImage banner(const QColor &from, const QColor &to)
{
    // A 600 by 150 canvas with a diagonal gradient from the top left corner to the bottom right
    // one; callers paint on top with their own prepared painter.
    QImage image = canvas(600, 150);
    QPainter p(&image);
    QLinearGradient g(0, 0, 600, 150);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(image.rect(), g);
    return image;
}

}  // namespace

QImage bannerSea()
{
    QImage image = banner(QColor(10, 60, 140), QColor(40, 170, 220));
    QPainter p(&image);
    prepare(p);
    for (int layer = 0; layer < 4; ++layer) {
        // Starting and ending on the bottom edge closes each wave as a filled band down to the
        // bottom.
        QPainterPath wave(QPointF(0, 150));
        // Layers lie 18 pixels apart from base 80. Each edge is a sine of amplitude 10 and period
        // about 283 pixels (2 pi * 45), shifted 70 pixels per layer, and later layers are more
        // opaque, so the lower waves look brighter.
        const qreal base = 80 + layer * 18;
        for (int x = 0; x <= 600; x += 10)
            wave.lineTo(x, base + 10 * qSin((x + layer * 70) / 45.0));
        wave.lineTo(600, 150);
        p.setBrush(QColor(255, 255, 255, 30 + layer * 12));
        p.drawPath(wave);
    }
    QRandomGenerator random(3);
    // 26 bubbles from seed 3, with radius 3 to 16, in the upper 110 pixels, outlined and faintly
    // filled.
    for (int i = 0; i < 26; ++i) {
        const qreal r = 3 + random.bounded(14);
        p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
        p.setBrush(QColor(255, 255, 255, 35));
        p.drawEllipse(QPointF(random.bounded(600), random.bounded(110)), r, r);
    }
    return image;
}

QImage bannerSun()
{
    QImage image = banner(QColor(255, 120, 30), QColor(255, 210, 80));
    QPainter p(&image);
    prepare(p);
    // The rays spread from a point on the bottom edge.
    const QPointF origin(80, 150);
    p.setBrush(QColor(255, 255, 255, 40));
    for (int i = 0; i < 14; ++i) {
        p.save();
        p.translate(origin);
        // Rotations from -180 to -11 degrees in steps of 13 fan the 14 wedges over the upper half;
        // each wedge is 700 long and 60 wide at its end, which reaches past the banner's edges.
        p.rotate(-180 + i * 13);
        fillPolygon(p, {QPointF(0, 0), QPointF(700, -30), QPointF(700, 30)}, QColor(255, 255, 255, 38));
        p.restore();
    }
    // The sun sits on the bottom edge, so only its upper half shows.
    glowingDisc(p, origin, 55, QColor(255, 240, 150), QColor(255, 250, 200, 160), 2);
    p.setBrush(QColor(255, 255, 255, 50));
    p.drawEllipse(QPointF(520, 30), 60, 60);
    p.drawEllipse(QPointF(580, 120), 35, 35);
    return image;
}

QImage bannerGreen()
{
    QImage image = banner(QColor(30, 120, 60), QColor(150, 210, 90));
    QPainter p(&image);
    prepare(p);
    QRandomGenerator random(5);
    for (int i = 0; i < 14; ++i) {
        // Seed 5 gives 14 circles of radius 10 to 49 and alpha 22 to 51.
        const qreal r = 10 + random.bounded(40);
        p.setBrush(QColor(255, 255, 255, 22 + random.bounded(30)));
        p.drawEllipse(QPointF(random.bounded(600), random.bounded(150)), r, r);
    }
    for (int i = 0; i < 9; ++i) {
        const QPointF base(380 + i * 26, 150);
        // Bases step 26 pixels along the bottom from x 380; i % 3 leans the tip 30, 10 or -10
        // pixels sideways and i % 4 sets its height from y 40 to 94.
        const QPointF tip(base.x() + 30 - (i % 3) * 20, 40 + (i % 4) * 18);
        p.setBrush(QColor(200, 240, 130, 150));
        p.drawPath(leaf(base, tip, 16));
        p.setPen(QPen(QColor(40, 110, 40, 120), 1.2));
        // A midrib from base to tip; the pen is cleared again so the next leaf has no outline.
        p.drawLine(base, tip);
        p.setPen(Qt::NoPen);
    }
    return image;
}

}  // namespace pictures
