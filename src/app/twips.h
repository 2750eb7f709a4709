#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Window geometry is given in twips; the screen works in pixels at 96 dots per
// inch, where 15 twips make one pixel. Conversions round to the nearest pixel.
namespace twips {

inline constexpr int PerPixel = 15;

constexpr int toPx(int t)
{
    return t >= 0 ? (t + PerPixel / 2) / PerPixel : -((-t + PerPixel / 2) / PerPixel);
}
constexpr int fromPx(int px)
{
    return px * PerPixel;
}

inline QPoint toPx(QPoint t)
{
    return {toPx(t.x()), toPx(t.y())};
}
inline QSize toPx(QSize t)
{
    return {toPx(t.width()), toPx(t.height())};
}
inline QRect toPx(const QRect &t)
{
    return {toPx(t.topLeft()), toPx(t.size())};
}
inline QPoint fromPx(QPoint px)
{
    return {fromPx(px.x()), fromPx(px.y())};
}
inline QSize fromPx(QSize px)
{
    return {fromPx(px.width()), fromPx(px.height())};
}

}  // namespace twips
