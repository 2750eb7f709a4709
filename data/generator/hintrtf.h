#pragma once

#include <QByteArray>
#include <QString>

// Turns the readable source of a hint into the RTF file the hints window loads:
// code page 1251 with every non-ASCII letter written as \'hh, one font, a small
// colour table, bold, italic and coloured runs, one paragraph per block or item.
namespace hintrtf {

// The RTF text, or an empty array with *error naming the line and the fault
// (unbalanced markup, an unknown colour, a character code page 1251 lacks).
QByteArray convert(const QString &source, QString *error);

}  // namespace hintrtf
