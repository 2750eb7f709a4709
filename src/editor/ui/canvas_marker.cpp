/*
 * Draws the square marker as a red fill with a dark red border, and passes a left-button press to
 * the owning canvas as a point in the marker's own pixel coordinates.
 */
#include "editor/ui/canvas_marker.h"

#include "app/twips.h"
#include "editor/canvastexts.h"
#include "editor/ui/canvas.h"

#include <QMouseEvent>
#include <QPainter>

CanvasMarker::CanvasMarker(Canvas &canvas, QWidget *parent) : QWidget(parent), m_canvas(canvas)
{
    // The side is kept in twips and converted to pixels once, so the marker is sized as a square.
    const int side = twips::toPx(SizeTwips);
    resize(side, side);
    setCursor(Qt::SizeAllCursor);
    setToolTip(QString::fromUtf16(canvastexts::MarkerTip));
}

void CanvasMarker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_canvas.markerPressed(event->position().toPoint());
}

void CanvasMarker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::red);
    painter.setPen(QColor(0x80, 0, 0));
    // The rect shrinks by one pixel on the right and bottom so the border's last row and column
    // stay inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
