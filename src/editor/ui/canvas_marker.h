#pragma once

#include "editor/canvasrules.h"

#include <QWidget>

class Canvas;

// bPos, the small red marker on the selected object's top-left corner. Pressing
// it starts moving the object; the canvas follows the mouse until it is let go.
class CanvasMarker : public QWidget
{
    Q_OBJECT

public:
    static constexpr int SizeTwips = int(canvasrules::MarkerSide);

    CanvasMarker(Canvas &canvas, QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Canvas &m_canvas;
};
