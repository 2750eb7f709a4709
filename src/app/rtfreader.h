#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// A small RTF reader: groups, control words, \'hh in code page 1251, \uN with its
// fallback skipped, \b, \i, \ul, \strike, \v, \cfN with the colour table, \fN with
// the font table, \fsN (pixel size at 96 dpi), \plain, paragraph alignment and
// indents up to \pard, \par, \line and \tab; destinations that hold no text
// (stylesheet, info, pictures, headers, \*) are skipped, unknown control words are
// ignored. A truncated file gives what was read; nesting is bounded, so damaged or
// hostile bytes never crash or hang the reader.
namespace rtf {

// Replaces the document's content with the RTF text. False when the bytes are
// not RTF (they do not start with "{\rtf"); the document is then unchanged.
bool read(const QByteArray &rtfBytes, QTextDocument &document);

// Reads an RTF file; false when it is missing, unreadable or not RTF, and the
// document keeps its previous text.
bool load(const QString &path, QTextDocument &document);

}  // namespace rtf
