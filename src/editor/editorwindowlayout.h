#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Geometry of the editor window (Form4) and its add-element dialog, in twips.
namespace editorwindowlayout {

inline constexpr QSize WindowSize{12000, 9000};

// The grey frame shape: the window less 10 pixels wide and 25 pixels high.
inline constexpr QSize FrameShapeShrinkPx{10, 25};

// Where the add-element dialog opens, relative to the editor's top-left corner.
inline constexpr QPoint AddDialogFromEditor{5000, 360};

// The caption labels after every resize.
inline constexpr QPoint LightLabel{250, 70};
inline constexpr QPoint ShadowLabel{235, 60};
inline constexpr int CaptionHeight = 345;

// The toolbar: six picture buttons with their labels across the top.
inline constexpr QSize ToolbarButton{1395, 345};
inline constexpr int BackLeft = 2220;
inline constexpr int HintsLeft = 3600;
inline constexpr int AddLeft = 4980;
inline constexpr int RemoveLeft = 6360;
inline constexpr int ToolsLeft = 7740;
inline constexpr int SaveLeft = 9120;
inline constexpr QRect MinimiseButton{11040, 45, 270, 240};
inline constexpr QRect CloseButton{11340, 45, 270, 240};

// The canvas viewport (Picture1) takes the rest of the window below the
// toolbar, up to the window's one-pixel frame line on the right.
constexpr QRect canvasPlace(QSize window)
{
    constexpr int left = 120;
    constexpr int top = 340;
    constexpr int frameLine = 15;
    return {left, top, window.width() - left - frameLine, window.height() - top - 45};
}

// The start-up prompt: the timer's period, the tick counter's wrap and the
// tick after which an entered name gets the tools shown.
inline constexpr int PromptIntervalMs = 500;
inline constexpr int PromptTicks = 40;
inline constexpr int PromptToolsAfterTick = 3;

// The add-element dialog: six frames in two columns and three rows.
inline constexpr QSize AddDialogSize{4440, 4995};
inline constexpr QSize AddFrameSize{2055, 1335};
inline QRect addFrame(int column, int row)
{
    return {{90 + column * 2175, 150 + row * 1515}, AddFrameSize};
}
// Inside a frame: the caption strip and the picture under it.
inline constexpr QRect AddFrameCaption{60, 30, 1935, 240};
inline constexpr QRect AddFramePicture{90, 300, 1875, 975};
// "Отмена" under the frames, at the right.
inline constexpr QRect AddCancelButton{3135, 4560, 1200, 345};

}  // namespace editorwindowlayout
