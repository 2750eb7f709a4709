/*
 * Converts numbers and Booleans to and from their text forms in the menu and page files. Each
 * reader trims the text, checks it, and writes the out-parameter only on success, so a refused
 * text leaves the caller's value as it was.
 */
#include "menu/textforms.h"

#include <cmath>
#include <limits>

namespace textforms {

QString single(float value)
{
    return QString::number(double(value), 'g', 7);
}

QString whole(qint64 value)
{
    return QString::number(value);
}

QString boolean(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool toSingle(const QString &text, float &value)
{
    QString t = text.trimmed();
    // Commas become points only when the text has no point, so "9,75" reads as 9.75.
    if (!t.contains(u'.'))
        t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Values beyond the float range are refused here, before the cast below could turn them into
    // infinity.
    if (!ok || !std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        return false;
    value = float(v);
    return true;
}

bool toWhole(const QString &text, qint64 min, qint64 max, qint64 &value)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok || v < min || v > max)
        return false;
    value = v;
    return true;
}

bool toBoolean(const QString &text, bool &value)
{
    const QString t = text.trimmed();
    if (t == u"True") {
        value = true;
        return true;
    }
    if (t == u"False") {
        value = false;
        return true;
    }
    // Any other number counts as a Boolean: "-1" and "0.5" give true, "0" gives false, and NaN is
    // refused.
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || std::isnan(v))
        return false;
    value = v != 0;
    return true;
}

qint32 roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = std::nearbyint(value);  // the default rounding mode: halves to even
    // Out-of-range results are clamped before the cast, which would be undefined on them: 3e9
    // gives 2147483647, 2.5 gives 2 and 3.5 gives 4.
    if (r >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (r <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(r);
}

}  // namespace textforms
