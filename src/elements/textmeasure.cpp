/*
 * Measures and formats body-box text the way a wrapping text document lays it out. needsScrollBar
 * lays the text out in a throwaway document, formats it through formatBody with the box's indents
 * and fixed line distance, and compares the result with the box's inner height. withCrLf brings
 * any mix of line ends to CR LF.
 */
#include "elements/textmeasure.h"

#include "elements/fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace textmeasure {

int lineHeight(const QFont &font)
{
    return fonts::lineHeight(font);
}

void formatBody(QTextDocument &doc, const QFont &font, const BodyBox &box)
{
    QTextCursor cursor(&doc);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setLeftMargin(box.leftIndent);
    format.setRightMargin(box.rightIndent);
    format.setLineHeight(lineHeight(font), QTextBlockFormat::FixedHeight);
    cursor.mergeBlockFormat(format);
}

bool needsScrollBar(const QString &text, const QFont &font, const BodyBox &box)
{
    if (text.isEmpty())
        return false;
    const double frameAndMargin = FramePx + MarginPx;
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font);
    QTextOption option = doc.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(option);
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    doc.setPlainText(plain);
    formatBody(doc, font, box);
    // The frame and margin stand on both sides, so a 223-pixel box wraps at 219 pixels, less the
    // indents that formatBody set as block margins. qMax keeps the width positive for tiny boxes.
    doc.setTextWidth(qMax(1.0, box.width - 2 * frameAndMargin));
    return doc.documentLayout()->documentSize().height() > box.height - 2 * frameAndMargin;
}

QString withCrLf(const QString &text)
{
    QString result = text;
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // This runs last, once every line end is a lone LF, so no CR is doubled: "a\rb\r\nc" ends as
    // "a\r\nb\r\nc".
    result.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return result;
}

}  // namespace textmeasure
