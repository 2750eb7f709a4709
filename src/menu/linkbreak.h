#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// Breaking a page's short name into the lines of its menu link.
namespace linkbreak {

// Height of the box a link name is measured in, in twips.
inline constexpr int MeasureBoxHeight = 495;

// Every run of two or more blanks becomes one blank.
QString collapseBlanks(const QString &name);

// The line length L of a name: the smallest k for which the first k characters,
// word-wrapped into a box `widthTwips` wide in `font`, need more height than the
// 495-twip box has. 0 when the whole name fits.
int lineLength(const QString &name, const QFont &font, int widthTwips);

// The name broken into lines of at most `lineLength` characters (lineLength >= 1):
// whole words where they fit, a word longer than a line cut into pieces, and a
// last word that does not fit cut to fill the current line. Every character of
// the name is used once and in order, except single blanks dropped at a break.
QStringList breakLines(const QString &name, int lineLength);

// The link text for the HTML: each line with &, <, >, " written as entities,
// lines joined by "<br>".
QString htmlText(const QStringList &lines);

}  // namespace linkbreak
