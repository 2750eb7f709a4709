/*
 * Derives the tool window's frame rectangles from the window size in twips, and places the two
 * rows of menu switches.
 */
#include "panels/toolwindowlayout.h"

namespace toolwindowlayout {

Frame frame(QSize window)
{
    const int w = window.width();
    const int h = window.height();
    Frame f;
    // With WindowSize 2750 × 8250, shape1 becomes (30, 50, 2670, 8155) and the hide button's left
    // becomes 2405.
    f.shape1 = QRect(30, 50, w - 80, h - 95);
    f.shape2 = QRect(15, 0, w - 20, h - 15);
    f.caption = QRect(18, 15, w - 26, 330);
    f.lightLabel = QPoint(600, 30);
    f.shadowLabel = QPoint(580, 20);
    f.hideButton = QRect(w - 345, 60, 270, 270);
    return f;
}

QRect switchPlace(int row)
{
    // Row 1 gives top 2380 + 320 = 2700 at left 120, with size 420 × 300.
    return {{SwitchLeft, SwitchesTop + row * SwitchRowStep}, SwitchSize};
}

QRect switchCaptionPlace(int row)
{
    const QRect picture = switchPlace(row);
    // QRect::right() is left + width − 1, hence the +1. For a switch at left 120 the caption
    // starts at 120 + 420 + 60 = 600.
    return {{picture.right() + 1 + SwitchCaptionGap, picture.top()}, SwitchCaptionSize};
}

}  // namespace toolwindowlayout
