#include "guestbook/gbphp.h"
#include "guestbook/guestbook.h"

#include <QStringList>

using namespace Qt::StringLiterals;

// The configuration the server script includes: $a1 ... $a25, one line each.
QString Guestbook::GbConfig() const
{
    QStringList lines{QStringLiteral("<?php")};
    for (int n = 1; n <= 25; ++n) {
        // $a11 is the title as shown in the preview's title box.
        const QString value = n == 11 ? GbLine(1) : GbCa(n);
        const QString assign = n == 1 ? QStringLiteral(" =") : QStringLiteral("= ");
        lines << u"$a"_s + QString::number(n) + assign + gbphp::literal(value) + u';';
    }
    lines << QStringLiteral("?>");
    return lines.join(QStringLiteral("\r\n"));
}
