#include "site/chooserlayout.h"

#include "app/twips.h"

namespace chooserlayout {

Frame frame(QSize window)
{
    const int w = window.width();
    const int h = window.height();
    constexpr int px = twips::PerPixel;
    Frame f;
    // The outline sits 2 pixels from the left and 4 from the top, 3 pixels
    // narrower and 5 pixels lower than the window.
    f.outline = QRect(2 * px, 4 * px, w - 3 * px, h - 5 * px);
    f.caption = QRect(30, 0, w - 30, 405);
    f.lightLabel = QPoint(250, 60);
    f.shadowLabel = QPoint(235, 50);
    f.close = QRect(w - 375, 60, 300, 300);
    f.minimise = QRect(w - 720, 60, 300, 300);
    f.gallery = QRect(120, 1740, w - 240, h - 1740 - 120);
    return f;
}

}  // namespace chooserlayout
