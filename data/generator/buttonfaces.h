#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

#include <vector>

// The faces of the skinned buttons: every bitmap of TLS that a window swaps between
// a released and a pressed look, and the two looks of the gallery's collection tabs.
struct ButtonFace
{
    enum Shape { Pill, Minimise, Close, Switch, ChosenTab, OtherTab };

    const char *fileName;  // as the windows load it; names are case-sensitive
    Shape shape;
    QColor colour;         // body colour (tabs bring their own)
    bool pressed;          // the darker, inset look of a held or switched-on button
    QSize size;
};

const std::vector<ButtonFace> &buttonFaces();

QImage drawButtonFace(const ButtonFace &face);
