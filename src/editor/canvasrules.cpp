/*
 * Numbers and rounding rules of the page canvas. They decide which scroll bars the objects need,
 * where an object placed below the menu goes, where the selection marker stands, and how dragged
 * positions become whole twips.
 */
#include "editor/canvasrules.h"

#include "menu/menumodel.h"

#include <cmath>

namespace canvasrules {

ScrollNeed scrollNeed(const QList<QRectF> &objects)
{
    ScrollNeed need;
    for (const QRectF &r : objects) {
        // The comparison is strictly greater-than, so an edge exactly at the limit needs no bar.
        // Once any object sets a flag, the flag stays set.
        need.horizontal = need.horizontal || r.left() + r.width() > RightLimit;
        need.vertical = need.vertical || r.top() + r.height() > BottomLimit;
    }
    return need;
}

QPointF belowMenu(const MenuFrame &frame)
{
    return {frame.Left, frame.Top + frame.Width + 500};
}

int wholeTwips(float value)
{
    // std::lround rounds halves away from zero: 7.5 becomes 8 and -7.5 becomes -8.
    return int(std::lround(value));
}

QPointF markerPlace(QPointF objectTopLeft, bool textLine)
{
    // The marker moves left only when the page has room for it: x = 100 is under 195, so the
    // marker stays on the corner.
    if (textLine && objectTopLeft.x() >= MarkerSide)
        return objectTopLeft - QPointF(MarkerSide, 0);
    return objectTopLeft;
}

QPointF droppedPlace(QPointF drop, QPointF pressOffset)
{
    // A drop at (1000, 500) with the marker pressed at (45, 30) puts the corner at (955, 470).
    return drop - pressOffset;
}

QPointF pressOffset(QPointF pressTwips)
{
    return {double(std::lround(pressTwips.x())), double(std::lround(pressTwips.y()))};
}

}  // namespace canvasrules
