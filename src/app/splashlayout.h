#pragma once

#include <QRect>
#include <QSize>

// Geometry of the splash window, in pixels.
namespace splashlayout {

// The loading bar under "Загрузка...": its track, and the part filled after
// `ticks` of `totalTicks` timer ticks.
inline constexpr QRect ProgressTrack{60, 574, 300, 6};
inline constexpr QRect progressFill(int ticks, int totalTicks)
{
    const int done = totalTicks > 0 ? ProgressTrack.width() * qBound(0, ticks, totalTicks) / totalTicks : 0;
    return {ProgressTrack.topLeft(), QSize(done, ProgressTrack.height())};
}

}  // namespace splashlayout
