#pragma once

#include "editor/editorwindowlayout.h"

#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>

struct MenuFrame;

// The canvas's own numbers: where a move that missed the page ends, when the
// scroll bars are needed, and how positions become whole twips.
namespace canvasrules {

// Past these the editor's viewport cannot show an object: a right edge beyond
// RightLimit asks for the horizontal scroll bar, a bottom edge beyond
// BottomLimit for the vertical one (twips).
inline constexpr QSize ViewportSize = editorwindowlayout::canvasPlace(editorwindowlayout::WindowSize).size();
inline constexpr float RightLimit = ViewportSize.width();
inline constexpr float BottomLimit = ViewportSize.height();

// The scroll bars along the viewport's right and bottom edges, the corner
// between them left free (twips in a viewport of the given size).
inline constexpr int ScrollBarThickness = 195;
constexpr QRect verticalScrollBar(QSize viewport)
{
    return {viewport.width() - ScrollBarThickness, 0, ScrollBarThickness, viewport.height() - ScrollBarThickness};
}
constexpr QRect horizontalScrollBar(QSize viewport)
{
    return {0, viewport.height() - ScrollBarThickness, viewport.width() - ScrollBarThickness, ScrollBarThickness};
}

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

// Where the selection marker (bPos, MarkerSide twips square) stands for an
// object whose corner is at objectTopLeft: on that corner; for a text line,
// whose letters begin at its very left, just left of the line, so that it
// covers none of them, where the page has room for it.
inline constexpr float MarkerSide = 195;
QPointF markerPlace(QPointF objectTopLeft, bool textLine);

// A float place as the whole-twip position properties keep it.
int wholeTwips(float value);

// The place of the object after it was let go at `drop` (page twips), the
// marker having been pressed `pressOffset` from its corner.
QPointF droppedPlace(QPointF drop, QPointF pressOffset);

// The press offset inside the marker, rounded to whole twips.
QPointF pressOffset(QPointF pressTwips);

}  // namespace canvasrules
