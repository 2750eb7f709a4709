#include "guestbook/gbphp.h"
#include "guestbook/guestbook.h"

#include <QFile>
#include <QStringList>

namespace {

// The server script's template (data/guestbook/gbscript.php, compiled in). It
// runs on PHP 7.3 and later; the values of the guestbook are put in at its
// named slots @@...@@. Output and data are Windows-1251.
QString scriptTemplate()
{
    static const QString text = [] {
        QFile file(QStringLiteral(":/guestbook/gbscript.php"));
        const bool opened = file.open(QIODevice::ReadOnly);
        Q_ASSERT(opened);
        QString script = opened ? QString::fromUtf8(file.readAll()) : QString();
        if (script.endsWith(u'\n'))  // the file's last line end, not part of the script
            script.chop(1);
        return script;
    }();
    return text;
}

// The longest message kept: GbCa4 when it is a positive number.
int textMax(const QString &ca4)
{
    bool ok = false;
    const int n = ca4.trimmed().toInt(&ok);
    return ok && n > 0 ? n : 4096;
}

}  // namespace

QString Guestbook::GbIndex(const QString &pageFileName) const
{
    QString text = scriptTemplate();
    text.replace(QStringLiteral("@@TEXTMAX@@"), QString::number(textMax(GbCa(4))));
    text.replace(QStringLiteral("@@WIDTH@@"), QString::number(GbWidh()));
    text.replace(QStringLiteral("@@PAGE@@"), gbphp::literal(pageFileName));
    text.replace(QStringLiteral("@@TITLE@@"), gbphp::literal(GbLine(1)));  // last: any text
    return text.split(u'\n').join(QStringLiteral("\r\n"));
}
