#pragma once

#include <QColor>
#include <QString>

// Platform colour values: a 32-bit integer with red in the low byte, green in
// the middle byte and blue in the high byte. Values from 0x80000000 name system
// colours, which are mapped to fixed RGB values so that every screen (and the
// offscreen test platform) paints the same.
namespace platformcolor {

inline constexpr quint32 SystemFlag = 0x80000000u;
inline constexpr quint32 ScrollBar = 0x80000000u;
inline constexpr quint32 Desktop = 0x80000001u;
inline constexpr quint32 Menu = 0x80000004u;
inline constexpr quint32 Window = 0x80000005u;  // the palette's transparent cell
inline constexpr quint32 WindowFrame = 0x80000006u;
inline constexpr quint32 MenuText = 0x80000007u;
inline constexpr quint32 WindowText = 0x80000008u;
inline constexpr quint32 ButtonFace = 0x8000000Fu;
inline constexpr quint32 ButtonShadow = 0x80000010u;
inline constexpr quint32 GrayText = 0x80000011u;
inline constexpr quint32 ButtonText = 0x80000012u;
inline constexpr quint32 ButtonHighlight = 0x80000014u;  // 3-D highlight
inline constexpr quint32 TooltipText = 0x80000017u;
inline constexpr quint32 TooltipBack = 0x80000018u;

// The colour a value paints with; system colours resolve to their fixed RGB.
QColor toQColor(quint32 value);
// The platform value of an RGB colour (never a system colour).
quint32 fromQColor(const QColor &color);
// Signed decimal text, as page files and the palette keep it (16777215, -2147483643).
QString toDecimalText(quint32 value);
// Parses decimal text, signed or unsigned; false when it is not a 32-bit number.
bool fromDecimalText(const QString &text, quint32 &value);

// The #RRGGBB text of a value, built from its hexadecimal digits: 16711680 gives
// "#0000FF", 4210816 "#804040", the system window colour 0x80000005 "#050000".
QString toHtmlHex(quint32 value);

}  // namespace platformcolor
