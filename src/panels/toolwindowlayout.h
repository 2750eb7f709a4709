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

// The context title F1Lb, the font panel's heading Label2 and the page-name box
// Text1. FlyMenu moves the heading to 3000 while the menu is selected.
inline constexpr QRect TitlePlace{60, 330, 2630, 255};
inline constexpr QPoint FontHeadingPlace{60, 2700};
inline constexpr QPoint FontHeadingMenuPlace{60, 3000};
inline constexpr QSize FontHeadingSize{2630, 255};
inline constexpr QRect PageNamePlace{170, 620, 2410, 330};

}  // namespace toolwindowlayout
