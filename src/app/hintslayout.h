#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Geometry of the hints window, in twips, relative to the window.
namespace hintslayout {

inline constexpr QSize WindowSize{4000, 8400};
// Small enough to tuck away, large enough that the caption labels stay clear
// of the "о программе" button.
inline constexpr QSize MinimumSize{3500, 2000};
// Where the caption labels stand before the first resize.
inline constexpr int LabelsStartLeft = 800;

struct Layout
{
    QRect text;     // the rich-text box
    QRect caption;  // the caption picture
    QRect hideButton;
    QRect aboutButton;   // "о программе"
    QPoint lightLabel;   // lblCaption(0)
    QPoint shadowLabel;  // lblCaption(1)
    QRect corner;        // the grey corner square, also the size grip
};

// The layout for a window of the given size (any size that is not minimised).
Layout layout(QSize window);

}  // namespace hintslayout
