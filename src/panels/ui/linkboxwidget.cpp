/*
 * Builds a check box and an address line over a LinkBox that it only reads, and passes the user's
 * clicks and typing out through its own signals; the owner updates the model. The caption is a
 * separate word-wrapped label, and the event filter turns a left-button release on it into a click
 * on the box. refresh copies the LinkBox back into the controls with their signals blocked, so the
 * owner can call it after every change without hearing its own change again.
 */
#include "panels/ui/linkboxwidget.h"

#include "panels/linkbox.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

LinkBoxWidget::LinkBoxWidget(const LinkBox &box, const QString &caption, QWidget *parent) : QWidget(parent), m_box(box)
{
    // Zero margins keep the widget flush with the rectangle its owner gives it.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto *row = new QHBoxLayout;
    row->setSpacing(3);
    m_check = new QCheckBox(this);
    m_check->setObjectName("Check1");
    row->addWidget(m_check, 0, Qt::AlignTop);
    m_caption = new QLabel(caption, this);
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setWordWrap(true);
    // This widget sees the label's events first, which lets eventFilter make a caption click act
    // as a box click.
    m_caption->installEventFilter(this);
    row->addWidget(m_caption, 1);
    layout->addLayout(row);

    m_address = new QLineEdit(this);
    m_address->setObjectName("Text1");
    QPalette p = m_address->palette();
    p.setColor(QPalette::Base, Qt::white);
    m_address->setPalette(p);
    layout->addWidget(m_address);
    // The stretch keeps both rows at the top when the widget is taller than its content.
    layout->addStretch(1);

    // Signal to signal: nothing here touches the LinkBox, the owner's slot does.
    connect(m_check, &QCheckBox::clicked, this, &LinkBoxWidget::clicked);
    connect(m_address, &QLineEdit::textEdited, this, &LinkBoxWidget::addressEdited);
    refresh();
}

void LinkBoxWidget::refresh()
{
    // Both blockers last to the end of the method, so showing the model emits nothing back to the
    // owner.
    const QSignalBlocker blockCheck(m_check);
    const QSignalBlocker blockAddress(m_address);
    m_check->setChecked(m_box.ticked);
    // Setting the same text again would move the cursor while the user types.
    if (m_address->text() != m_box.address)
        m_address->setText(m_box.address);
}

bool LinkBoxWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_caption && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && m_check->isEnabled()) {
        // click() toggles the box and emits clicked, so a caption click takes the same path as a
        // click on the box; returning true ends the release there, and a disabled box cannot be
        // ticked through its caption.
        m_check->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
