#pragma once

#include <QObject>
#include <QRect>
#include <QString>

// Place, size and state of one inner part of an element (a heading box, a body
// box, a picture), as the element's view copies it onto its widgets. The unit is
// the element's inner unit: twips for the text window, pixels for the others.
struct PartState
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool visible = true;
    bool enabled = true;
    qint16 charset = 204;  // character set of the part's font (kept, not interpreted)

    bool operator==(const PartState &) const = default;
};

// A part's rectangle in pixels, each value rounded to the nearest pixel, as the
// canvas places the part inside its element: parts measured in pixels, and the
// text window's parts measured in twips.
QRect pixelRect(const PartState &part);
QRect pixelRectFromTwips(const PartState &part);

// What every page element model has: its place and size on the canvas in twips
// and one notification for its view. Properties are public members named as the
// page file and the panels know them; operations keep their names too.
class ElementBase : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    bool Visible = true;

signals:
    // The element's state changed; the view shows it again.
    void changed();
};
