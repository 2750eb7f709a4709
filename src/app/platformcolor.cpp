/*
 * Turns platform colour integers into colours, decimal text and HTML hex, and back. A value with
 * the high bit set is looked up in a fixed table; any other value is split into red, green and
 * blue bytes.
 */
#include "app/platformcolor.h"

namespace platformcolor {

namespace {
// Fixed RGB values for the system colours the program uses (a classic light theme).
QRgb systemRgb(quint32 value)
{
    switch (value) {
    case ScrollBar: return qRgb(0xC8, 0xC8, 0xC8);
    case Desktop: return qRgb(0x00, 0x80, 0x80);
    case Menu: return qRgb(0xF0, 0xF0, 0xF0);
    case Window: return qRgb(0xFF, 0xFF, 0xFF);
    case WindowFrame: return qRgb(0x64, 0x64, 0x64);
    case MenuText: return qRgb(0x00, 0x00, 0x00);
    case WindowText: return qRgb(0x00, 0x00, 0x00);
    case ButtonFace: return qRgb(0xF0, 0xF0, 0xF0);
    case ButtonShadow: return qRgb(0xA0, 0xA0, 0xA0);
    case GrayText: return qRgb(0x6D, 0x6D, 0x6D);
    case ButtonText: return qRgb(0x00, 0x00, 0x00);
    case ButtonHighlight: return qRgb(0xFF, 0xFF, 0xFF);
    case TooltipText: return qRgb(0x00, 0x00, 0x00);
    case TooltipBack: return qRgb(0xFF, 0xFF, 0xE1);
    // A system value that is not in the table paints white.
    default: return qRgb(0xFF, 0xFF, 0xFF);
    }
}
}  // namespace

QColor toQColor(quint32 value)
{
    if (value & SystemFlag)
        return QColor::fromRgb(systemRgb(value));
    // Red comes from the low byte: 16711680 (0xFF0000) gives red 0, green 0, blue 255.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 fromQColor(const QColor &color)
{
    const QColor c = color.toRgb();
    // The high byte stays zero, so the result never has the system flag.
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

QString toDecimalText(quint32 value)
{
    // The signed cast is why a system colour is written as a negative number: 0x80000005 gives
    // -2147483643.
    return QString::number(qint32(value));
}

bool fromDecimalText(const QString &text, quint32 &value)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    // Both signed and unsigned forms are accepted: -1 and 4294967295 both give 0xFFFFFFFF.
    if (!ok || n < INT32_MIN || n > UINT32_MAX)
        return false;
    value = quint32(n);
    return true;
}

QString toHtmlHex(quint32 value)
{
    // Values are padded and then cut to their last six hex digits, so the system flag drops out.
    // The byte pairs are then swapped, because red is the low byte.
    const QString digits = (QStringLiteral("000000") + QString::number(value, 16).toUpper()).right(6);
    return '#' + digits.mid(4, 2) + digits.mid(2, 2) + digits.mid(0, 2);
}

}  // namespace platformcolor
