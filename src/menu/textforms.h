#pragma once

#include <QString>

// How numbers and Booleans stand in the menu file and the page files. The writer
// uses the point as decimal separator whatever the locale; the reader accepts the
// point and, for files written on systems that use it, the comma.
namespace textforms {

// A single-precision value with up to seven significant digits, whole values
// without a fraction: 1500 gives "1500", 9.75 gives "9.75".
QString single(float value);
QString whole(qint64 value);
QString boolean(bool value);  // "True" / "False"

// Each reader is false when the text is not a value of its form; the value is
// then left unchanged.
bool toSingle(const QString &text, float &value);  // finite values only
bool toWhole(const QString &text, qint64 min, qint64 max, qint64 &value);
bool toBoolean(const QString &text, bool &value);  // "True"/"False", or a number: 0 is false

// Rounds to the nearest whole number, halves to even, clamped to the 32-bit range.
qint32 roundHalfEven(double value);

}  // namespace textforms
