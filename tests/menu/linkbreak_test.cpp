#include "elements/fonts.h"
#include "menu/linkbreak.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct BreakCase
{
    const char16_t *name;
    int lineLength;
    QStringList lines;
};

TEST(LinkBreak, BreaksNamesIntoLinesOfAtMostTheLineLength)
{
    const BreakCase cases[] = {
        // A word that fits moves on; the last word that does not fit is cut.
        {u"Главная страница", 8, {u"Главная "_s, u"страница"_s}},
        {u"Наши товары и услуги", 10, {u"Наши "_s, u"товары и у"_s, u"слуги"_s}},
        // A single word longer than a line is cut into pieces of L characters.
        {u"абвгдежзий", 4, {u"абвг"_s, u"дежз"_s, u"ий"_s}},
        // A line exactly L long ends before its blank; that blank alone is
        // dropped when the next word does not fit beside it.
        {u"abcd efgh ij", 4, {u"abcd"_s, u"efgh"_s, u" ij"_s}},
        // A name that is exactly one line.
        {u"abcd", 4, {u"abcd"_s}},
        // A word that does not fit after a current line closes that line.
        {u"ab cdef g", 5, {u"ab "_s, u"cdef "_s, u"g"_s}},
        // ...while a last word is cut to fill the current line.
        {u"ab cdef", 5, {u"ab cd"_s, u"ef"_s}},
    };
    for (const BreakCase &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(linkbreak::breakLines(name, c.lineLength), c.lines) << name.toStdString();
    }
}

TEST(LinkBreak, HtmlTextJoinsEscapedLinesWithBreaks)
{
    EXPECT_EQ(linkbreak::htmlText({u"Главная "_s, u"страница"_s}), u"Главная <br>страница"_s);
    EXPECT_EQ(linkbreak::htmlText({u"R&D <x>"_s, u"\"Q\""_s}), u"R&amp;D &lt;x&gt;<br>&quot;Q&quot;"_s);
}

TEST(LinkBreak, CollapsesRunsOfBlanks)
{
    EXPECT_EQ(linkbreak::collapseBlanks(u"a  b   c d"_s), u"a b c d"_s);
}

TEST(LinkBreak, LineLengthIsTheFirstPrefixThatOverflowsTheBox)
{
    const QFont font = fonts::layoutFont(u"Arial"_s, 12, false, false);
    EXPECT_EQ(linkbreak::lineLength(u"Дом"_s, font, 1500), 0);
    EXPECT_EQ(linkbreak::lineLength(QString(), font, 1500), 0);

    const QString name = u"Каталог продукции нашей компании"_s;
    const int L = linkbreak::lineLength(name, font, 1500);
    ASSERT_GT(L, 1);
    ASSERT_LT(L, name.size());
    // The prefix one shorter still fits on one line of the 100-pixel box, the
    // prefix of L characters does not.
    const QFontMetrics metrics(font);
    EXPECT_LE(metrics.horizontalAdvance(name.left(L - 1).trimmed()), 100);
    EXPECT_EQ(linkbreak::lineLength(name.left(L - 1), font, 1500), 0);
    EXPECT_EQ(linkbreak::lineLength(name.left(L), font, 1500), L);
}

TEST(LinkBreak, AVeryLongNameIsMeasuredAndBrokenQuickly)
{
    const QString name = QString(200000, u'ж');
    const int L = linkbreak::lineLength(name, fonts::layoutFont(u"Arial"_s, 12, false, false), 1500);
    ASSERT_GT(L, 0);
    const QStringList lines = linkbreak::breakLines(name, L);
    EXPECT_EQ(lines.join(QString()), name);
    EXPECT_EQ(lines.first().size(), L);
}

}  // namespace
