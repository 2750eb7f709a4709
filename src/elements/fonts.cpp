#include "elements/fonts.h"

#include <QFontMetrics>

namespace fonts {

const QStringList &names()
{
    static const QStringList list = {
        QStringLiteral("System"),          QStringLiteral("Arial"),       QStringLiteral("Arial Black"),
        QStringLiteral("Comic Sans MS"),   QStringLiteral("Courier New"), QStringLiteral("Impact"),
        QStringLiteral("Times New Roman"), QStringLiteral("Verdana"),     QStringLiteral("MS Sans Serif"),
        QStringLiteral("Tahoma"),
    };
    return list;
}

int indexOf(const QString &name)
{
    return int(names().indexOf(name));
}

int pixelSize(double points)
{
    return qRound(points * 96 / 72.0);
}

QFont layoutFont(const QString &family, double points, bool bold, bool italic, bool underline)
{
    QFont font(family);
    font.setPixelSize(qMax(1, pixelSize(points)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // Exact pixel metrics: no hinting differences between screens.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

int labelAutoWidth(const QFont &font, const QString &caption)
{
    return QFontMetrics(font).horizontalAdvance(caption) + 2;
}

int labelAutoHeight(const QFont &font)
{
    return lineHeight(font) + 2;
}

int lineHeight(const QFont &font)
{
    return QFontMetrics(font).height();
}

}  // namespace fonts
