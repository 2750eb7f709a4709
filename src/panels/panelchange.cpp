/*
 * Records what a panel handler changed so it can be undone and redone. track() snapshots a
 * property's old value with its getter and setter, and finish() reads the new values and drops
 * unchanged ones. undo() and redo() write the values back and then run the relayout, if one was
 * set.
 */
#include "panels/panelchange.h"

const PanelChange::Property *PanelChange::find(const QString &name) const
{
    for (const Property &p : properties)
        if (p.name == name)
            return &p;
    return nullptr;
}

void PanelChange::track(const QString &name, std::function<QVariant()> get, std::function<void(const QVariant &)> set)
{
    // A second track of the same name keeps the earlier snapshot, so repeated writes collapse into
    // one entry whose old value is the value before the first write.
    if (find(name))
        return;  // the first old value counts
    properties.append({name, get(), {}, std::move(get), std::move(set)});
}

void PanelChange::finish()
{
    for (Property &p : properties)
        p.newValue = p.get();
    properties.removeIf([](const Property &p) { return p.oldValue == p.newValue; });
}

void PanelChange::undo() const
{
    for (auto it = properties.crbegin(); it != properties.crend(); ++it)
        it->set(it->oldValue);
    if (relayout)
        relayout();
}

void PanelChange::redo() const
{
    for (const Property &p : properties)
        p.set(p.newValue);
    if (relayout)
        relayout();
}
