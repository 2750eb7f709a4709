#pragma once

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

    // The handler of a spinner: the model's change with the new value, then actionDone().
    template <class Model>
    std::function<void(int)> changeOf(Model &model, void (Model::*change)(int))
    {
        return [this, &model, change](int value) {
            (model.*change)(value);
            actionDone();
        };
    }
};
