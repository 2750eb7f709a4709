#include "guestbook/gbphp.h"

namespace gbphp {

QString doubleQuoted(const QString &value)
{
    QString out = QStringLiteral("\"");
    for (QChar c : value) {
        if (c == u'\\' || c == u'"' || c == u'$')
            out += u'\\';
        out += c;
    }
    return out + u'"';
}

QString singleQuoted(const QString &value)
{
    QString out = QStringLiteral("'");
    for (QChar c : value) {
        if (c == u'\\' || c == u'\'')
            out += u'\\';
        out += c;
    }
    return out + u'\'';
}

}  // namespace gbphp
