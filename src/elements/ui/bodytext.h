#pragma once

#include <QString>

class QFont;
class QTextEdit;

// Fills a body box: the rich text when there is one, otherwise the plain text
// (CR LF line ends) in one font and colour. The box is only filled again when
// any of these changed, so typing in it keeps its cursor. Returns whether it
// was filled.
bool fillBody(QTextEdit *box, QString &shownKey, const QString &plain, const QString &rich, const QFont &font,
              quint32 colour);
