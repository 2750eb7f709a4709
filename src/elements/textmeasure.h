#pragma once

#include <QFont>
#include <QString>

class QTextDocument;

// Text layout of the multi-line body boxes, measured as the canvas shows them
// and as the published page lays them out.
namespace textmeasure {

// A body box: its one-pixel frame, the margin of its text inside the frame,
// and the paragraph indents the box gives its text, in pixels. The text stands
// FramePx + MarginPx + indent from the box's edge; lines stand lineHeight()
// pixels apart.
inline constexpr double FramePx = 1;
inline constexpr double MarginPx = 1;

struct BodyBox
{
    double width = 0;   // outer width in pixels
    double height = 0;  // outer height in pixels
    double leftIndent = 0;
    double rightIndent = 0;

    // Distance of the text from the box's edges, as the page writes it.
    double insetLeft() const { return FramePx + MarginPx + leftIndent; }
    double insetRight() const { return FramePx + MarginPx + rightIndent; }
    static constexpr double insetTopBottom() { return FramePx + MarginPx; }
};

// Distance of two lines of a body's text in a font, in whole pixels.
int lineHeight(const QFont &font);

// Gives every paragraph of a document the body's indents and line distance.
void formatBody(QTextDocument &doc, const QFont &font, const BodyBox &box);

// Whether the text, wrapped in the box at its width, needs more height than the
// box has, so that the box shows a vertical scroll bar. Line ends may be CR LF.
bool needsScrollBar(const QString &text, const QFont &font, const BodyBox &box);

// Plain text with CR LF line ends, as the body boxes give it out.
QString withCrLf(const QString &text);

}  // namespace textmeasure
