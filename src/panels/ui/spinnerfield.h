#pragma once

#include "app/ui/updown.h"

#include <QWidget>

#include <functional>

struct Spinner;
class QLineEdit;

// The arrows of a panel's up-down control over the panel model's Spinner. The
// model decides what a click leads to (Spinner::arrow, so a downward spinner's
// up arrow lowers the value); refresh() shows the spinner's value, step, range
// and which arrow can still move it.
class SpinnerArrows : public UpDown
{
    Q_OBJECT
public:
    SpinnerArrows(const Spinner &spinner, Qt::Orientation orientation, QWidget *parent = nullptr);

    void refresh();

signals:
    // An arrow was clicked: the value the spinner's arrow leads to.
    void arrowClicked(int value);

private:
    const Spinner &m_spinner;
};

// An up-down control with its number beside it, so the user sees the value
// and can type another (taken on Enter or when the box loses the focus). The
// number is in pixels also where the spinner counts twips. The field carries
// the control's name and tooltip.
class SpinnerField : public QWidget
{
    Q_OBJECT
public:
    SpinnerField(const Spinner &spinner, Qt::Orientation orientation, QWidget *parent = nullptr);

    SpinnerArrows *upDown() const { return m_arrows; }
    QLineEdit *number() const { return m_number; }

    // Shows the spinner's value, raising nothing.
    void refresh();

signals:
    // An arrow was clicked or a number typed: the spinner's new value.
    void valueChosen(int value);

private:
    void numberTyped();

    const Spinner &m_spinner;
    QLineEdit *m_number;
    SpinnerArrows *m_arrows;
};

// A field for a spinner, placed at a rectangle given in twips, with its
// tooltip; each arrow click or typed number runs moved with the spinner's new value.
SpinnerField *spinnerField(const Spinner &spinner, Qt::Orientation arrows, const QString &tip, const QRect &twipsPlace,
                           QWidget *parent, const std::function<void(int)> &moved);
