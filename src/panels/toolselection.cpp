/*
 * Gives a selection the names that controls and change records use: the bare control name, and for
 * an element that name followed by its index in parentheses.
 */
#include "panels/toolselection.h"

QString ToolSelection::controlName() const
{
    switch (object) {
    case Object::Nothing: return {};
    case Object::Element: return kindTag(element.kind);
    // The fixed names here belong to the page surface, the menu frame and the guestbook.
    case Object::Page: return QStringLiteral("Picture2");
    case Object::Menu: return QStringLiteral("Frame1");
    case Object::Guestbook: return QStringLiteral("Gbook");
    }
    // This is reached only for a value outside the enum.
    return {};
}

QString ToolSelection::targetName() const
{
    // For example, an element at index 3 gives its kind tag followed by "(3)". All other
    // selections give just the control name, and Nothing gives an empty string.
    if (object == Object::Element)
        return controlName() + '(' + QString::number(element.index) + ')';
    return controlName();
}
