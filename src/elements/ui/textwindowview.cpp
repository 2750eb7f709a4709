/*
 * Shows a text-window element as a heading line and a body box, both placed from twip rectangles.
 * An edit of the heading may lead, through the asker, to a question about removing the heading,
 * and body edits go to the model through crlfText. A double click on the heading calls T_Resize,
 * and a double click on the body loads a text file into it.
 */
#include "elements/ui/textwindowview.h"

#include "app/ui/asker.h"
#include "elements/elementtexts.h"
#include "elements/ui/bodytext.h"
#include "elements/ui/filechooser.h"

#include <QEvent>
#include <QLineEdit>
#include <QTextEdit>

TextWindowView::TextWindowView(TextWindow &model, ElementRef ref, ViewServices services, QWidget *parent)
    : ElementView(model, ref, services, parent), m_window(model)
{
    m_heading = new QLineEdit(this);
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setFrame(false);
    m_body = new QTextEdit(this);
    m_body->setAcceptRichText(false);
    m_body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frameBody(m_body);
    watch(m_heading);
    watch(m_body);
    // Mouse events of a QTextEdit reach its viewport, which is why the viewport is watched and why
    // double clicks are tested against it.
    watch(m_body->viewport());

    connect(m_heading, &QLineEdit::textEdited, this, &TextWindowView::headingEdited);
    connect(m_body, &QTextEdit::textChanged, this, &TextWindowView::bodyEdited);
    refresh();
}

void TextWindowView::showParts()
{
    colourPart(this, m_window.T_BackColor, m_window.T_Lbl_ForeColor);

    const PartState text1 = m_window.Text1();
    placePart(m_heading, partRectFromTwips(text1), text1.visible);
    m_heading->setFont(m_window.Text1Font());
    colourPart(m_heading, m_window.T_Lbl_BackColor, m_window.T_Lbl_ForeColor);
    showText(m_heading, m_window.T_Lbl_txt);

    const PartState text2 = m_window.Text2();
    placePart(m_body, partRectFromTwips(text2), text2.visible);
    // The vertical bar is either always shown or never shown, as the model's bodyScrollBar says.
    m_body->setVerticalScrollBarPolicy(m_window.bodyScrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    colourPart(m_body, m_window.T_Txt_BackColor, m_window.T_Txt_ForeColor);
    fillBody(m_body, m_shownBody, m_window.T_Text, m_window.richBody(), m_window.Text2Font(), m_window.T_Txt_ForeColor,
             m_window.bodyBox());
}

bool TextWindowView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_window.T_TxBox_Active = true;
    if (watched == m_body && event->type() == QEvent::FocusIn)
        m_window.T_TxtForeCol();
    return ElementView::eventFilter(watched, event);
}

bool TextWindowView::partDoubleClicked(QWidget *part)
{
    if (part == m_heading)
        m_window.T_Resize();
    else if (part == m_body->viewport())
        loadBodyFile();
    else
        return false;
    return true;
}

void TextWindowView::headingEdited(const QString &text)
{
    // setHeadingText returns true only when the edit needs the removal question; otherwise nothing
    // more happens.
    if (!m_window.setHeadingText(text))
        return;
    const QMessageBox::StandardButton answer = m_services.asker.ask(
        this, {elementtexts::RemoveHeadingQuestion, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question});
    // Only Yes counts as consent; any other answer passes false.
    m_window.answerRemoveHeading(answer == QMessageBox::Yes);
}

void TextWindowView::bodyEdited()
{
    m_window.setBodyText(crlfText(m_body->toPlainText()));
}

void TextWindowView::loadBodyFile()
{
    const QString path = m_services.files.chooseTextFile(this, m_window.T_InitDir, elementtexts::BodyFileFilter);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // On failure the warning shows the unreadable-file text followed by the path.
    if (!m_window.loadBody(path))
        m_services.asker.ask(this, {elementtexts::BodyFileUnreadable + path, QMessageBox::Ok, QMessageBox::Warning});
}
