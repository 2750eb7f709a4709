#pragma once

#include "elements/textwindow.h"
#include "elements/ui/elementview.h"

class QLineEdit;
class QTextEdit;

// A text window on the canvas: the heading line and the rich body. The body
// loads a TXT or RTF file on a double click.
class TextWindowView : public ElementView
{
    Q_OBJECT

public:
    TextWindowView(TextWindow &model, ElementRef ref, ViewServices services, QWidget *parent);

    QLineEdit *heading() const { return m_heading; }
    QTextEdit *body() const { return m_body; }

protected:
    void showParts() override;
    bool partDoubleClicked(QWidget *part) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void headingEdited(const QString &text);
    void bodyEdited();
    void loadBodyFile();

    TextWindow &m_window;
    QLineEdit *m_heading;
    QTextEdit *m_body;
    QString m_shownBody;  // what the body box was last filled with
};
