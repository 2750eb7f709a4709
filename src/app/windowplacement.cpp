/*
 * Chooses where a floating window opens next to the editor. It tries the right side first, then
 * the left, narrowing the window to the free room down to its minimum width and skipping any spot
 * that overlaps a rectangle in `taken`. Failing both, the window overlaps the editor at its left
 * or right edge, whichever lies over less of `busy` and `taken` together.
 */
#include "app/windowplacement.h"

#include <algorithm>

namespace windowplacement {

namespace {

// The area of r that lies under the rectangles of `others`.
qint64 coveredArea(const QRect &r, const QList<QRect> &others)
{
    // Overlaps are summed rectangle by rectangle, so area where two rectangles of `others` overlap
    // each other counts twice. A rectangle that misses r adds 0.
    qint64 area = 0;
    for (const QRect &o : others) {
        const QRect common = r.intersected(o);
        area += qint64(common.width()) * common.height();
    }
    return area;
}

bool coversAny(const QRect &r, const QList<QRect> &others)
{
    return std::any_of(others.begin(), others.end(), [&r](const QRect &o) { return r.intersects(o); });
}

}  // namespace

QRect besideEditor(const QRect &editor, const QRect &screen, const Floating &window, const QList<QRect> &taken,
                   const QList<QRect> &busy)
{
    // The height is cut to the screen's height. The top starts level with the editor's top but is
    // clamped so the bottom stays on screen: screen rows 0..1079, height 400 and editor top 900
    // give top 680.
    const int height = std::min(window.size.height(), screen.height());
    const int top = std::clamp(editor.top(), screen.top(), screen.bottom() + 1 - height);

    // QRect::right() is left + width - 1, so this is the free width between the editor's right
    // edge plus Gap and the screen's edge. Screen right 1919, editor right 1500 and Gap 4 give
    // 415.
    const int roomRight = screen.right() - editor.right() - Gap;
    const int roomLeft = editor.left() - screen.left() - Gap;
    for (const bool right : {true, false}) {
        // The room can be negative when the editor runs past the screen edge. The width then fails
        // the minimum-width test.
        const int width = std::min(window.size.width(), right ? roomRight : roomLeft);
        if (width < window.minimum.width())
            continue;
        // On the left side, the window's right() lands at editor.left() - Gap - 1, leaving exactly
        // Gap pixels clear.
        const int left = right ? editor.right() + 1 + Gap : editor.left() - Gap - width;
        const QRect place(left, top, width, height);
        if (!coversAny(place, taken))
            return place;
    }

    // No room beside the editor: over its emptier side.
    const int inside =
        std::clamp(editor.top() + (editor.height() - height) / 2, screen.top(), screen.bottom() + 1 - height);
    // The fallback uses the window's full width, not a narrowed one. atRight's right edge meets
    // the editor's right edge.
    const QRect atRight(editor.right() + 1 - window.size.width(), inside, window.size.width(), height);
    const QRect atLeft(editor.left(), inside, window.size.width(), height);
    const QList<QRect> blocking = busy + taken;
    // The comparison is strictly less-than, so equal coverage picks the right side.
    return coveredArea(atLeft, blocking) < coveredArea(atRight, blocking) ? atLeft : atRight;
}

}  // namespace windowplacement
