#include "elements/fonts.h"

#include <QFontInfo>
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

QString genericFamily(const QString &name)
{
    if (name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("serif");
    if (name.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("monospace");
    if (name.compare(QLatin1String("Comic Sans MS"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("cursive");
    return QStringLiteral("sans-serif");
}

QString cssFamily(const QString &name)
{
    // The face the canvas draws for the name: the font itself, its metric twin
    // (Liberation Sans for Arial) or a stand-in. Named next, it makes every
    // browser that has it draw the canvas's very face; browsers differ in what
    // they take for a bare generic family.
    const QString face = QFontInfo(layoutFont(name, 12, false, false)).family();
    QString stack = name;
    if (!face.isEmpty() && face.compare(name, Qt::CaseInsensitive) != 0)
        stack += QStringLiteral(", ") + face;
    return stack + QStringLiteral(", ") + genericFamily(name);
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
