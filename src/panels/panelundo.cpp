/*
 * Wraps a PanelChange as an undo-stack step titled with its target. The redo made by the push is
 * skipped, and every later undo or redo replays the values and then runs the callback.
 */
#include "panels/panelundo.h"

PanelChangeCommand::PanelChangeCommand(PanelChange change, std::function<void()> afterwards, QUndoCommand *parent)
    : QUndoCommand(change.target, parent), m_change(std::move(change)), m_afterwards(std::move(afterwards))
{ }

void PanelChangeCommand::undo()
{
    m_change.undo();
    done();
}

void PanelChangeCommand::redo()
{
    if (m_pushed) {
        m_change.redo();
        done();
    }
    m_pushed = true;
}

void PanelChangeCommand::done() const
{
    if (m_afterwards)
        m_afterwards();
}
