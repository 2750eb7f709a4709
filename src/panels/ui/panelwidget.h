#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <functional>

// A panel of the tool window over its model. User actions go to the model's
// action methods; the panel then shows the model again and reports acted(),
// on which the tool window refreshes all its panels.
class PanelWidget : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Shows the model's state in the controls (values, steps, ranges, ticks,
    // texts, what is shown or enabled), raising nothing.
    virtual void refresh() = 0;

signals:
    // A user action was passed to the model (after the model's method returned).
    void acted();

protected:
    void actionDone()
    {
        refresh();
        emit acted();
    }

    // The handler of a control that hands on one value (a spinner's number, a
    // tick): the model's change with it, then actionDone().
    template <class Model, class Value>
    std::function<void(Value)> changeOf(Model &model, void (Model::*change)(Value))
    {
        return [this, &model, change](Value value) {
            (model.*change)(value);
            actionDone();
        };
    }

    // Runs `action` on each click of the button, then actionDone().
    void onClick(QAbstractButton *button, std::function<void()> action)
    {
        connect(button, &QAbstractButton::clicked, this, [this, action = std::move(action)] {
            action();
            actionDone();
        });
    }
};
