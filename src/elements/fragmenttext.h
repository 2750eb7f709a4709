#pragma once

#include <QPoint>
#include <QString>

// The rules every element fragment shares: twips to page pixels, how numbers are
// written, the style suffix of a font, quote replacement and the markup pieces
// that several kinds write alike.
namespace fragment {

// Page pixels of a twips value: rounded to whole twips (halves to even), then
// divided by 15 with the remainder dropped (toward zero).
int pagePx(double twips);

// A whole number in plain decimal ("-3", "140").
QString integer(qint64 value);
// A floating-point value in its shortest decimal form: whole values without a
// decimal point ("133"), others with a point ("12.5").
QString decimal(double value);

// The page's pixel place of an element's top-left corner at the whole-twip
// canvas place (pozLeft, pozTop): the page shows the canvas 70 px lower.
inline constexpr int PageTopOffset = 70;
QPoint pageOrigin(qint32 pozLeft, qint32 pozTop);

// The size of a text as the canvas draws it: "font-size: Zpt" with Z the pixel
// size of `points` at 96 dpi in points (15 px is "11.25pt"), so the browser
// draws the very pixel size of the canvas. Only the size is given: the "font"
// shorthand without a family is not valid CSS, and browsers would drop it.
QString fontSize(double points);

// "; font-weight: bold; font-style: italic ", "; font-weight: bold ",
// "; font-style: italic " or empty.
QString styleSuffix(bool bold, bool italic);

// Every double quote becomes two apostrophes, so that a text fits into a
// double-quoted attribute.
QString quotesToApostrophes(const QString &text);

// A link address for HREF="...": &, <, > and " written as entities, so that a
// quote in the address cannot end the attribute; the browser reads it back as typed.
QString linkAddress(const QString &url);

// The text of a <textarea> body with &, < and > written as entities, so that the
// page shows exactly the typed text (a body holding "</textarea>" stays inside it).
QString textareaBody(const QString &text);

// Scroll-bar colours of a text area in background tones B; a body that needed a
// scroll bar gets a black shadow line:
// "scrollbar-base-color: B; scrollbar-highlight-color:B;scrollbar-shadow-color: black ; scrollbar-darkshadow-color: B"
QString scrollbarColors(const QString &background, bool hadScrollBar);

// "border: none; resize: none; ": a read-only text area shows no frame and no
// resize grip, as it stands on the canvas.
QString readonlyAreaFrame();

// How a text area lays its text out as the canvas body box does: the box's
// outer size includes the insets of its text ("box-sizing: border-box;
// padding: ..."), lines stand `lineHeight` pixels apart, and the vertical
// scroll bar is always shown when the canvas shows one (otherwise only when
// the text does not fit). Ends in "; ".
QString bodyLayout(double insetLeft, double insetRight, double insetTopBottom, int lineHeight, bool scrollBar);

// What a fragment says about one font: "font-size: Zpt; color: C ; background:B; font-family:F, G S"
// (G the generic family of F). Read-only boxes write a blank before the semicolon after the colour,
// links do not.
struct FontStyle
{
    double points = 0;  // as the canvas draws the text
    QString foreColor;
    QString backColor;
    QString family;
    bool bold = false;
    bool italic = false;
};
QString fontStyle(const FontStyle &font, bool blankAfterColor);

// "position: absolute; width:W px; top: T px; left:L px; text-align: center;
// border: none; height:Hpx; padding: 0 2px; box-sizing: border-box; font-size: ..."
// as the read-only single-line boxes write it: as high as the canvas box, with
// the canvas box's text margins, the line centred in it.
QString centredBoxStyle(const QString &width, const QString &top, const QString &left, int height,
                        const FontStyle &font);

// <input type="text" value="V" readonly Style = "STYLE" > , the value with its
// quotes replaced.
QString readonlyInput(const QString &value, const QString &style);

// <img src="SRC" border="0" style="position: absolute; top: T px; left:L px " >
QString imageTag(const QString &source, const QString &top, const QString &left);

}  // namespace fragment
