#pragma once

#include <QImage>
#include <QSize>

#include <vector>

// The button pictures shipped in the Buttons folder. The program draws the page
// name over the whole picture and resamples it to the button's size (80 x 27
// pixels by default), so every face is drawn at a multiple of that proportion
// and keeps its middle light enough for the default black caption. Outside the
// shape the picture is transparent, so the menu colour shows around it.
struct ButtonStyle
{
    enum Shape { Rounded, Pill, Tab, Bevelled, Glossy, Underlined, Arrow, Ribbon, DoubleFrame, Stitched };

    const char *fileName;  // listed by the button panel in name order
    Shape shape;
    QRgb top;      // face colour at the top edge
    QRgb bottom;   // face colour at the bottom edge
    QRgb line;     // outline, underline or stitching
};

inline constexpr QSize ButtonPictureSize{120, 40};

const std::vector<ButtonStyle> &buttonStyles();

// ARGB32, ButtonPictureSize, transparent outside the shape.
QImage drawButtonStyle(const ButtonStyle &style);
