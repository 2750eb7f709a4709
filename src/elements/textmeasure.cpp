#include "elements/textmeasure.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace textmeasure {

namespace {
constexpr double BorderPx = 2;  // sunken border of a body box, each side
}

bool needsScrollBar(const QString &text, const QFont &font, const BodyBox &box)
{
    const double innerWidth = box.width - 2 * BorderPx;
    const double innerHeight = box.height - 2 * BorderPx;
    if (text.isEmpty())
        return false;
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font);
    QTextOption option = doc.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(option);
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    doc.setPlainText(plain);
    if (box.leftIndent > 0 || box.rightIndent > 0) {
        QTextCursor cursor(&doc);
        cursor.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setLeftMargin(box.leftIndent);
        format.setRightMargin(box.rightIndent);
        cursor.mergeBlockFormat(format);
    }
    doc.setTextWidth(qMax(1.0, innerWidth));
    return doc.documentLayout()->documentSize().height() > innerHeight;
}

QString withCrLf(const QString &text)
{
    QString result = text;
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    result.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return result;
}

}  // namespace textmeasure
