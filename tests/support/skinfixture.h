#pragma once

#include "testsite.h"

#include <QColor>
#include <QString>
#include <ostream>

class PictureBox;

// Writes the skin bitmaps the shell windows use into the site's TLS folder, each
// in a colour of its own, so a test can tell from the pixels which face shows.
void writeSkins(const TestSite &site);
QColor skinColour(const QString &bitmapName);

// The colour in the middle of the picture a control shows (invalid without one).
QColor shownColour(const PictureBox *box);

// An RTF file with a bold word, for hint files.
void writeHint(const TestSite &site, int number, const QString &boldWord);

// Readable QString values in test failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
