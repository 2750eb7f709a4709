/*
 * Provides numeric controls over a Spinner owned by the model: SpinnerArrows is an UpDown whose
 * buttons ask the Spinner for the next value instead of stepping by themselves, and SpinnerField
 * pairs those arrows with a number box. Neither changes the Spinner; both emit the chosen value,
 * spinnerField connects that to the model's handler, and the owner's later refresh shows the
 * Spinner's new state.
 */
#include "panels/ui/spinnerfield.h"

#include "app/ui/widgets.h"
#include "panels/panelcontrols.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

SpinnerArrows::SpinnerArrows(const Spinner &spinner, Qt::Orientation orientation, QWidget *parent)
    : UpDown(orientation, parent), m_spinner(spinner)
{
    // The model moves the value, not the control's own step.
    disconnect(downButton(), &QToolButton::clicked, this, &UpDown::stepDown);
    disconnect(upButton(), &QToolButton::clicked, this, &UpDown::stepUp);
    // arrow(false) and arrow(true) give the value one arrow press would reach, and that value is
    // emitted unchanged.
    connect(downButton(), &QToolButton::clicked, this, [this] { emit arrowClicked(m_spinner.arrow(false)); });
    connect(upButton(), &QToolButton::clicked, this, [this] { emit arrowClicked(m_spinner.arrow(true)); });
    refresh();
}

void SpinnerArrows::refresh()
{
    // Blocked so that setting the range, step and value emits none of UpDown's signals back.
    const QSignalBlocker block(this);
    setRange(m_spinner.minimum, m_spinner.maximum);
    setSingleStep(m_spinner.step);
    setValue(m_spinner.value);
    // A button is disabled when its arrow would leave the value as it is; for example, if
    // arrow(true) returns the current value, the up button greys out.
    downButton()->setEnabled(m_spinner.arrow(false) != m_spinner.value);
    upButton()->setEnabled(m_spinner.arrow(true) != m_spinner.value);
}

SpinnerField::SpinnerField(const Spinner &spinner, Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent), m_spinner(spinner)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);

    m_number = new QLineEdit(this);
    m_number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The validator bounds typing to at most five digits, with a minus sign allowed only when the
    // Spinner can go negative; the Spinner's own range is applied in numberTyped.
    m_number->setValidator(new QIntValidator(spinner.minimum < 0 ? -99999 : 0, 99999, m_number));
    m_number->setTextMargins(0, 0, 1, 0);
    connect(m_number, &QLineEdit::editingFinished, this, &SpinnerField::numberTyped);
    layout->addWidget(m_number, 1);

    m_arrows = new SpinnerArrows(spinner, orientation, this);
    // Horizontal arrows get a wider strip (30 pixels) than vertical ones (16).
    m_arrows->setFixedWidth(orientation == Qt::Horizontal ? 30 : 16);
    layout->addWidget(m_arrows);
    connect(m_arrows, &SpinnerArrows::arrowClicked, this, &SpinnerField::valueChosen);
    refresh();
}

void SpinnerField::refresh()
{
    const QSignalBlocker block(m_number);
    // shown() is the number as displayed, which numberTyped converts back with fromShown.
    const QString shown = QString::number(m_spinner.shown());
    if (m_number->text() != shown)
        m_number->setText(shown);
    m_arrows->refresh();
}

void SpinnerField::numberTyped()
{
    bool ok = false;
    // Empty or unparsable text leaves ok false, so nothing is emitted and the refresh below
    // restores the shown value.
    const int number = m_number->text().toInt(&ok);
    const int value = m_spinner.clamped(m_spinner.fromShown(number));
    // The typed number, converted from its shown form and passed through clamped, is emitted only
    // if it parsed and differs from the current value, so retyping the same number does nothing.
    if (ok && value != m_spinner.value)
        emit valueChosen(value);
    refresh();  // a number out of range shows the value it came to
}

SpinnerField *spinnerField(const Spinner &spinner, Qt::Orientation arrows, const QString &tip, const QRect &twipsPlace,
                           QWidget *parent, const std::function<void(int)> &moved)
{
    auto *field = new SpinnerField(spinner, arrows, parent);
    field->setToolTip(tip);
    placeTwips(field, twipsPlace);
    // The field is the connection's context, so `moved` is no longer called once the field is
    // destroyed.
    QObject::connect(field, &SpinnerField::valueChosen, field, moved);
    return field;
}
