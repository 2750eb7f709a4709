#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <type_traits>

// What one panel handler wrote into the page: every property it changed with
// its old and new value, and the re-layout the target needs after the values
// are put back. The editor's undo stack keeps these records, so a colour,
// font, size or link change is undone like a move.
//
// A handler tracks each property before it writes (the old value is taken
// then), runs its operations, and calls finish(), which takes the new values
// and drops what did not change.
class PanelChange
{
public:
    struct Property
    {
        QString name;
        QVariant oldValue;
        QVariant newValue;
        std::function<QVariant()> get;
        std::function<void(const QVariant &)> set;
    };

    explicit PanelChange(QString target = {}) : target(std::move(target)) { }

    QString target;  // "TxtBoxes(2)", "Picture2", "Frame1", "Gbook"
    QList<Property> properties;
    // Re-lays the target out after undo() or redo() put its values back.
    std::function<void()> relayout;
    // The tool window arranges its panels for the selection again (a menu
    // colour request was served).
    bool rearrangeTools = false;

    bool isEmpty() const { return properties.isEmpty(); }
    const Property *find(const QString &name) const;

    template <class T>
    void track(const QString &name, T &member)
    {
        T *where = &member;
        track(
            name, [where] { return QVariant::fromValue(*where); },
            [where](const QVariant &v) { *where = v.value<T>(); });
    }
    void track(const QString &name, std::function<QVariant()> get, std::function<void(const QVariant &)> set);

    // Tracks a member and writes it.
    template <class T>
    void assign(const QString &name, T &member, const std::type_identity_t<T> &value)
    {
        track(name, member);
        member = value;
    }

    // Sets the re-layout of the target, an element or the menu (its
    // operations, then its changed() signal for the view), and runs it now.
    template <class Target>
    void relayoutTarget(Target *object, std::function<void()> layout = {})
    {
        relayout = [object, layout] {
            if (layout)
                layout();
            emit object->changed();
        };
        relayout();
    }

    void finish();
    void undo() const;
    void redo() const;
};
