#pragma once

#include "elements/textline.h"
#include "elements/ui/elementview.h"

class QLabel;
class QLineEdit;

// A text line on the canvas: the line box, and beside it the hint label while
// the line is empty. The element sizes itself to its text.
class TextLineView : public ElementView
{
    Q_OBJECT

public:
    TextLineView(TextLine &model, ElementRef ref, ViewServices services, QWidget *parent);

    QLineEdit *line() const { return m_line; }
    QLabel *hint() const { return m_hint; }

    // Txt_Focus: the line box takes the keyboard focus.
    void Txt_Focus();

protected:
    void showParts() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The line box takes the keyboard with the caret after its text.
    void typeAtEnd();

    TextLine &m_lineModel;
    QLineEdit *m_line;
    QLabel *m_hint;
};
