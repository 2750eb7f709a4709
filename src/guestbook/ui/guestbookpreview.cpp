/*
 * Shows the guestbook's visitor form on the canvas as a frame of labels, caption edits, look-alike
 * input frames, a message box and buttons, all built once in the constructor. refresh asks the
 * model for GbTune's layout and copies each box, font and colour onto its widget; it runs on the
 * model's changed and captionsLoaded signals. Editing a caption writes the text back through
 * setGbLine, which emits changed and refreshes again. An event filter on the children turns any
 * press or focus into activated.
 */
#include "guestbook/ui/guestbookpreview.h"

#include "app/platformcolor.h"
#include "app/twips.h"
#include "elements/fonts.h"
#include "guestbook/guestbook.h"
#include "guestbook/guestbooktexts.h"

#include <QEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Each twip field is converted on its own through twips::toPx.
QRect pixels(const GbBox &box)
{
    return {twips::toPx(box.left), twips::toPx(box.top), twips::toPx(box.width), twips::toPx(box.height)};
}

QFont fontOf(const GbFontSpec &font)
{
    return fonts::layoutFont(font.family, font.points, font.bold, false);
}

// The same colours go into all three groups so the disabled message box keeps them; auto fill
// makes the widget paint its background.
void colour(QWidget *w, quint32 back, quint32 text)
{
    QPalette p = w->palette();
    const QColor b = platformcolor::toQColor(back);
    const QColor t = platformcolor::toQColor(text);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, b);
        p.setColor(group, QPalette::Window, b);
        p.setColor(group, QPalette::Button, b);
        p.setColor(group, QPalette::Text, t);
        p.setColor(group, QPalette::WindowText, t);
        p.setColor(group, QPalette::ButtonText, t);
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

GuestbookPreview::GuestbookPreview(Guestbook &model, QWidget *parent) : QFrame(parent), m_gb(model)
{
    setFocusPolicy(Qt::ClickFocus);
    m_lines[1] = makeCaption(1, Qt::AlignCenter);
    for (int n = 2; n <= 5; ++n)
        m_lines[n] = makeCaption(n, Qt::AlignRight | Qt::AlignVCenter);
    m_lines[6] = makeCaption(6, Qt::AlignCenter);
    m_email = makeLabel(QString::fromUtf16(guestbooktexts::EmailCaption), Qt::AlignRight | Qt::AlignVCenter);
    m_icq = makeLabel(QString::fromUtf16(guestbooktexts::IcqCaption));
    m_note = makeLabel(QString::fromUtf16(guestbooktexts::RequiredNote));
    // Three marks in the order name, city, message, matched by index in refresh.
    for (QLabel *&mark : m_marks)
        mark = makeLabel(QStringLiteral("*"), Qt::AlignCenter);
    // Six frames in the order name, e-mail, city, page name, URL, ICQ, which refresh's inputs
    // array must keep.
    for (QFrame *&input : m_inputs)
        input = makeInput();
    m_message = new QTextEdit(this);
    m_message->setEnabled(false);
    m_message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_send = new QPushButton(QString::fromUtf16(guestbooktexts::SendButton), this);
    m_reset = new QPushButton(QString::fromUtf16(guestbooktexts::ResetButton), this);
    // The message viewport and buttons get the filter too, so presses there still emit activated.
    for (QWidget *w : {static_cast<QWidget *>(m_message), m_message->viewport(), static_cast<QWidget *>(m_send),
                       static_cast<QWidget *>(m_reset)})
        w->installEventFilter(this);
    m_send->setFocusPolicy(Qt::NoFocus);
    m_reset->setFocusPolicy(Qt::NoFocus);

    connect(&model, &Guestbook::changed, this, &GuestbookPreview::refresh);
    connect(&model, &Guestbook::captionsLoaded, this, &GuestbookPreview::refresh);
    refresh();
}

QLineEdit *GuestbookPreview::makeCaption(int line, Qt::Alignment alignment)
{
    auto *box = new QLineEdit(this);
    box->setFrame(false);
    box->setAlignment(alignment);
    box->installEventFilter(this);
    // textEdited fires only for user typing, not for setText in refresh, so refresh never writes
    // captions back.
    connect(box, &QLineEdit::textEdited, this, [this, line](const QString &text) { m_gb.setGbLine(line, text); });
    return box;
}

QLabel *GuestbookPreview::makeLabel(const QString &text, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, this);
    label->setAlignment(alignment);
    label->installEventFilter(this);
    return label;
}

QFrame *GuestbookPreview::makeInput()
{
    auto *input = new QFrame(this);
    input->setFrameShape(QFrame::Panel);
    input->setFrameShadow(QFrame::Sunken);
    input->installEventFilter(this);
    return input;
}

void GuestbookPreview::refresh()
{
    const GbPreviewLayout l = m_gb.GbTune();
    // Assigned directly, without a signal, so refresh does not trigger itself.
    m_gb.Width = float(l.elementWidth);  // the element is as wide as its form
    // Placed from the float canvas Left and Top, not from GbLeft and GbTop.
    setGeometry(twips::toPx(qRound(m_gb.Left)), twips::toPx(qRound(m_gb.Top)), twips::toPx(l.elementWidth),
                twips::toPx(l.elementHeight));
    colour(this, l.background, l.captionText);

    const std::array<std::pair<int, GbBox>, 6> captions{{{1, l.title},
                                                         {2, l.nameCaption},
                                                         {3, l.urlCaption},
                                                         {4, l.pageNameCaption},
                                                         {5, l.cityCaption},
                                                         {6, l.messageCaption}}};
    for (const auto &[n, box] : captions) {
        QLineEdit *edit = m_lines[n];
        edit->setGeometry(pixels(box));
        // setText only when different, so a box being typed into keeps its cursor after the
        // refresh its own edit caused.
        if (edit->text() != m_gb.GbLine(n))
            edit->setText(m_gb.GbLine(n));
    }
    m_lines[1]->setFont(fontOf(l.titleFont));
    colour(m_lines[1], l.titleBackground, l.titleText);
    for (int n : {2, 5}) {
        m_lines[n]->setFont(fontOf(l.boldCaptionFont));
        colour(m_lines[n], l.background, l.captionText);
    }
    for (int n : {3, 4}) {
        m_lines[n]->setFont(fontOf(l.captionFont));
        colour(m_lines[n], l.background, l.captionText);
    }
    m_lines[6]->setFont(fontOf(l.boldCaptionFont));
    colour(m_lines[6], l.background, l.captionText);

    m_email->setGeometry(pixels(l.emailCaption));
    m_email->setFont(fontOf(l.captionFont));
    m_icq->setGeometry(pixels(l.icqCaption));
    m_icq->setFont(fontOf(l.captionFont));
    m_note->setGeometry(pixels(l.requiredNote));
    m_note->setFont(fontOf(l.noteFont));
    const std::array<GbBox, 3> marks{l.nameMark, l.cityMark, l.messageMark};
    for (size_t i = 0; i < marks.size(); ++i) {
        m_marks[i]->setGeometry(pixels(marks[i]));
        m_marks[i]->setFont(fontOf(l.boldCaptionFont));
    }
    for (QLabel *label : {m_email, m_icq, m_note, m_marks[0], m_marks[1], m_marks[2]})
        colour(label, l.background, l.captionText);

    const std::array<GbBox, 6> inputs{l.nameInput, l.emailInput, l.cityInput, l.pageNameInput, l.urlInput, l.icqInput};
    for (size_t i = 0; i < inputs.size(); ++i) {
        m_inputs[i]->setGeometry(pixels(inputs[i]));
        colour(m_inputs[i], l.inputBackground, l.captionText);
    }
    m_message->setGeometry(pixels(l.messageBox));
    colour(m_message, l.inputBackground, l.messageText);

    for (QPushButton *button : {m_send, m_reset}) {
        button->setFont(fontOf(l.buttonFont));
        colour(button, l.titleBackground, l.captionText);
    }
    m_send->setGeometry(pixels(l.sendButton));
    m_reset->setGeometry(pixels(l.resetButton));

    // Kept for paintEvent, which draws the border over the children's background.
    m_border = pixels(l.border);
    m_borderColour = l.borderColour;
    // Hidden when the page holds no guestbook.
    setVisible(m_gb.Visible);
    update();
}

bool GuestbookPreview::eventFilter(QObject *watched, QEvent *event)
{
    // Any press or focus in a child activates the element; the event is passed on, not swallowed.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn)
        emit activated();
    return QFrame::eventFilter(watched, event);
}

void GuestbookPreview::mousePressEvent(QMouseEvent *event)
{
    emit activated();
    event->accept();  // the press is the element's; the page under it must not see it
}

void GuestbookPreview::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(platformcolor::toQColor(m_borderColour), 2));
    // Inset by one pixel so the 2-pixel pen, centred on the rectangle's edge, stays inside the
    // widget.
    painter.drawRect(m_border.adjusted(1, 1, -1, -1));
}
