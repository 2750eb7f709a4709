/*
 * Builds a two-button stepper for an integer kept within [minimum, maximum]. Clicks on either
 * arrow go through stepDown or stepUp to setValue. setValue clamps the value, stores it, refreshes
 * which buttons are enabled and emits valueChanged only when the stored value really changes.
 */
#include "app/ui/updown.h"

#include <QBoxLayout>
#include <QToolButton>

UpDown::UpDown(Qt::Orientation orientation, QWidget *parent) : QWidget(parent)
{
    const bool horizontal = orientation == Qt::Horizontal;
    // BottomToTop puts the down button, added first, below the up button. Horizontally, the down
    // button with its left arrow comes first at the left.
    auto *layout = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::BottomToTop, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_down = new QToolButton(this);
    m_up = new QToolButton(this);
    m_down->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
    m_up->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
    // Auto-repeat keeps a held button firing clicked. NoFocus leaves the keyboard focus where it
    // was when a button is clicked.
    for (QToolButton *b : {m_down, m_up}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(b);
    }
    connect(m_down, &QToolButton::clicked, this, &UpDown::stepDown);
    connect(m_up, &QToolButton::clicked, this, &UpDown::stepUp);
    updateButtons();
}

void UpDown::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    // A maximum below the minimum collapses to the minimum, so setRange(5, 2) gives 5..5. Setting
    // the current value again then clamps it into the new range.
    m_maximum = qMax(minimum, maximum);
    setValue(m_value);
    updateButtons();
}

void UpDown::setValue(int value)
{
    value = qBound(m_minimum, value, m_maximum);
    // After clamping, an unchanged value emits nothing, so stepping at a limit is silent.
    if (value == m_value)
        return;
    m_value = value;
    updateButtons();
    emit valueChanged(m_value);
}

void UpDown::updateButtons()
{
    m_down->setEnabled(m_value > m_minimum);
    m_up->setEnabled(m_value < m_maximum);
}
