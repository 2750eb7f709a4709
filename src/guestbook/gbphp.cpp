/*
 * Turns a value into a double-quoted PHP string literal for the server scripts.
 */
#include "guestbook/gbphp.h"

#include "app/textfile.h"

namespace gbphp {

QString literal(const QString &value)
{
    QString out = QStringLiteral("\"");
    for (QChar c : textfile::asCp1251(value)) {
        if (c == u'\\' || c == u'"' || c == u'$')
            out += u'\\';
        // A line feed (0x0A) becomes \x0a: width 2, base 16, zero padded.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + u'"';
}

}  // namespace gbphp
