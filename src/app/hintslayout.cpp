/*
 * Places the hints window's parts against its current size; the text box, hide button, label and
 * corner follow the right or bottom edge. With the default 4000 x 8400 the text box is 3785 x 7900
 * and the corner starts at (3850, 8250).
 */
#include "app/hintslayout.h"

namespace hintslayout {

namespace {
constexpr int CornerSide = 150;
constexpr int ButtonSide = 300;
}  // namespace

Layout layout(QSize window)
{
    const int w = window.width();
    const int h = window.height();
    Layout l;
    l.text = QRect(60, 420, w - 215, h - 500);
    l.caption = QRect(15, 15, w - 105, 390);
    l.hideButton = QRect(w - 450, 60, ButtonSide, ButtonSide);
    l.aboutButton = QRect(120, 60, 1500, ButtonSide);
    l.lightLabel = QPoint(w - 1800, 30);
    l.shadowLabel = l.lightLabel - QPoint(15, 15);
    l.corner = QRect(w - CornerSide, h - CornerSide, CornerSide, CornerSide);
    return l;
}

}  // namespace hintslayout
