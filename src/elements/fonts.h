#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The ten font names a user can choose, and fonts for layout at 96 dots per inch.
namespace fonts {

// The font list in its stored order: elements and the page file keep a font's
// position in this list beside its name.
const QStringList &names();

// Position of a name in the list, or -1.
int indexOf(const QString &name);

// Pixel size of a point size at 96 dpi.
int pixelSize(double points);

// The generic family that stands in for a font name where the font is missing:
// "serif", "monospace", "cursive" or "sans-serif".
QString genericFamily(const QString &name);
// A font name as a page names it: followed by the face the canvas draws for it
// when that is another one, and by its generic family ("Verdana, DejaVu Sans,
// sans-serif"; "Arial, Liberation Sans, sans-serif"), so that a browser without
// the font shows the face, or at least the kind of face, the canvas showed.
QString cssFamily(const QString &name);

// The font used to lay out text: the family the element holds (the system may
// substitute another one when painting), sized in pixels so that every screen
// and the offscreen platform measure alike.
QFont layoutFont(const QString &family, double points, bool bold, bool italic, bool underline = false);

// Width a single-line label sizes itself to for its caption: the text's advance
// plus its one-pixel border on each side.
int labelAutoWidth(const QFont &font, const QString &caption);

// Height a single-line label sizes itself to: one line of its font plus its
// one-pixel border above and below.
int labelAutoHeight(const QFont &font);

// Height of one line of text in a font, as a borderless box needs it to show
// the line whole.
int lineHeight(const QFont &font);

}  // namespace fonts
