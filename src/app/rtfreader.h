#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// A small RTF reader: groups, control words, \'hh in code page 1251, \uN with its
// fallback skipped, \b, \i, \ul, \cfN with the colour table, \fsN, \par and
// \line; destinations that hold no text (font table, stylesheet, info, \*) are
// skipped, unknown control words are ignored. A truncated file gives what was read.
namespace rtf {

// Replaces the document's content with the RTF text. False when the bytes are
// not RTF (they do not start with "{\rtf"); the document is then unchanged.
bool read(const QByteArray &rtfBytes, QTextDocument &document);

// Reads an RTF file; false when it is missing, unreadable or not RTF, and the
// document keeps its previous text.
bool load(const QString &path, QTextDocument &document);

}  // namespace rtf
