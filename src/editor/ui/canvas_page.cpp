/*
 * Shows the page as an auto-filled surface in the palette's Window colour; each press first takes
 * focus, then emits pressed with the point in page coordinates.
 */
#include "editor/ui/canvas_page.h"

#include <QMouseEvent>

CanvasPage::CanvasPage(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::ClickFocus);
}

// The colour goes through the palette because autoFillBackground paints with its Window role.
void CanvasPage::setColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void CanvasPage::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    emit pressed(event->position().toPoint());
}
