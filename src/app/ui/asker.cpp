/*
 * Asks one Question in a modal QMessageBox that carries the program's title, with Russian texts
 * put on the standard buttons it shows, and returns the button the user clicked.
 */
#include "app/ui/asker.h"

#include "app/apptexts.h"

#include <QAbstractButton>
#include <QApplication>

QMessageBox::StandardButton MessageBoxAsker::ask(QWidget *parent, const Question &question)
{
    QString shown = question.text;
    // Line ends stored as CR LF become single LFs before the text is shown in the box.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(question.icon, QString::fromUtf16(apptexts::MessageBoxTitle), shown, question.buttons, parent);
    const std::pair<QMessageBox::StandardButton, const char16_t *> texts[] = {
        {QMessageBox::Yes, apptexts::Yes},
        {QMessageBox::No, apptexts::No},
        {QMessageBox::Cancel, apptexts::Cancel},
        {QMessageBox::Ok, apptexts::Ok},
    };
    // Only the buttons the question asked for exist in the box; button() gives null for the
    // others, so those are skipped.
    for (const auto &[button, text] : texts) {
        if (QAbstractButton *b = box.button(button))
            b->setText(QString::fromUtf16(text));
    }
    if (question.beep)
        QApplication::beep();
    box.exec();
    return box.standardButton(box.clickedButton());
}
