#pragma once

#include "panels/panelchange.h"

#include <QUndoCommand>

// A panel change as a step of the editor's undo stack. The change has already
// been made when it is pushed, so the first redo (the push) does nothing.
class PanelChangeCommand : public QUndoCommand
{
public:
    explicit PanelChangeCommand(PanelChange change, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    PanelChange m_change;
    bool m_pushed = false;
};
