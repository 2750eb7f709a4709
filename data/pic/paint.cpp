/*
 * Drawing helpers for the template pictures: canvas and prepare set up the image and painter, and
 * each other helper paints one shape or fill onto the caller's QPainter. The helpers set the
 * painter's brush and leave it set; shadow and daisy change the transform and wrap that in save
 * and restore, so the caller's coordinates survive. Sizes follow a radius, height or scale
 * argument, so one helper serves many positions and sizes.
 */
#include "paint.h"

#include <QLineF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace paint {

QImage canvas(int width, int height)
{
    // RGB32 has no alpha, so the white fill is the ground wherever later drawing leaves a gap.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // With no pen, shapes are filled by the brush alone; code that strokes lines sets a pen and
    // puts NoPen back afterwards.
    p.setPen(Qt::NoPen);
}

void verticalGradient(QPainter &p, const QRectF &rect, std::initializer_list<std::pair<qreal, QColor>> stops)
{
    // The gradient runs from the rect's top to its bottom, so stop positions are fractions of the
    // rect's height and each row has a single colour.
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    for (const auto &[at, colour] : stops)
        g.setColorAt(at, colour);
    p.fillRect(rect, g);
}

void glowingDisc(QPainter &p, QPointF centre, qreal radius, const QColor &core, const QColor &glowColour, qreal glow)
{
    QRadialGradient halo(centre, radius * glow);
    QColor clear = glowColour;
    clear.setAlpha(0);
    halo.setColorAt(0, glowColour);
    halo.setColorAt(1, clear);
    p.setBrush(halo);
    p.drawEllipse(centre, radius * glow, radius * glow);
    // The halo is drawn first so the disc covers its middle; with the default glow 2.5, a radius
    // of 22 gets a halo of radius 55. The disc's gradient centre sits a third of the radius up and
    // left and reaches 1.3 radii, giving a lighter spot toward the upper left.
    QRadialGradient disc(centre - QPointF(radius / 3, radius / 3), radius * 1.3);
    disc.setColorAt(0, core.lighter(125));
    disc.setColorAt(1, core);
    p.setBrush(disc);
    p.drawEllipse(centre, radius, radius);
}

void cloud(QPainter &p, QPointF c, qreal s, const QColor &colour)
{
    QPainterPath path;
    path.addEllipse(c + QPointF(-38, 4) * s, 30 * s, 18 * s);
    path.addEllipse(c + QPointF(-8, -8) * s, 32 * s, 26 * s);
    path.addEllipse(c + QPointF(26, -2) * s, 28 * s, 21 * s);
    path.addEllipse(c + QPointF(50, 8) * s, 22 * s, 14 * s);
    path.addRoundedRect(QRectF(c + QPointF(-60, 2) * s, QSizeF(128, 20) * s), 10 * s, 10 * s);
    // Winding fill counts the areas where the ellipses and the bar overlap as inside; the default
    // odd-even rule would cut holes where two of them cross.
    path.setFillRule(Qt::WindingFill);
    // The gradient spans from 34 scale units above the centre to 22 below it, darkening toward the
    // cloud's bottom.
    QLinearGradient g(c + QPointF(0, -34) * s, c + QPointF(0, 22) * s);
    g.setColorAt(0, colour);
    g.setColorAt(1, colour.darker(112));
    p.setBrush(g);
    p.drawPath(path.simplified());
}

void shadow(QPainter &p, const QRectF &rect, int alpha)
{
    QRadialGradient g(rect.center(), rect.width() / 2);
    g.setColorAt(0, QColor(0, 0, 0, alpha));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    // Scaling about the rect's centre squashes a circle of half the rect's width into the rect:
    // for 270 by 26 the factor is 26/270, so radius 135 becomes an ellipse of 135 by 13 around the
    // same centre.
    p.translate(rect.center());
    p.scale(1, rect.height() / rect.width());
    p.translate(-rect.center());
    p.setBrush(g);
    p.drawEllipse(rect.center(), rect.width() / 2, rect.width() / 2);
    p.restore();
}

void fillPolygon(QPainter &p, std::initializer_list<QPointF> points, const QBrush &brush)
{
    QPolygonF polygon;
    for (const QPointF &point : points)
        polygon << point;
    p.setBrush(brush);
    p.drawPolygon(polygon);
}

void pine(QPainter &p, QPointF foot, qreal h, const QColor &colour)
{
    p.setBrush(QColor(92, 64, 40));
    p.drawRect(QRectF(foot.x() - h * 0.04, foot.y() - h * 0.15, h * 0.08, h * 0.15));
    // Tier bottoms rise by 0.25 h and half-widths shrink by 0.08 h: tier 0 sits 0.1 h above the
    // foot, 0.32 h to each side, and tier 2 sits at 0.6 h with 0.16 h. Each apex is 0.45 h above
    // its base, so the tip is 1.05 h above the foot. Odd tiers are lighter.
    for (int tier = 0; tier < 3; ++tier) {
        const qreal bottom = foot.y() - h * (0.1 + 0.25 * tier);
        const qreal half = h * (0.32 - 0.08 * tier);
        fillPolygon(p, {QPointF(foot.x() - half, bottom), QPointF(foot.x() + half, bottom),
                        QPointF(foot.x(), bottom - h * 0.45)},
                    tier % 2 ? colour.lighter(112) : colour);
    }
}

void leafyTree(QPainter &p, QPointF foot, qreal h, const QColor &crown)
{
    p.setBrush(QColor(110, 74, 44));
    p.drawRect(QRectF(foot.x() - h * 0.05, foot.y() - h * 0.45, h * 0.1, h * 0.45));
    // The crown centre is 0.68 h above the foot, so the main ellipse (vertical radius 0.28 h)
    // reaches down to 0.40 h, over the trunk top at 0.45 h, and up to 0.96 h.
    const QPointF c(foot.x(), foot.y() - h * 0.68);
    QRadialGradient g(c - QPointF(h * 0.12, h * 0.12), h * 0.45);
    g.setColorAt(0, crown.lighter(130));
    g.setColorAt(1, crown.darker(120));
    p.setBrush(g);
    QPainterPath path;
    path.addEllipse(c, h * 0.3, h * 0.28);
    path.addEllipse(c + QPointF(-h * 0.2, h * 0.08), h * 0.18, h * 0.16);
    path.addEllipse(c + QPointF(h * 0.2, h * 0.06), h * 0.19, h * 0.17);
    path.setFillRule(Qt::WindingFill);
    p.drawPath(path.simplified());
}

void daisy(QPainter &p, QPointF c, qreal r, const QColor &petal, const QColor &heart, int petals)
{
    p.save();
    p.translate(c);
    p.setBrush(petal);
    // Each petal lies along the x axis from 0.15 r to r. Rotating by 360 / petals after each one
    // spreads them evenly, e.g. 45 degrees for 8, and restore undoes all the rotations.
    for (int i = 0; i < petals; ++i) {
        p.drawEllipse(QRectF(r * 0.15, -r * 0.18, r * 0.85, r * 0.36));
        p.rotate(360.0 / petals);
    }
    QRadialGradient g(QPointF(-r * 0.1, -r * 0.1), r * 0.35);
    g.setColorAt(0, heart.lighter(130));
    g.setColorAt(1, heart.darker(115));
    p.setBrush(g);
    // The heart, of radius 0.3 r, covers the inner petal ends at 0.15 r.
    p.drawEllipse(QPointF(0, 0), r * 0.3, r * 0.3);
    p.restore();
}

QPainterPath leaf(QPointF base, QPointF tip, qreal width)
{
    const QLineF axis(base, tip);
    // The normal is the axis turned a quarter turn and scaled to width, so base and tip must
    // differ. A quadratic curve reaches halfway to its control point, so each side bulges width /
    // 2 and the leaf is width across at its middle.
    const QPointF normal = QPointF(-axis.dy(), axis.dx()) / axis.length() * width;
    const QPointF mid = (base + tip) / 2;
    QPainterPath path(base);
    path.quadTo(mid + normal, tip);
    path.quadTo(mid - normal, base);
    return path;
}

}  // namespace paint
