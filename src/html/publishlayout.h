#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Geometry of the publish dialog (Form5), in twips.
namespace publishlayout {

inline constexpr QSize WindowSize{6000, 2500};
inline constexpr QRect Caption{0, 0, 6000, 345};
inline constexpr QPoint LightLabel{250, 60};
inline constexpr QPoint ShadowLabel{235, 50};
// The two frame shapes along the edges.
inline constexpr QRect OuterFrame{15, 0, 5970, 2485};
inline constexpr QRect InnerFrame{60, 390, 5880, 2050};
inline constexpr QRect Question{240, 480, 5520, 840};
// The three buttons: send now, send later, change the page.
inline constexpr QSize ButtonSize{1800, 480};
inline constexpr int ButtonTop = 1560;
inline constexpr int ButtonLefts[3] = {180, 2100, 4020};

}  // namespace publishlayout
