#include "menu/linkbreak.h"

#include "app/twips.h"

#include <QRegularExpression>
#include <QTextLayout>

namespace linkbreak {

QString collapseBlanks(const QString &name)
{
    static const QRegularExpression runOfBlanks(QStringLiteral(" {2,}"));
    QString result = name;
    result.replace(runOfBlanks, QStringLiteral(" "));
    return result;
}

namespace {

// Whether the first k characters need more height than the measuring box has.
// Lines are laid out only until the height is exceeded, so a long name costs
// no more than its first few lines.
bool overflows(const QString &name, qsizetype k, const QFont &font, qreal width)
{
    constexpr qreal boxHeight = MeasureBoxHeight / double(twips::PerPixel);
    QTextLayout layout(name.left(k), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    bool over = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        height += line.height();
        if (height > boxHeight) {
            over = true;
            break;
        }
    }
    layout.endLayout();
    return over;
}

}  // namespace

int lineLength(const QString &name, const QFont &font, int widthTwips)
{
    const qreal width = qMax(0, widthTwips) / double(twips::PerPixel);
    if (name.isEmpty() || !overflows(name, name.size(), font, width))
        return 0;
    // Appending characters never lowers the wrapped height, so the first k that
    // overflows is found by halving.
    qsizetype fits = 0, over = name.size();
    while (over - fits > 1) {
        const qsizetype mid = fits + (over - fits) / 2;
        if (overflows(name, mid, font, width))
            over = mid;
        else
            fits = mid;
    }
    return int(over);
}

QStringList breakLines(const QString &name, int lineLength)
{
    const qsizetype L = qMax(1, lineLength);
    const qsizetype n = name.size();
    QStringList lines;
    QString current;
    qsizetype pos = 0;
    qsizetype blank = -1;  // the first blank at or after pos, or n when none follows
    for (;;) {
        if (blank < pos) {
            blank = name.indexOf(u' ', pos);
            if (blank < 0)
                blank = n;
        }
        if (blank < n) {
            const QStringView word = QStringView(name).mid(pos, blank - pos);
            const qsizetype joined = current.size() + word.size();
            if (joined > L) {
                if (current.isEmpty()) {
                    lines.append(word.left(L).toString());
                    pos += L;
                } else {
                    if (current != u" ")
                        lines.append(current);
                    current.clear();
                }
            } else if (joined == L) {
                lines.append(current + word.toString());
                current.clear();
                pos = blank;  // the blank starts the next line
            } else {
                current += word;
                current += u' ';
                pos = blank + 1;
            }
            continue;
        }
        const QStringView rest = QStringView(name).mid(pos);
        if (current.size() + rest.size() <= L) {
            lines.append(current + rest.toString());
            return lines;
        }
        const qsizetype take = L - current.size();
        lines.append(current + rest.left(take).toString());
        current.clear();
        pos += take;
    }
}

QString htmlText(const QStringList &lines)
{
    QStringList escaped;
    escaped.reserve(lines.size());
    for (const QString &line : lines)
        escaped.append(line.toHtmlEscaped());
    return escaped.join(QStringLiteral("<br>"));
}

}  // namespace linkbreak
