#include "panels/panelundo.h"

PanelChangeCommand::PanelChangeCommand(PanelChange change, QUndoCommand *parent)
    : QUndoCommand(change.target, parent), m_change(std::move(change))
{
}

void PanelChangeCommand::undo() { m_change.undo(); }

void PanelChangeCommand::redo()
{
    if (m_pushed)
        m_change.redo();
    m_pushed = true;
}
