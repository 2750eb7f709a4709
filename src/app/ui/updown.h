#pragma once

#include <QWidget>

class QToolButton;

// A small up-down control: two arrow buttons that step a value within a range
// (holding a button repeats). Its value has no text of its own.
class UpDown : public QWidget
{
    Q_OBJECT
public:
    explicit UpDown(Qt::Orientation orientation, QWidget *parent = nullptr);

    int value() const { return m_value; }
    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setSingleStep(int step) { m_step = step; }
    int singleStep() const { return m_step; }

    QToolButton *downButton() const { return m_down; }
    QToolButton *upButton() const { return m_up; }

public slots:
    void setValue(int value);  // clamped to the range
    void stepUp() { setValue(m_value + m_step); }
    void stepDown() { setValue(m_value - m_step); }

signals:
    void valueChanged(int value);

private:
    void updateButtons();

    QToolButton *m_down;
    QToolButton *m_up;
    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_step = 1;
};
