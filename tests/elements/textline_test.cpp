/*
 * Tests TextLine, a one-line element whose text sits in a box (Text0), with a hint label beside it
 * while the line is empty. lineAt places the line and sets its text, and tests read sizes straight
 * after setLineText, because setting the text lays the line out. Other fields, such as font size
 * or bold, need L_Resize. Cases cover the label versus box font sizes, width from text, the
 * empty-line hint, the plain, link and running HTML variants, page placement and styles,
 * running-line width, height from the font, and underline.
 */
#include "elements/elementtexts.h"
#include "elements/fonts.h"
#include "elements/textline.h"
#include "printers.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

// Position goes in before the text because setLineText lays the line out. The reference is
// returned so that calls can be chained.
TextLine &lineAt(TextLine &line, qint32 top, qint32 left, const QString &text)
{
    line.L_PozTop = top;
    line.L_PozLeft = left;
    line.setLineText(text);
    return line;
}

TEST(TextLine, SizeEightMeasuresAtTenPointsAndShowsNine)
{
    TextLine line;
    lineAt(line, 0, 0, "Hello");
    // Size 8 is measured with a 10 pt label font, while the box shows 9 pt.
    EXPECT_EQ(line.LabelFont().pixelSize(), fonts::pixelSize(10));
    EXPECT_EQ(line.Text0Font().pixelSize(), fonts::pixelSize(9));
    EXPECT_TRUE(line.L_HTML().contains("font-size: 9pt; color: "));  // as the box shows it: 9 pt, 12 px

    struct Case
    {
        qint16 size;
        int label, box;
    };
    // Each case gives the chosen size, then the label and box sizes in points: 12 -> 15 and 14, 40
    // -> 50 and 46, 9 -> 11 and 10.
    for (const Case c : {Case{12, 15, 14}, Case{40, 50, 46}, Case{9, 11, 10}}) {
        line.L_Txt_FontSize = c.size;
        // Changing the size field alone changes nothing until L_Resize lays the line out again.
        line.L_Resize();
        EXPECT_EQ(line.LabelFont().pixelSize(), fonts::pixelSize(c.label)) << c.size;
        EXPECT_EQ(line.Text0Font().pixelSize(), fonts::pixelSize(c.box)) << c.size;
    }
}

TEST(TextLine, PlainLineIsAsWideAsItsTextInTheLabelsLargerFont)
{
    TextLine line;
    lineAt(line, 0, 0, "A line of text");
    const int width = line.L_Txt_Width;
    // The width is the text's advance in the label font plus 2 px, so it exceeds the advance in
    // the smaller box font.
    EXPECT_EQ(width, QFontMetrics(line.LabelFont()).horizontalAdvance("A line of text") + 2);
    EXPECT_GT(width, QFontMetrics(line.Text0Font()).horizontalAdvance("A line of text"));
    // Twips are 15 per pixel; at this size the height is 15 px.
    EXPECT_EQ(line.Width, width * 15);
    EXPECT_EQ(line.Height, 15 * 15);
    EXPECT_EQ(line.Text0().left, 0);
    EXPECT_FALSE(line.Label().visible);

    line.setLineText("A line of text, longer");
    EXPECT_GT(line.L_Txt_Width, width);
    // Bold is set after the text, so L_Txt_Width keeps the plain width until L_Resize measures
    // again.
    line.L_Txt_FontBold = true;
    const int plainLonger = line.L_Txt_Width;
    line.L_Resize();
    EXPECT_GT(line.L_Txt_Width, plainLonger);
}

TEST(TextLine, EmptyLineShowsTheHintBesideA29PixelBox)
{
    TextLine line;
    // Empty text shows the hint label 4 px from the left, and the box shrinks to a fixed 29 px.
    lineAt(line, 0, 0, "");
    EXPECT_TRUE(line.Label().visible);
    EXPECT_EQ(line.labelCaption(), elementtexts::TextLineHint);
    EXPECT_EQ(line.Label().left, 4);
    EXPECT_EQ(line.LabelFont().pixelSize(), fonts::pixelSize(10));
    const int hint = int(line.Label().width);
    EXPECT_EQ(hint, QFontMetrics(line.LabelFont()).horizontalAdvance(elementtexts::TextLineHint) + 2);
    EXPECT_EQ(line.L_Txt_Width, 29);
    // Label left 4 + hint width + 2 px gap = hint + 6.
    EXPECT_EQ(line.Text0().left, hint + 6);
    // The element width counts hint and box only: (hint + 29) * 15.
    EXPECT_EQ(line.Width, (hint + 29) * 15);
    EXPECT_EQ(
        line.L_HTML(),
        QString(
            " <input type=\"text\" value=\"\" readonly Style = \"position: absolute; width:29px; top: 70px; "
            "left:%1px; text-align: center; border: none; height:15px; padding: 0 2px; box-sizing: border-box; "
            "font-size: 9pt; color: Black ; background:window; font-family:MS Sans Serif, DejaVu Sans, sans-serif\" > ")
            .arg(hint + 6));
}

TEST(TextLine, TheThreeVariantsLetterForLetter)
{
    struct Case
    {
        bool link, run;
        QString expected;
    };
    // The text holds double quotes, so every variant must show them as two apostrophes.
    const QString text = "Say \"hi\"";
    TextLine probe;
    lineAt(probe, 0, 0, text);
    // The width comes from a probe line with the same text, so the expected strings need no fixed
    // font metrics. Only the running variants use L_Width.
    const QString w = QString::number(probe.L_Txt_Width);
    const Case cases[] = {
        {false, false,
         " <input type=\"text\" value=\"Say ''hi''\" readonly Style = \"position: absolute; width:" + w
             + "px; top: 70px; left:0px; text-align: center; border: none; height:15px; padding: 0 2px; "
               "box-sizing: border-box; font-size: 9pt; color: Black ; background:window; "
               "font-family:MS Sans Serif, DejaVu Sans, sans-serif\" > "},
        {true, false,
         // The quote of the address is an entity: it cannot end the attribute.
         "<A HREF=\"http://x.ru/?q=&quot;1&quot;\" Style = \"position: absolute;width:" + w
             + "px; top: 70px; left:0px; height:15px; line-height:15px; text-align: center; font-size: 9pt; "
               "color: Black; background:window; font-family:MS Sans Serif, DejaVu Sans, sans-serif\">Say ''hi''</A>"},
        {false, true,
         " <marquee readonly Style = \"position: absolute; width:300px; top: 70px; left:0px; text-align: center; "
         "border: none; height:15px; padding: 0 2px; box-sizing: border-box; font-size: 9pt; color: Black ; "
         "background:window; font-family:MS Sans Serif, DejaVu Sans, sans-serif\" > Say ''hi''</marquee>"},
        // A running link is published as a running line without link.
        {true, true,
         " <marquee readonly Style = \"position: absolute; width:300px; top: 70px; left:0px; text-align: center; "
         "border: none; height:15px; padding: 0 2px; box-sizing: border-box; font-size: 9pt; color: Black ; "
         "background:window; font-family:MS Sans Serif, DejaVu Sans, sans-serif\" > Say ''hi''</marquee>"},
    };
    // A fresh line per case. L_Txt_FontU makes it a link and L_Run makes it run; the URL contains
    // quotes so the href escaping is checked.
    for (const Case &c : cases) {
        TextLine line;
        line.L_Txt_FontU = c.link;
        line.L_URL = "http://x.ru/?q=\"1\"";
        line.L_Run = c.run;
        // Only the running variants publish this 300 px width.
        line.L_Width = 300;
        lineAt(line, 0, 0, text);
        EXPECT_EQ(line.L_HTML(), c.expected);
    }
}

TEST(TextLine, PlacesOnThePageAndStyles)
{
    TextLine line;
    line.L_Txt_FontName = "Arial";
    line.L_Txt_FontBold = true;
    line.L_Txt_FontItalic = true;
    line.L_H_ForeColor = "#00FF00";
    line.L_H_BackColor = "Yellow";
    // 1500 twips -> 100 px + 70 = 170. 3007 / 15 = 200.47, published as 200.
    lineAt(line, 1500, 3007, "x");
    EXPECT_TRUE(line.L_HTML().contains("top: 170px; left:200px;")) << line.L_HTML().toStdString();
    EXPECT_TRUE(
        line.L_HTML().endsWith("color: #00FF00 ; background:Yellow; font-family:Arial, Liberation Sans, sans-serif; "
                               "font-weight: bold; font-style: italic \" > "));
    // The link stands where its box stands inside the element, as the canvas shows it.
    line.L_Txt_FontU = true;
    // Emptying a link line brings the hint back and pushes the box right. The link's left must
    // therefore add the box offset to the page place.
    line.setLineText("");
    EXPECT_GT(line.Text0().left, 0);
    EXPECT_TRUE(line.L_HTML().contains(QString("px; top: 170px; left:%1px; height:").arg(200 + int(line.Text0().left))))
        << line.L_HTML().toStdString();
    EXPECT_TRUE(line.L_HTML().contains("font-size: 9pt; color: #00FF00; background:Yellow;"));
}

// A running line's box takes L_Width whatever the text length: 120 px, so the element is 120 * 15
// = 1800 twips.
TEST(TextLine, RunningLineKeepsItsWidthWhateverItsText)
{
    TextLine line;
    line.L_Run = true;
    line.L_Width = 120;
    for (const QString &text : {QString("short"), QString("a much much much longer running line of text")}) {
        lineAt(line, 0, 0, text);
        EXPECT_EQ(line.L_Txt_Width, 120);
        EXPECT_EQ(line.Width, 1800);
    }
}

TEST(TextLine, LineIsAsHighAsItsFontSoNothingIsCut)
{
    // Up to size 9 the line keeps its 15 pixels; larger fonts make it higher.
    struct Case
    {
        qint16 size;
        bool running;
    };
    for (const Case c :
         {Case{8, false}, Case{9, false}, Case{12, false}, Case{20, false}, Case{40, false}, Case{20, true}}) {
        TextLine line;
        line.L_Txt_FontSize = c.size;
        line.L_Run = c.running;
        line.L_Width = 200;
        lineAt(line, 0, 0, "Ёжик gjpqy");
        // The box height is the font's QFontMetrics height, but never below 15 px.
        const float needed = float(QFontMetrics(line.Text0Font()).height());
        EXPECT_EQ(line.Text0().height, std::max(15.0f, needed)) << c.size;
        EXPECT_EQ(line.Height, line.Text0().height * 15) << c.size;
        // Only sizes from 20 up are sure to pass 15 px. Smaller sizes are checked only through the
        // max above.
        if (c.size >= 20) {
            EXPECT_GT(line.Height, 15 * 15) << c.size;
        }
    }
}

TEST(TextLine, EmptyLineIsHighEnoughForItsHintAndItsBox)
{
    // The hint keeps its own font; the small box beside it follows the chosen size.
    for (const qint16 size : {8, 30}) {
        TextLine line;
        line.L_Txt_FontSize = size;
        lineAt(line, 0, 0, "");
        // Part states are copied after layout.
        const PartState hint = line.Label();
        const PartState box = line.Text0();
        // The hint is its font's height plus 2 px. At either size, the element must reach down
        // past both the hint and the box.
        EXPECT_EQ(hint.height, QFontMetrics(line.LabelFont()).height() + 2) << size;
        EXPECT_GE(line.Height, (hint.top + hint.height) * 15) << size;
        EXPECT_GE(line.Height, (box.top + box.height) * 15) << size;
    }
}

TEST(TextLine, UnderlineShowsOnTheBoxOnly)
{
    TextLine line;
    line.L_Txt_FontU = true;
    lineAt(line, 0, 0, "link");
    // The underline flag reaches the box font only, never the label font.
    EXPECT_TRUE(line.Text0Font().underline());
    EXPECT_FALSE(line.LabelFont().underline());
}

}  // namespace
