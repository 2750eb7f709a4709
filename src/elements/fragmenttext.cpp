/*
 * Writes the markup pieces of element fragments as plain strings. Twips and points are converted
 * here to page pixels and CSS sizes. Number formatting, quote and entity escaping, font and box
 * styles, and input and image tags are built here. Element classes such as Banner join these
 * pieces. fontStyle() feeds centredBoxStyle(), and readonlyInput() takes a finished style string.
 */
#include "elements/fragmenttext.h"

#include "app/twips.h"
#include "elements/fonts.h"

#include <QLocale>

#include <cmath>

namespace fragment {

// Example: 22.5 twips rounds to 22 and 23.5 to 24, before the division by PerPixel.
int pagePx(double twips)
{
    // nearbyint rounds halves to even in the default rounding mode.
    const qint64 whole = qint64(std::nearbyint(twips));
    // The result is truncated toward zero, so a small negative value such as -5 gives 0 rather
    // than -1.
    return int(whole / twips::PerPixel);
}

QString integer(qint64 value)
{
    return QString::number(value);
}

QString decimal(double value)
{
    // Negative zero compares equal to 0, so it is caught here too.
    if (value == 0)
        return QStringLiteral("0");  // never "-0"
    // The shortest digits that read back to the same double, so 12.5 stays "12.5" and whole values
    // show no point.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QPoint pageOrigin(qint32 pozLeft, qint32 pozTop)
{
    // The 70-pixel offset is added after the conversion, so it is never divided.
    return {pagePx(pozLeft), pagePx(pozTop) + PageTopOffset};
}

QString fontSize(double points)
{
    // 10 points gives 13.33 pixels, which rounds to 13, written as "9.75pt". 12 points gives 16
    // pixels, written as "12pt".
    return QStringLiteral("font-size: ") + decimal(fonts::pixelSize(points) * 0.75) + QStringLiteral("pt");
}

QString styleSuffix(bool bold, bool italic)
{
    if (bold && italic)
        return QStringLiteral("; font-weight: bold; font-style: italic ");
    if (bold)
        return QStringLiteral("; font-weight: bold ");
    if (italic)
        return QStringLiteral("; font-style: italic ");
    return QString();
}

QString quotesToApostrophes(const QString &text)
{
    QString result = text;
    // replace() works on the local copy; the argument stays unchanged.
    return result.replace(QLatin1Char('"'), QLatin1String("''"));
}

QString linkAddress(const QString &url)
{
    // toHtmlEscaped() writes &, <, > and " as entities.
    return url.toHtmlEscaped();
}

QString textareaBody(const QString &text)
{
    QString result;
    result.reserve(text.size());
    // Quotes stay as typed, because a textarea body is not inside an attribute.
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            result += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            result += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            result += QLatin1String("&gt;");
        else
            result += c;
    }
    return result;
}

QString scrollbarColors(const QString &b, bool hadScrollBar)
{
    // Only the shadow line tells the two cases apart; every other colour is the background.
    const QString shadow =
        hadScrollBar ? QStringLiteral("scrollbar-shadow-color: black") : QStringLiteral("scrollbar-shadow-color:") + b;
    return QStringLiteral("scrollbar-base-color: ") + b + QStringLiteral("; scrollbar-highlight-color:") + b
           + QLatin1Char(';') + shadow + QStringLiteral(" ; scrollbar-darkshadow-color: ") + b;
}

QString readonlyAreaFrame()
{
    return QStringLiteral("border: none; resize: none; ");
}

QString bodyLayout(double insetLeft, double insetRight, double insetTopBottom, int lineHeight, bool scrollBar)
{
    // Hundredths of a pixel are finer than any browser lays text out.
    const auto length = [](double px) { return QString::number(std::round(px * 100) / 100); };
    const QString vertical = length(insetTopBottom) + QStringLiteral("px");
    // CSS padding is top, right, bottom, left, so the vertical inset is written twice.
    return QStringLiteral("box-sizing: border-box; padding: ") + vertical + QLatin1Char(' ') + length(insetRight)
           + QStringLiteral("px ") + vertical + QLatin1Char(' ') + length(insetLeft)
           + QStringLiteral("px; line-height: ") + integer(lineHeight)
           + (scrollBar ? QStringLiteral("px; overflow-y: scroll; ") : QStringLiteral("px; overflow-y: auto; "));
}

QString fontStyle(const FontStyle &font, bool blankAfterColor)
{
    // Only the separator before "background" depends on blankAfterColor.
    return fontSize(font.points) + QStringLiteral("; color: ") + font.foreColor
           + (blankAfterColor ? QStringLiteral(" ; background:") : QStringLiteral("; background:")) + font.backColor
           + QStringLiteral("; font-family:") + fonts::cssFamily(font.family) + styleSuffix(font.bold, font.italic);
}

QString centredBoxStyle(const QString &width, const QString &top, const QString &left, int height,
                        const FontStyle &font)
{
    // The width arrives already formatted, while the height is a whole number of pixels.
    return QStringLiteral("position: absolute; width:") + width + QStringLiteral("px; top: ") + top
           + QStringLiteral("px; left:") + left + QStringLiteral("px; text-align: center; border: none; height:")
           + integer(height) + QStringLiteral("px; padding: 0 2px; box-sizing: border-box; ") + fontStyle(font, true);
}

QString readonlyInput(const QString &value, const QString &style)
{
    // The style is inserted exactly as given, so the caller's string must not contain a double
    // quote.
    return QStringLiteral("<input type=\"text\" value=\"") + quotesToApostrophes(value)
           + QStringLiteral("\" readonly Style = \"") + style + QStringLiteral("\" > ");
}

QString imageTag(const QString &source, const QString &top, const QString &left)
{
    // The source, top and left are inserted exactly as given.
    return QStringLiteral("<img src=\"") + source + QStringLiteral("\" border=\"0\" style=\"position: absolute; top: ")
           + top + QStringLiteral("px; left:") + left + QStringLiteral("px \" > ");
}

}  // namespace fragment
