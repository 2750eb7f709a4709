/*
 * Shows a one-line text element: a line box whose edits go straight to TextLine::setLineText, and
 * a hint label placed by the model's Label state. A press on the view or the hint puts the caret
 * at the end of the line. Focus that arrives by Tab skips the select-all.
 */
#include "elements/ui/textlineview.h"

#include "app/platformcolor.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

TextLineView::TextLineView(TextLine &model, ElementRef ref, ViewServices services, QWidget *parent)
    : ElementView(model, ref, services, parent), m_lineModel(model)
{
    m_line = new QLineEdit(this);
    m_line->setAlignment(Qt::AlignCenter);
    m_line->setFrame(false);
    m_line->setTextMargins(0, 0, 0, 0);
    m_hint = new QLabel(this);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setFrameShape(QFrame::Box);
    colourPart(m_hint, platformcolor::TooltipBack, platformcolor::TooltipText);
    watch(m_line);
    watch(m_hint);
    // textEdited fires only for user edits, so text set by showParts is not sent back to the
    // model.
    connect(m_line, &QLineEdit::textEdited, &model, &TextLine::setLineText);
    refresh();
}

void TextLineView::showParts()
{
    colourPart(this, m_lineModel.L_Txt_BackColor, m_lineModel.L_Txt_ForeColor);

    placePart(m_line, partRectFromPixels(m_lineModel.Text0()), true);
    m_line->setFont(m_lineModel.Text0Font());
    colourPart(m_line, m_lineModel.L_Txt_BackColor, m_lineModel.L_Txt_ForeColor);
    showText(m_line, m_lineModel.L_Text);

    const PartState label = m_lineModel.Label();
    placePart(m_hint, partRectFromPixels(label), label.visible);
    m_hint->setFont(m_lineModel.LabelFont());
    m_hint->setText(m_lineModel.labelCaption());
}

bool TextLineView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_lineModel.L_Enadled = true;
    // The caret move is queued so that it runs after the line box's own focus handling has
    // selected the text.
    if (watched == m_line && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent *>(event)->reason() == Qt::TabFocusReason) {
        // Reached by Tab the box would select its whole text, and the first
        // key would replace it: the caret goes to the end instead.
        QMetaObject::invokeMethod(
            m_line, [line = m_line] { line->end(false); }, Qt::QueuedConnection);
    }
    // The base class sees the event first, and the hint's jump to the line follows it.
    const bool handled = ElementView::eventFilter(watched, event);
    // A click on the hint beside an empty line starts typing in the line.
    if (watched == m_hint && event->type() == QEvent::MouseButtonPress)
        typeAtEnd();
    return handled;
}

void TextLineView::mousePressEvent(QMouseEvent *event)
{
    m_lineModel.L_Enadled = true;
    ElementView::mousePressEvent(event);
    typeAtEnd();
}

void TextLineView::typeAtEnd()
{
    // Mouse focus, unlike Tab focus, does not select the text, so end(false) only moves the caret.
    m_line->setFocus(Qt::MouseFocusReason);
    m_line->end(false);
}

void TextLineView::Txt_Focus()
{
    // Takes focus with the default reason and leaves the caret where it was.
    m_line->setFocus();
}
