#pragma once

#include "app/twips.h"

#include <QtGlobal>

// An up-down control as the panels keep it: a value between minimum and
// maximum, moved by step. A downward spinner runs the other way: its up arrow
// lowers the value, so the item it shifts moves up on the page.
struct Spinner
{
    int value;
    int step;
    int minimum;
    int maximum;
    bool downward = false;
    // The value is in twips; the user sees and types pixels, as everywhere
    // else in the panels.
    bool inTwips = false;

    // The number the user sees, and the value a typed number stands for.
    int shown() const { return inTwips ? twips::toPx(value) : value; }
    int fromShown(int number) const { return inTwips ? twips::fromPx(number) : number; }

    int clamped(int v) const { return qBound(minimum, v, maximum); }
    // The value an arrow click leads to.
    int arrow(bool up) const { return clamped(value + ((up != downward) ? step : -step)); }
    // Puts a new value in; false when the value did not move, since an
    // up-down control raises no change then.
    bool moveTo(int v)
    {
        v = clamped(v);
        if (v == value)
            return false;
        value = v;
        return true;
    }
};

// Keeps a flag raised for the length of a scope: the tool window's font reload
// guard, so that the font panel's own notifications while it is being filled
// are not written back into the element.
class RaisedFlag
{
public:
    explicit RaisedFlag(bool &flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~RaisedFlag() { m_flag = m_was; }
    RaisedFlag(const RaisedFlag &) = delete;
    RaisedFlag &operator=(const RaisedFlag &) = delete;

private:
    bool &m_flag;
    bool m_was;
};
