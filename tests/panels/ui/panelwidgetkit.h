#pragma once

#include "panels/ui/spinnerfield.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// A named control of a panel; the test fails when it is missing.
template <class Control>
Control *control(const QWidget &panel, const char *name)
{
    auto *found = panel.findChild<Control *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The arrows of an up-down control, alone or in a field with its number.
inline const UpDown *arrows(const QWidget &panel, const char *name)
{
    const QWidget *named = control<QWidget>(panel, name);
    if (const auto *field = qobject_cast<const SpinnerField *>(named))
        return field->upDown();
    return qobject_cast<const UpDown *>(named);
}

// A click with the mouse on an up-down control's arrow.
inline void clickArrow(const QWidget &panel, const char *name, bool up)
{
    const UpDown *upDown = arrows(panel, name);
    QTest::mouseClick(up ? upDown->upButton() : upDown->downButton(), Qt::LeftButton);
}

// The number shown beside an up-down control.
inline QString shownNumber(const QWidget &panel, const char *name)
{
    return control<SpinnerField>(panel, name)->number()->text();
}
