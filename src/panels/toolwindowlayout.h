#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Geometry of the tool window's frame, in twips, relative to the window.
namespace toolwindowlayout {

inline constexpr QSize WindowSize{2750, 8250};
inline constexpr quint32 BackColor = 0x00CDFAFFu;  // platform colour value

struct Frame
{
    QRect shape1;       // inner frame line
    QRect shape2;       // outer frame line
    QRect caption;      // the caption picture
    QPoint lightLabel;  // lblCaption(0)
    QPoint shadowLabel; // lblCaption(1)
    QRect hideButton;
};

Frame frame(QSize window);

}  // namespace toolwindowlayout
