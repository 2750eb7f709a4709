#pragma once

#include <QString>

// PHP string literals for values the program writes into its server scripts.
namespace gbphp {

// "value" with backslash, double quote and dollar sign escaped, so that any text
// (a title with quotes, a name with a dollar sign) stays one plain string.
QString doubleQuoted(const QString &value);
// 'value' with backslash and apostrophe escaped.
QString singleQuoted(const QString &value);

}  // namespace gbphp
