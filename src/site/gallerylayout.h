#pragma once

#include <QRect>
#include <QSize>

// Geometry of the template gallery, in twips. Places are relative to the
// gallery frame, except previews and captions, which lie on the strip.
namespace gallerylayout {

inline constexpr QRect Caption{120, 90, 11520, 270};     // Label2
inline constexpr QRect Viewport{90, 1170, 11595, 5295};  // Picture1
inline constexpr QSize Strip{44520, 5235};               // Picture2
inline constexpr int StripTop = 30;
inline constexpr QRect UpDown{10785, 6615, 900, 360};       // UpDown1
inline constexpr QRect UpDownLabel{9225, 6660, 1440, 270};  // LbV

// The up-down control moves the strip Left to -50 x value; its largest value lets
// the strip's right edge reach the viewport's right edge. One step moves by about
// one preview.
inline constexpr int ScrollTwipsPerUnit = 50;
inline constexpr int ScrollMaximum = (Strip.width() - Viewport.width() + ScrollTwipsPerUnit - 1) / ScrollTwipsPerUnit;
inline constexpr int ScrollStep = 55;

constexpr int stripLeft(int upDownValue)
{
    return -ScrollTwipsPerUnit * upDownValue;
}

QRect preview(int index);   // ShI(i) on the strip
QRect caption(int index);   // Lb(i) on the strip
QRect tab(int collection);  // Sel(c) and lbS(c): tabs 0 to 8 in the lower row, 9 to 15 above
// The caption of a tab stays clear of the face's slanted sides.
QRect tabCaption(int collection);

}  // namespace gallerylayout
