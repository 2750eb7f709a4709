#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Where the floating tool and hints windows open around the editor (screen
// pixels): beside the editor window where the screen has room, so that they do
// not cover the page being edited.
namespace windowplacement {

inline constexpr int Gap = 4;  // between the editor and a window beside it

struct Floating
{
    QSize size;     // the window's own size
    QSize minimum;  // the smallest it may be made to fit beside the editor
};

// The window's place and size: right of the editor, else left of it, where the
// screen's available area holds the window (narrowed down to its minimum width
// if need be) without covering any of `taken`. Without such room it stands
// inside the editor at its right or left edge, whichever covers less of `busy`
// (the page's objects and other windows), the right one when both cover as much.
QRect besideEditor(const QRect &editor, const QRect &screen, const Floating &window, const QList<QRect> &taken,
                   const QList<QRect> &busy);

}  // namespace windowplacement
