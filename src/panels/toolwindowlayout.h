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
    QRect shape1;        // inner frame line
    QRect shape2;        // outer frame line
    QRect caption;       // the caption picture
    QPoint lightLabel;   // lblCaption(0)
    QPoint shadowLabel;  // lblCaption(1)
    QRect hideButton;
};

Frame frame(QSize window);

// The context title F1Lb, the font panel's heading Label2 and the page-name box
// Text1. FlyMenu moves the heading to 3000 while the menu is selected.
inline constexpr QRect TitlePlace{60, 345, 2630, 210};  // just below the caption
inline constexpr QPoint FontHeadingPlace{60, 2700};
inline constexpr QSize FontHeadingSize{2630, 255};
inline constexpr QRect PageNamePlace{170, 620, 2410, 330};

// The font panel's left (its top comes with the context) and the palette's
// place: below the font panel wherever that stands, within the window.
inline constexpr int FontPanelLeft = 195;
inline constexpr QPoint PalettePlace{175, 4680};

// The menu switches: a picture with its caption beside it, two rows between
// the menu panel and the font heading.
inline constexpr QSize SwitchSize{420, 300};
inline constexpr QSize SwitchCaptionSize{2000, 300};
inline constexpr int SwitchLeft = 120;
inline constexpr int SwitchCaptionGap = 60;
inline constexpr int SwitchesTop = 2380;
inline constexpr int SwitchRowStep = 320;

// The place of switch row `row` (0: use buttons, 1: menu colour) and its caption.
QRect switchPlace(int row);
QRect switchCaptionPlace(int row);

}  // namespace toolwindowlayout
