/*
 * Tests TextWindow, a heading input above a scrollable textarea body. T_Resize lays the window out
 * and rebuilds T_HTML; headingOf and bodyOf split that fragment at its first CR LF. Tests cover
 * exact output at the origin, placement and sizes from twips, fonts, escaping, the scroll-bar
 * flag, and removing the heading after a question. They also cover the changed signal and loading
 * the body from text and RTF files, using a fixture that writes those files into a temporary
 * folder.
 */
#include "elements/elementtexts.h"
#include "elements/fonts.h"
#include "elements/textwindow.h"
#include "printers.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QString headingOf(const TextWindow &w)
{
    // The heading is the first CR LF piece. bodyOf takes everything from piece 1 on, including the
    // CR LF inside the textarea.
    return w.T_HTML().section("\r\n", 0, 0);
}
QString bodyOf(const TextWindow &w)
{
    return w.T_HTML().section("\r\n", 1);
}

// Sets the page origin, then lays the window out again so the fragment uses the new place.
TextWindow &atOrigin(TextWindow &w)
{
    w.T_PozTop = 0;
    w.T_PozLeft = 0;
    w.T_Resize();
    return w;
}

TEST(TextWindow, DefaultWindowAtTheCanvasOriginGivesTheWholeFragment)
{
    TextWindow w;
    w.setBodyText("Body");
    atOrigin(w);
    EXPECT_EQ(
        w.T_HTML(),
        "<input type=\"text\" value=\"Заголовок текстового окна\" readonly Style = \"position: absolute; "
        "width:221px; top: 72px; left:3px; text-align: center; border: none; height:19px; padding: 0 2px; "
        "box-sizing: border-box; font-size: 11.25pt; color: Black ; background:window; "
        "font-family:Tahoma, DejaVu Sans, sans-serif; font-weight: bold \" > \r\n"
        "<textarea readonly style=\"position: absolute; width:223px; height:137px; top: 97px; left:2px; "
        "box-sizing: border-box; padding: 2px 18.67px 2px 12px; line-height: 15px; overflow-y: auto; "
        "background:window; border: none; resize: none; scrollbar-base-color: window; "
        "scrollbar-highlight-color:window;scrollbar-shadow-color:window ; scrollbar-darkshadow-color: "
        "window;font-size: 9.75pt; color: Black; font-family:MS Sans Serif, DejaVu Sans, sans-serif\" >\r\nBody</textarea > ");
}

// Every piece stands at its canvas pixel, 70 px down: the heading 45 and 30
// twips inside the element, the body at its own place; widths as the canvas
// rounds them.
TEST(TextWindow, PositionsAndSizesFollowTheCanvasPlace)
{
    struct Case
    {
        qint32 top, left, weidth, height;
        const char *heading, *body;
    };
    // Each case gives the position and body size in twips, then the expected heading and body
    // style pieces. Body width 3340 / 15 = 222.7, shown as 223; heading (3340 - 20) / 15 = 221.3,
    // shown as 221; 1520 / 15 = 101.3, shown as 101.
    const Case cases[] = {
        {0, 0, 3340, 2055, "width:221px; top: 72px; left:3px;", "width:223px; height:137px; top: 97px; left:2px;"},
        {1500, 3000, 3340, 2055, "width:221px; top: 172px; left:203px;",
         "width:223px; height:137px; top: 197px; left:202px;"},
        {50, 100, 1520, 600, "width:100px; top: 75px; left:9px;", "width:101px; height:40px; top: 100px; left:8px;"},
    };
    for (const Case &c : cases) {
        TextWindow w;
        w.T_PozTop = c.top;
        w.T_PozLeft = c.left;
        w.T_Txt_Weidth = c.weidth;
        w.T_Txt_Height = c.height;
        w.T_Resize();
        EXPECT_TRUE(headingOf(w).contains(c.heading)) << headingOf(w).toStdString();
        EXPECT_TRUE(bodyOf(w).contains(c.body)) << bodyOf(w).toStdString();
        // Whatever the body size, the element adds 80 twips to its width, and the 285-twip heading
        // plus 180 to its height.
        EXPECT_EQ(w.Width, c.weidth + 80);
        EXPECT_EQ(w.Height, c.height + 285 + 180);
        EXPECT_EQ(w.Text1().width, c.weidth - 20);
        // The body's top inside the element stays at 400 twips.
        EXPECT_EQ(w.Text2().top, 400);
    }
}

TEST(TextWindow, FontsAreWrittenUnderTheNamesTheWindowHolds)
{
    TextWindow w;
    w.T_Lbl_FontName = "Impact";
    w.T_Lbl_FontSize = 14;
    w.T_Lbl_FontBold = true;
    w.T_Lbl_FontItalic = true;
    // Comic Sans MS gets cursive as its generic family, while Impact gets sans-serif.
    w.T_Txt_FontName = "Comic Sans MS";
    w.T_Txt_FontSize = 12;
    w.T_Txt_FontItalic = true;
    w.T_Lbl_H_ForeColor = "#FF0000";
    w.T_TxtH_ForeColor = "Navy";
    w.T_Resize();
    // Both at the size the canvas draws them, two points above the size number
    // (16 pt is drawn 21 px high: 15.75 pt), each font with its kind of face.
    EXPECT_TRUE(headingOf(w).endsWith(
        "font-size: 15.75pt; color: #FF0000 ; background:window; font-family:Impact, DejaVu Sans, sans-serif; font-weight: bold; "
        "font-style: italic \" > "));
    EXPECT_TRUE(bodyOf(w).contains(
        ";font-size: 14.25pt; color: Navy; font-family:Comic Sans MS, DejaVu Sans, cursive; font-style: italic \" >\r\n"));
    EXPECT_EQ(w.Text1Font().pixelSize(), 21);  // 16 pt
    EXPECT_EQ(w.Text2Font().pixelSize(), 19);  // 14 pt
    // The heading box is as high as its font's line, so the heading shows whole
    // on the canvas as in the browser.
    EXPECT_GE(w.Text1().height, fonts::lineHeight(w.Text1Font()) * 15);
    EXPECT_TRUE(headingOf(w).contains(QString("height:%1px;").arg(fonts::lineHeight(w.Text1Font()))));
}

TEST(TextWindow, HeadingQuotesBecomeApostrophesAndTheBodyIsEscaped)
{
    TextWindow w;
    w.T_Lbl_txt = "Say \"hi\"";
    // The body holds a bare LF, HTML special characters and a closing textarea tag followed by a b
    // tag.
    w.setBodyText("1 < 2 & \"x\"\n</textarea><b>");
    w.T_Resize();
    EXPECT_TRUE(headingOf(w).contains("value=\"Say ''hi''\" readonly"));
    EXPECT_TRUE(w.T_HTML().endsWith("\" >\r\n1 &lt; 2 &amp; \"x\"\r\n&lt;/textarea&gt;&lt;b&gt;</textarea > "));
    // Only the real closing tag remains, because the one from the body is escaped.
    EXPECT_EQ(w.T_HTML().count("</textarea"), 1);
}

TEST(TextWindow, ScrollBarFlagFollowsWhetherTheBodyFitsItsBox)
{
    TextWindow w;
    w.T_PozTop = 0;
    w.T_PozLeft = 0;
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines << QString("line %1").arg(i);
    w.setBodyText(lines.join("\r\n"));
    // The flag is known right after setBodyText, before any T_Resize. The published colours change
    // only with T_Resize.
    EXPECT_TRUE(w.bodyScrollBar());
    w.T_Resize();
    EXPECT_TRUE(bodyOf(w).contains("scrollbar-shadow-color: black ; scrollbar-darkshadow-color: window;font-size:"));

    // 13500 twips is 900 px, 30 px per line.
    w.T_Txt_Height = 30 * 15 * 30;  // tall enough for 30 lines
    w.T_Resize();
    EXPECT_FALSE(w.bodyScrollBar());
    EXPECT_TRUE(bodyOf(w).contains("scrollbar-shadow-color:window ; scrollbar-darkshadow-color: window;font-size:"));

    // One long paragraph wraps, so a narrow box needs the bar too.
    w.T_Txt_Height = 2055;
    // 600 twips is 40 px wide, so 60 repeats of the word wrap into many lines. setBodyText
    // re-checks the fit against the new size.
    w.T_Txt_Weidth = 600;
    w.setBodyText(QString("word ").repeated(60));
    EXPECT_TRUE(w.bodyScrollBar());
    w.setBodyText("short");
    EXPECT_FALSE(w.bodyScrollBar());
}

TEST(TextWindow, EmptiedHeadingAsksAndTheAnswerDecidesTheLayout)
{
    TextWindow w;
    w.T_Resize();
    const float withHeading = w.Height;

    // A non-empty heading is taken without asking; the return value says whether a question is
    // pending.
    EXPECT_FALSE(w.setHeadingText("New"));
    EXPECT_EQ(w.T_Lbl_txt, "New");

    // No: the heading stays, as one blank.
    ASSERT_TRUE(w.setHeadingText(""));
    // The answer follows a true return from setHeadingText. No keeps a single blank, so the
    // heading is never empty.
    w.answerRemoveHeading(false);
    EXPECT_FALSE(w.NOlebl);
    EXPECT_EQ(w.T_Lbl_txt, " ");
    EXPECT_TRUE(w.T_HTML().startsWith("<input type=\"text\" value=\" \" readonly"));

    // Yes: the body moves up over the heading box, the element shrinks by the heading height plus 80.
    ASSERT_TRUE(w.setHeadingText(""));
    w.answerRemoveHeading(true);
    EXPECT_TRUE(w.NOlebl);
    // The 285-twip heading and 80 twips more come off, and Text2 moves up to Text1's top.
    EXPECT_EQ(w.Height, withHeading - 285 - 80);
    EXPECT_EQ(w.Text2().top, w.Text1().top);
    EXPECT_FALSE(w.Text1().visible);
    EXPECT_TRUE(w.T_HTML().startsWith("\r\n<textarea readonly"));
    // Without a heading nothing asks any more.
    EXPECT_FALSE(w.setHeadingText(""));
}

TEST(TextWindow, OperationsNotifyTheView)
{
    TextWindow w;
    // Each of the three operations must emit changed exactly once.
    QSignalSpy spy(&w, &TextWindow::changed);
    w.T_Resize();
    w.T_TxtForeCol();
    w.T_SetCharset(204);
    EXPECT_EQ(spy.count(), 3);
}

class TextWindowFiles : public ::testing::Test
{
protected:
    // EXPECT rather than ASSERT, since gtest's fatal assertions cannot be used in a function that
    // returns a value. A failed open is reported, and the path is still returned.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(TextWindowFiles, BodyLoadsFromTextAndRtfFiles)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString text;
        bool rich;
    };
    // Each case gives the file name, raw bytes, expected T_Text and whether a rich body is kept.
    // LF ends become CR LF. A non-UTF-8 8-bit file, a UTF-8 file and a UTF-16 file with byte order
    // mark must all decode. RTF becomes plain text with \par as CR LF, and richBody holds the
    // formatting.
    const Case cases[] = {
        {"a.txt", QByteArray("one\r\ntwo"), "one\r\ntwo", false},
        {"lf.txt", QByteArray("one\ntwo\n"), "one\r\ntwo\r\n", false},
        {"cp.txt", QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2"), "Привет", false},
        {"u8.txt", QByteArray("Привет"), "Привет", false},
        {"u16.txt", QByteArray("\xff\xfe\x41\x00\x0d\x00\x0a\x00\x42\x00", 10), "A\r\nB", false},
        {"b.rtf", QByteArray("{\\rtf1 {\\b bold} plain\\par next}"), "bold plain\r\nnext", true},
    };
    for (const Case &c : cases) {
        TextWindow w;
        ASSERT_TRUE(w.loadBody(write(c.name, c.bytes))) << c.name;
        EXPECT_EQ(w.T_Text, c.text) << c.name;
        EXPECT_EQ(!w.richBody().isEmpty(), c.rich) << c.name;
    }
}

TEST_F(TextWindowFiles, RtfFormattingLastsUntilTheNextRelayoutOrRecolouring)
{
    TextWindow w;
    ASSERT_TRUE(w.loadBody(write("b.rtf", "{\\rtf1 {\\b bold}}")));
    // Recolouring drops the rich body, and a later T_Resize does too. The plain text from the file
    // stays.
    w.T_TxtForeCol();
    EXPECT_TRUE(w.richBody().isEmpty());
    ASSERT_TRUE(w.loadBody(write("c.rtf", "{\\rtf1 {\\i it}}")));
    w.T_Resize();
    EXPECT_TRUE(w.richBody().isEmpty());
    EXPECT_EQ(w.T_Text, "it");
}

TEST_F(TextWindowFiles, UnreadableOrInvalidFilesLeaveTheBodyAsItWas)
{
    // A missing file, an .rtf name with non-RTF content, a folder and an empty path: each must
    // fail and leave the body alone.
    const QString paths[] = {dir.filePath("missing.txt"), write("bad.rtf", "not rtf at all"), dir.path(), ""};
    for (const QString &path : paths) {
        TextWindow w;
        w.setBodyText("kept");
        EXPECT_FALSE(w.loadBody(path)) << path.toStdString();
        EXPECT_EQ(w.T_Text, "kept");
    }
}

}  // namespace
