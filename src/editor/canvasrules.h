#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

struct MenuFrame;

// The canvas's own numbers: where a move that missed the page ends, when the
// scroll bars are needed, and how positions become whole twips.
namespace canvasrules {

// Past these the editor's window cannot show an object: a right edge beyond
// RightLimit asks for the horizontal scroll bar, a bottom edge beyond
// BottomLimit for the vertical one (twips).
inline constexpr float RightLimit = 11900;
inline constexpr float BottomLimit = 8650;

// Arrow keys move the selected object by one pixel, with Shift by ten.
inline constexpr float ArrowStep = 15;
inline constexpr float ShiftArrowStep = 150;

struct ScrollNeed
{
    bool horizontal = false;
    bool vertical = false;
    bool operator==(const ScrollNeed &) const = default;
};

// Which scroll bars the canvas objects (places and sizes in twips) need.
ScrollNeed scrollNeed(const QList<QRectF> &objects);

// Where PlaceBelowMenu puts an object: the frame's Left, and its Top plus its
// Width (not its height) plus 500 twips.
QPointF belowMenu(const MenuFrame &frame);

// A float place as the whole-twip position properties keep it.
int wholeTwips(float value);

// The place of the object after it was let go at `drop` (page twips), the
// marker having been pressed `pressOffset` from its corner.
QPointF droppedPlace(QPointF drop, QPointF pressOffset);

// The press offset inside the marker, rounded to whole twips.
QPointF pressOffset(QPointF pressTwips);

}  // namespace canvasrules
