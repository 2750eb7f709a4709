#pragma once

#include "elements/textmeasure.h"

#include <QString>

class QFont;
class QTextEdit;

// Gives a body box the frame and text margin its model measures with.
void frameBody(QTextEdit *box);

// Fills a body box: the rich text when there is one, otherwise the plain text
// (CR LF line ends) in one font and colour, with the indents and line distance
// of `layout`. The box is only filled again when any of these changed, so
// typing in it keeps its cursor. Returns whether it was filled.
bool fillBody(QTextEdit *box, QString &shownKey, const QString &plain, const QString &rich, const QFont &font,
              quint32 colour, const textmeasure::BodyBox &layout);
