/*
 * Pins the text helpers that write page fragments, and the font table. It covers twips-to-pixel
 * conversion, number and font-size text, style and scrollbar CSS, quote and textarea escaping, and
 * font lookup and sizing. Expectations are exact strings and numbers, so any change in spacing or
 * rounding in those helpers fails here.
 */
#include "elements/fonts.h"
#include "elements/fragmenttext.h"
#include "printers.h"

#include <gtest/gtest.h>

namespace {

// Twips are rounded to whole twips, half to even, then divided by 15 with truncation toward zero.
// For example, 3320 gives 221.33 and so 221, 14 gives 0, and -30 gives exactly -2.
TEST(FragmentNumbers, PagePixelsRoundWholeTwipsThenDropTheRemainder)
{
    struct Case
    {
        double twips;
        int px;
    };
    const Case cases[] = {
        {0, 0},    {14, 0},   {15, 1}, {400, 26}, {3320, 221}, {29.5, 2},  // 29.5 rounds to 30 (even)
        {44.5, 2},                                                         // 44.5 rounds to 44 (even): 44 / 15 = 2
        {-16, -1},                                                         // toward zero, not down
        {-29, -1}, {-30, -2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fragment::pagePx(c.twips), c.px) << c.twips;
}

// Whole values print with no decimal point, and negative zero prints as plain 0.
TEST(FragmentNumbers, DecimalIsShortestWithoutPointForWholeValues)
{
    EXPECT_EQ(fragment::decimal(133), "133");
    EXPECT_EQ(fragment::decimal(-5), "-5");
    EXPECT_EQ(fragment::decimal(0.0), "0");
    EXPECT_EQ(fragment::decimal(-0.0), "0");
    EXPECT_EQ(fragment::decimal(12.5), "12.5");
    EXPECT_EQ(fragment::decimal(1234567), "1234567");
    // Sizes are written in points as the canvas draws them: the pixel size of
    // the points at 96 dpi, in points again (8 pt is drawn 11 px high).
    EXPECT_EQ(fragment::fontSize(8), "font-size: 8.25pt");
    EXPECT_EQ(fragment::fontSize(11), "font-size: 11.25pt");
    EXPECT_EQ(fragment::fontSize(9.75), "font-size: 9.75pt");
    // 40 pt is 53.33 px at 96 dpi and is drawn as 53 px, which is 39.75 pt. 9.75 pt is exactly 13
    // px, so it keeps its value.
    EXPECT_EQ(fragment::fontSize(40), "font-size: 39.75pt");
}

TEST(FragmentText, StyleSuffixOfTheFourFontStyles)
{
    // Bold always comes before italic. A non-empty suffix starts with a semicolon and ends with a
    // space, and plain text adds nothing.
    EXPECT_EQ(fragment::styleSuffix(true, true), "; font-weight: bold; font-style: italic ");
    EXPECT_EQ(fragment::styleSuffix(true, false), "; font-weight: bold ");
    EXPECT_EQ(fragment::styleSuffix(false, true), "; font-style: italic ");
    EXPECT_EQ(fragment::styleSuffix(false, false), "");
}

TEST(FragmentText, QuotesBecomeTwoApostrophesAndTextareaBodiesAreEscaped)
{
    EXPECT_EQ(fragment::quotesToApostrophes("say \"hi\""), "say ''hi''");
    EXPECT_EQ(fragment::quotesToApostrophes("<b>&'"), "<b>&'");
    // Only angle brackets and ampersands are escaped, so an existing entity is escaped a second
    // time. Double quotes and CR LF pass through.
    EXPECT_EQ(fragment::textareaBody("a</textarea>&amp;\"b\"\r\n"), "a&lt;/textarea&gt;&amp;amp;\"b\"\r\n");
}

TEST(FragmentText, ScrollbarColoursShowABlackShadowOnlyForABodyThatHadAScrollBar)
{
    // The spacing inside each declaration is pinned character for character. Only the shadow
    // colour depends on the flag.
    EXPECT_EQ(fragment::scrollbarColors("Yellow", true),
              "scrollbar-base-color: Yellow; scrollbar-highlight-color:Yellow;"
              "scrollbar-shadow-color: black ; scrollbar-darkshadow-color: Yellow");
    EXPECT_EQ(fragment::scrollbarColors("Yellow", false),
              "scrollbar-base-color: Yellow; scrollbar-highlight-color:Yellow;"
              "scrollbar-shadow-color:Yellow ; scrollbar-darkshadow-color: Yellow");
}

TEST(Fonts, ListOrderIsTheStoredOrder)
{
    // A position is the index in the stored list, and a name not in the list gives -1.
    ASSERT_EQ(fonts::names().size(), 10);
    EXPECT_EQ(fonts::indexOf("System"), 0);
    EXPECT_EQ(fonts::indexOf("Impact"), 5);
    EXPECT_EQ(fonts::indexOf("MS Sans Serif"), 8);
    EXPECT_EQ(fonts::indexOf("Tahoma"), 9);
    EXPECT_EQ(fonts::indexOf("Helvetica"), -1);
}

TEST(Fonts, LayoutFontsAreSizedInPixelsAt96Dpi)
{
    struct Case
    {
        double points;
        int px;
    };
    // Pixel size is points times 96/72, rounded to nearest: 8 pt is 10.67 px and so 11, and 11 pt
    // is 14.67 px and so 15.
    for (const Case c : {Case{8, 11}, Case{9, 12}, Case{10, 13}, Case{11, 15}, Case{40, 53}}) {
        const QFont font = fonts::layoutFont("Tahoma", c.points, true, false);
        EXPECT_EQ(font.pixelSize(), c.px) << c.points;
        EXPECT_EQ(font.family(), "Tahoma");  // the held name, whatever the system substitutes
        EXPECT_TRUE(font.bold());
    }
}

}  // namespace
