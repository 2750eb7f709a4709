#pragma once

#include "panels/panelchange.h"

#include <QUndoCommand>

#include <functional>

// A panel change as a step of the editor's undo stack. The change has already
// been made when it is pushed, so the first redo (the push) does nothing.
// `afterwards` runs after each later undo or redo, so that the tool window can
// show the values put back.
class PanelChangeCommand : public QUndoCommand
{
public:
    explicit PanelChangeCommand(PanelChange change, std::function<void()> afterwards = {},
                                QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void done() const;

    PanelChange m_change;
    std::function<void()> m_afterwards;
    bool m_pushed = false;
};
