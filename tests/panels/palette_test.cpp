/*
 * Checks the static palette table and the ColourPalette that picks from it. The table holds cells
 * numbered 0 to 140 that tile a 13 by 11 grid exactly once, with the transparent cell spanning
 * three columns. Web texts are kept verbatim, and platform values put blue in the high byte.
 * ColourPalette starts on the transparent cell. On choose, it raises WcolClick after setting the
 * web colour but before updating the name label and the mark.
 */
#include "app/platformcolor.h"
#include "panels/palette.h"
#include "panelkit.h"

#include <QSet>

TEST(PaletteTable, FillsTheGridOnceWithEveryCell)
{
    QSet<int> numbers;
    QSet<QPair<int, int>> places;
    for (const PaletteCell &c : palette::cells()) {
        numbers.insert(c.number);
        // The transparent cell takes three grid columns; every other cell takes one.
        const int span = c.transparent() ? 3 : 1;
        for (int col = c.column; col < c.column + span; ++col)
            places.insert({c.row, col});
    }
    EXPECT_EQ(numbers.size(), 141);
    EXPECT_EQ(*std::max_element(numbers.begin(), numbers.end()), 140);
    // There are 140 single cells plus one three-wide cell, which makes 143 places. A set of that
    // size means no two cells share a place.
    EXPECT_EQ(places.size(), 13 * 11);  // no cell overlaps another
    // Places step 210 across and 240 down from (30, 360), and a single cell is 180 by 195. Cell
    // 119 therefore sits at column 5, row 12.
    EXPECT_EQ(palette::cell(140)->place(), QRect(30, 360, 435, 195));
    EXPECT_EQ(palette::cell(119)->place(), QRect(30 + 210 * 5, 360 + 240 * 12, 180, 195));  // BlueViolet
}

TEST(PaletteTable, KeepsTheWebTextsAsThePagesCarryThem)
{
    QStringList withBlank;
    for (const PaletteCell &c : palette::cells())
        if (c.webText().endsWith(' '))
            withBlank << c.webText();
    EXPECT_EQ(withBlank, (QStringList{"DarkGray ", "Bisque ", "LightBlue ", "MistyRose "}));

    const PaletteCell &lightGray = *palette::cell(5);
    EXPECT_EQ(lightGray.webText(), "#C9CACD");
    EXPECT_EQ(lightGray.nameShown(), "LightGray");
    // The web text and the platform value can disagree: this cell carries "#C9CACD" but paints
    // D3D3D3.
    EXPECT_EQ(lightGray.platformValue(), 0xD3D3D3u);
    // Two cells can share a value while keeping distinct web texts.
    EXPECT_EQ(palette::cell(89)->platformValue(), palette::cell(90)->platformValue());  // Aqua, Cyan
    EXPECT_NE(palette::cell(89)->webText(), palette::cell(90)->webText());
    EXPECT_EQ(palette::cell(113)->platformValue(), 16711680u);  // Blue: blue in the high byte
    EXPECT_EQ(palette::cell(9)->platformValue(), 0x8F8FBCu);    // RosyBrown BC8F8F
}

TEST(ColourPalette, StartsTransparentAndChoosesACellInItsOrder)
{
    ColourPalette p;
    EXPECT_EQ(p.Web_color(), "window");
    EXPECT_EQ(p.Win_color(), "-2147483643");
    EXPECT_EQ(p.nameLabel(), "прозрачный");
    EXPECT_EQ(p.markedCell(), 140);

    QString webAtEvent, labelAtEvent;
    int markAtEvent = 0;
    // Records the panel's state at the moment the event fires, to pin the order of updates inside
    // choose.
    QObject::connect(&p, &ColourPalette::WcolClick, [&] {
        webAtEvent = p.Web_color();
        labelAtEvent = p.nameLabel();
        markAtEvent = p.markedCell();
    });
    p.choose(5);
    EXPECT_EQ(webAtEvent, "#C9CACD");
    EXPECT_EQ(labelAtEvent, "#C9CACD");  // the name shown comes after the event
    EXPECT_EQ(markAtEvent, -1);          // "X" is drawn after the event
    EXPECT_EQ(p.nameLabel(), "LightGray");
    EXPECT_EQ(p.markedCell(), 5);
    EXPECT_EQ(p.Win_color(), QString::number(0xD3D3D3));
    EXPECT_FALSE(p.nameLabelWhite());

    // Dark cells show their name in white, both on the label and on the cell itself.
    p.choose(3);  // DarkGray: white text, kept on the cell
    EXPECT_EQ(p.Web_color(), "DarkGray ");
    EXPECT_TRUE(p.nameLabelWhite());
    EXPECT_TRUE(p.cellTextWhite(3));
    p.choose(140);
    EXPECT_EQ(p.Web_color(), "window");
    EXPECT_EQ(p.nameLabel(), "прозрачный");
    quint32 value = 0;
    // Win_color of the transparent cell must parse as decimal text; the hex form it converts to is
    // pinned as the expected value.
    ASSERT_TRUE(platformcolor::fromDecimalText(p.Win_color(), value));
    EXPECT_EQ(platformcolor::toHtmlHex(value), "#050000");
}
