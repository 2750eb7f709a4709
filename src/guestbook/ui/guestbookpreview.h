#pragma once

#include <QFrame>

#include <array>

class Guestbook;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

// The guestbook on the canvas: a life-size preview of the visitor form in the
// chosen colours, laid out by the guestbook's GbTune numbers. Its six captions
// are typed straight into the preview and kept in GbLine1 ... GbLine6.
class GuestbookPreview : public QFrame
{
    Q_OBJECT

public:
    GuestbookPreview(Guestbook &model, QWidget *parent);

    // Shows the model again: place, size, visibility, layout and colours.
    void refresh();

    // The caption box of GbLine n (1 title, 2 name, 3 URL, 4 page name, 5 city, 6 message).
    QLineEdit *captionBox(int n) const { return m_lines.at(n); }

signals:
    // The user pressed the preview or one of its parts: the canvas selects it.
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLineEdit *makeCaption(int line, Qt::Alignment alignment);
    QLabel *makeLabel(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    QFrame *makeInput();

    Guestbook &m_gb;
    std::array<QLineEdit *, 7> m_lines{};  // index 1 ... 6
    QLabel *m_email, *m_icq, *m_note;
    std::array<QLabel *, 3> m_marks{};
    std::array<QFrame *, 6> m_inputs{};  // name, e-mail, city, page name, URL, ICQ
    QTextEdit *m_message;
    QPushButton *m_send, *m_reset;
    quint32 m_borderColour = 0;
    QRect m_border;
};
