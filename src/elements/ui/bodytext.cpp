/*
 * Fills the canvas editor of a body box so it wraps the way textmeasure measures it. frameBody
 * gives the editor the same frame width and document margin. fillBody loads plain or rich text and
 * then applies formatBody's indents and line distance. fillBody skips the refill when shownKey and
 * the text already match, so the user's cursor survives a refresh.
 */
#include "elements/ui/bodytext.h"

#include "app/platformcolor.h"

#include <QSignalBlocker>
#include <QTextEdit>

void frameBody(QTextEdit *box)
{
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(int(textmeasure::FramePx));
    box->document()->setDocumentMargin(textmeasure::MarginPx);
}

bool fillBody(QTextEdit *box, QString &shownKey, const QString &plain, const QString &rich, const QFont &font,
              quint32 colour, const textmeasure::BodyBox &layout)
{
    QString typed = box->toPlainText();
    typed.replace(u'\n', QStringLiteral("\r\n"));
    const QString formatKey = font.toString() + u'|' + QString::number(colour) + u'|' + rich + u'|'
                              + QString::number(layout.leftIndent) + u'|' + QString::number(layout.rightIndent);
    if (formatKey == shownKey && typed == plain)
        return false;  // unchanged, or the user typed it: the cursor stays
    shownKey = formatKey;

    // The editor's signals are blocked so that filling it is not reported back as a user edit.
    const QSignalBlocker block(box);
    box->setFont(font);
    if (rich.isEmpty()) {
        box->clear();
        box->setCurrentFont(font);
        box->setTextColor(platformcolor::toQColor(colour));
        QString text = plain;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        box->insertPlainText(text);
        box->moveCursor(QTextCursor::Start);
    } else {
        box->setHtml(rich);
    }
    textmeasure::formatBody(*box->document(), font, layout);
    return true;
}
