#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <initializer_list>
#include <utility>

// Small drawing helpers shared by the template pictures.
namespace paint {

// An image of the given size, filled white, and a painter with antialiasing on it.
QImage canvas(int width, int height);
void prepare(QPainter &p);

// A vertical gradient over rect with colour stops at 0..1.
void verticalGradient(QPainter &p, const QRectF &rect, std::initializer_list<std::pair<qreal, QColor>> stops);

// A sun or light: a disc with a soft glow of `glow` times its radius around it.
void glowingDisc(QPainter &p, QPointF centre, qreal radius, const QColor &core, const QColor &glowColour,
                 qreal glow = 2.5);

// A fluffy cloud of overlapping circles, `scale` 1 is about 120 x 45 pixels.
void cloud(QPainter &p, QPointF centre, qreal scale, const QColor &colour);

// A soft elliptic shadow under an object.
void shadow(QPainter &p, const QRectF &rect, int alpha = 70);

// A polygon through the given points, filled.
void fillPolygon(QPainter &p, std::initializer_list<QPointF> points, const QBrush &brush);

// A pine tree whose trunk foot stands at `foot`.
void pine(QPainter &p, QPointF foot, qreal height, const QColor &colour);

// A round-crowned tree whose trunk foot stands at `foot`.
void leafyTree(QPainter &p, QPointF foot, qreal height, const QColor &crown);

// A daisy-like flower: `petals` ellipses around a centre.
void daisy(QPainter &p, QPointF centre, qreal radius, const QColor &petal, const QColor &heart, int petals = 12);

// A leaf shape from base to tip, `width` at its widest.
QPainterPath leaf(QPointF base, QPointF tip, qreal width);

}  // namespace paint
