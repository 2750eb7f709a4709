#pragma once

#include <QString>

// PHP string literals for values the program writes into its server scripts.
namespace gbphp {

// "value" as a double-quoted PHP string that holds the value's Windows-1251
// bytes as data, whatever they are. The value is converted first and escaped
// after, so that a character the conversion turns into a quote, a dollar sign
// or a backslash (fullwidth "＇" -> "'") is escaped too: backslash, double
// quote and dollar sign get a backslash, control characters (line breaks, NUL)
// stand as \xHH.
QString literal(const QString &value);

}  // namespace gbphp
