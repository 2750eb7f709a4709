#pragma once

#include <QFont>
#include <QString>

// Text layout of the multi-line body boxes, measured as the canvas shows them.
namespace textmeasure {

// Margins of a body box's text, in pixels: the box's sunken border on each side,
// and the paragraph indents the box gives its text.
struct BodyBox
{
    double width = 0;   // outer width in pixels
    double height = 0;  // outer height in pixels
    double leftIndent = 0;
    double rightIndent = 0;
};

// Whether the text, wrapped in the box at its width, needs more height than the
// box has, so that the box shows a vertical scroll bar. Line ends may be CR LF.
bool needsScrollBar(const QString &text, const QFont &font, const BodyBox &box);

// Plain text with CR LF line ends, as the body boxes give it out.
QString withCrLf(const QString &text);

}  // namespace textmeasure
