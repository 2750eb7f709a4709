#include "panels/ui/spinnerfield.h"

#include "app/ui/widgets.h"
#include "panels/panelcontrols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

SpinnerArrows::SpinnerArrows(const Spinner &spinner, Qt::Orientation orientation, QWidget *parent)
    : UpDown(orientation, parent), m_spinner(spinner)
{
    // The model moves the value, not the control's own step.
    disconnect(downButton(), &QToolButton::clicked, this, &UpDown::stepDown);
    disconnect(upButton(), &QToolButton::clicked, this, &UpDown::stepUp);
    connect(downButton(), &QToolButton::clicked, this, [this] { emit arrowClicked(m_spinner.arrow(false)); });
    connect(upButton(), &QToolButton::clicked, this, [this] { emit arrowClicked(m_spinner.arrow(true)); });
    refresh();
}

void SpinnerArrows::refresh()
{
    const QSignalBlocker block(this);
    setRange(m_spinner.minimum, m_spinner.maximum);
    setSingleStep(m_spinner.step);
    setValue(m_spinner.value);
    downButton()->setEnabled(m_spinner.arrow(false) != m_spinner.value);
    upButton()->setEnabled(m_spinner.arrow(true) != m_spinner.value);
}

SpinnerField::SpinnerField(const Spinner &spinner, Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent), m_spinner(spinner)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);

    m_number = new QLabel(this);
    m_number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_number->setFrameShape(QFrame::Panel);
    m_number->setFrameShadow(QFrame::Sunken);
    m_number->setMargin(2);
    setBackground(m_number, Qt::white);
    layout->addWidget(m_number, 1);

    m_arrows = new SpinnerArrows(spinner, orientation, this);
    m_arrows->setFixedWidth(orientation == Qt::Horizontal ? 30 : 16);
    layout->addWidget(m_arrows);
    connect(m_arrows, &SpinnerArrows::arrowClicked, this, &SpinnerField::arrowClicked);
    refresh();
}

void SpinnerField::refresh()
{
    m_number->setText(QString::number(m_spinner.value));
    m_arrows->refresh();
}

SpinnerField *spinnerField(const Spinner &spinner, Qt::Orientation arrows, const QString &tip, const QRect &twipsPlace,
                           QWidget *parent, const std::function<void(int)> &moved)
{
    auto *field = new SpinnerField(spinner, arrows, parent);
    field->setToolTip(tip);
    placeTwips(field, twipsPlace);
    QObject::connect(field, &SpinnerField::arrowClicked, field, moved);
    return field;
}
