#pragma once

#include <QWidget>

// Picture2, the page itself: a surface in the page colour on which the
// elements, the menu frame and the guestbook lie. A press on its empty part
// selects the page.
class CanvasPage : public QWidget
{
    Q_OBJECT

public:
    explicit CanvasPage(QWidget *parent);

    void setColour(const QColor &colour);

signals:
    void pressed(QPoint at);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
