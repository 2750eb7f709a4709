/*
 * Tests the PictureText element. The Fotos fixture chooses a 300 x 200 JPEG into a fresh element;
 * each test then reads the layout and the HTML fragment. The layout consists of canvas boxes in
 * pixels plus Width and Height in twips, 15 per pixel. The fragment is split at CR LF into
 * heading, img and textarea, which part(0), part(1) and part(2) return. Further tests cover a body
 * that needs a scroll bar, escaping, failing picture files, reloading from a stored path and
 * writing the page image.
 */
#include "elements/elementtexts.h"
#include "elements/picturetext.h"
#include "picturefiles.h"
#include "printers.h"

#include <gtest/gtest.h>

namespace {

// A picture with text whose 300 x 200 picture is shown 152 x 101.
struct Fotos
{
    // below goes into F_Txt_PozRt: 0 puts the text right of the picture and 1 puts it below, as
    // the first two tests show. The page position is set before the picture is chosen, and the
    // first test reads the fragment with no F_Resize, so choosing already lays the element out at
    // that place.
    explicit Fotos(qint16 below = 0)
    {
        element.F_Txt_PozRt = below;
        element.F_PozTop = 0;
        element.F_PozLeft = 0;
        // F_PictCOD is the name the img tag publishes as its src.
        element.F_PictCOD = "Fot1.1";
        EXPECT_TRUE(element.choosePicture(files.jpeg("a.jpg", 300, 200)));
    }
    // Equal start and end indexes pick the i-th CR LF separated piece. An index past the last
    // piece gives an empty string.
    QString part(int i) const { return element.F_HTML().section("\r\n", i, i); }

    // Declared before element, so the folder is built first and destroyed after the element.
    PictureFiles files;
    PictureText element;
};

// Forty short lines joined with CR LF: far more than the 101 px text block shows at 13 px per
// line, so setting them forces the scroll bar.
QString manyLines()
{
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << QString("line %1").arg(i);
    return lines.join("\r\n");
}

TEST(PictureText, TextRightOfThePictureLetterForLetter)
{
    Fotos f;
    const PictureText &e = f.element;
    // The scaled size keeps the ratio: 200 * 152 / 300 = 101.3, shown as 101.
    EXPECT_EQ(QSize(e.F_ImageWidth, e.F_ImageHeight), QSize(152, 101));
    EXPECT_EQ(e.Text2().width, 50);
    EXPECT_EQ(e.Text2().height, 101);
    // 3150 twips is 210 px, 8 px more than picture plus text block (152 + 50). Height is heading
    // 21 plus picture 101 px, plus 170 twips.
    EXPECT_EQ(e.Width, 3150);
    EXPECT_EQ(e.Height, (21 + 101) * 15 + 170);
    EXPECT_TRUE(e.F_Text.isEmpty());  // the hint went when the picture came
    EXPECT_TRUE(e.Text2().enabled);
    // Heading, picture and text block stand at their canvas boxes, 70 px down;
    // the text area is the canvas box with its frame and margin as padding.
    EXPECT_EQ(
        e.F_HTML(),
        "<input type=\"text\" value=\"Заголовок картинки\" readonly Style = \"position: absolute; width:206px; "
        "top: 72px; left:2px; text-align: center; border: none; height:21px; padding: 0 2px; "
        "box-sizing: border-box; font-size: 11.25pt; color: Black ; background:window; "
        "font-family:MS Sans Serif, DejaVu Sans, sans-serif\" > \r\n"
        "<img src=\"Fot1.1\" border=\"0\" style=\"position: absolute; top: 101px; left:4px \" > \r\n"
        "<textarea readonly style=\"position: absolute; width:50px; height:101px; top: 101px; left: 161px; "
        "box-sizing: border-box; padding: 2px 2px 2px 2px; line-height: 13px; overflow-y: auto; "
        "background:window; border: none; resize: none; scrollbar-base-color: white; "
        "scrollbar-highlight-color:white;scrollbar-shadow-color:white ; scrollbar-darkshadow-color: white; "
        "font-size: 8.25pt; color: Black; font-family:MS Sans Serif, DejaVu Sans, sans-serif\" >\r\n</textarea > ");
}

TEST(PictureText, TextBelowThePicture)
{
    // With the text below, the block takes the picture's 152 px width and a fixed 50 px height,
    // and it starts at the picture's left edge.
    Fotos f(1);
    const PictureText &e = f.element;
    EXPECT_EQ(e.Text2().width, 152);
    EXPECT_EQ(e.Text2().height, 50);
    EXPECT_EQ(e.Text2().left, e.Image1().left);
    // 21 heading + 11 + 101 picture + 6 = 139 px from the element's top.
    EXPECT_EQ(e.Text2().top, 21 + 11 + 101 + 6);
    EXPECT_EQ(e.Width, 152 * 15 + 75);
    // (50 + 101 + 21) * 15 + 300 = 2880 twips.
    EXPECT_EQ(e.Height, (50 + 101 + 21) * 15 + 300);
    EXPECT_TRUE(f.part(0).contains("position: absolute; width:152px; top: 72px; left:2px;"));
    EXPECT_TRUE(f.part(1).contains("top: 102px; left:4px "));
    // 70 px page offset + 139 px block top = 209.
    EXPECT_TRUE(f.part(2).startsWith("<textarea readonly style=\"position: absolute; width:152px; height:50px; "
                                     "top: 209px; left: 4px;"));
}

TEST(PictureText, PlaceOnThePage)
{
    Fotos f;
    // 1500 twips is 100 px and 3000 twips is 200 px, so every piece shifts by that much, e.g.
    // heading 72 -> 172 and left 2 -> 202. The new place reaches the fragment only through
    // F_Resize.
    f.element.F_PozTop = 1500;
    f.element.F_PozLeft = 3000;
    f.element.F_Resize();
    EXPECT_TRUE(f.part(0).contains("top: 172px; left:202px;"));
    EXPECT_TRUE(f.part(1).contains("top: 201px; left:204px "));
    EXPECT_TRUE(f.part(2).contains("top: 201px; left: 361px;"));
}

TEST(PictureText, TypingUntilAScrollBarIsNeededWidensTheTextBlockAndDeletingUndoesIt)
{
    // Both layouts run in one loop; streaming below into each check labels a failure with its
    // layout.
    for (const qint16 below : {qint16(0), qint16(1)}) {
        Fotos f(below);
        PictureText &e = f.element;
        // Taken before typing, so the sizes after the bar appears and after it goes can be
        // compared with them.
        const float width = e.Width;
        const float text = e.Text2().width;
        e.setBodyText(manyLines());
        EXPECT_TRUE(e.bodyScrollBar()) << below;
        // The block grows 16 px for the bar, while the element grows 225 twips (15 px). Deleting
        // the lines must restore both values exactly.
        EXPECT_EQ(e.Text2().width, text + 16) << below;
        EXPECT_EQ(e.Width, width + 225) << below;
        e.setBodyText("few");
        EXPECT_FALSE(e.bodyScrollBar()) << below;
        EXPECT_EQ(e.Text2().width, text) << below;
        EXPECT_EQ(e.Width, width) << below;
    }
}

TEST(PictureText, ABodyThatNeedsAScrollBarIsPublishedWithIt)
{
    Fotos f;
    PictureText &e = f.element;
    // A named background colour, which the scroll-bar colours then show in the fragment as the
    // dark shadow.
    e.WEB_bgColor = "Yellow";
    e.setBodyText(manyLines());
    // The first relayout after typing records the scroll-bar flag, and the second one publishes
    // colours from it.
    e.F_Resize();
    e.F_Resize();  // the colours follow the flag recorded before the layout
    EXPECT_TRUE(f.part(2).contains("scrollbar-shadow-color: black ; scrollbar-darkshadow-color: Yellow; font-size:"));
    // 50 + 16 = 66 px, and the element widens in step: (66 + 152) * 15 + 120 twips.
    EXPECT_EQ(e.Text2().width, 66);
    EXPECT_EQ(e.Text1().width, 66 + 152 - 11);  // the heading still spans text block and picture
    EXPECT_EQ(e.Width, (66 + 152) * 15 + 120);
    // The text area is the widened canvas box, its scroll bar always shown.
    EXPECT_TRUE(f.part(2).contains("width:66px; height:101px;"));
    EXPECT_TRUE(f.part(2).contains("overflow-y: scroll;"));
}

TEST(PictureText, HeadingQuotesAndBodyCharacters)
{
    Fotos f;
    PictureText &e = f.element;
    // Double quotes in the heading become two apostrophes each, so they cannot end the value
    // attribute.
    e.F_Lbl_Text = "A \"fine\" view";
    e.F_Lbl_FontBold = true;
    e.F_Txt_FontItalic = true;
    e.F_Txt_FontName = "Verdana";
    // The body holds markup characters, a bare LF and a closing textarea tag. The expected end
    // shows them as entities and CR LF, leaving one real closing tag.
    e.setBodyText("x < y && \"z\"\n</textarea>");
    e.F_Resize();
    EXPECT_TRUE(f.part(0).startsWith("<input type=\"text\" value=\"A ''fine'' view\" readonly"));
    EXPECT_TRUE(f.part(0).endsWith("font-family:MS Sans Serif, DejaVu Sans, sans-serif; font-weight: bold \" > "));
    EXPECT_TRUE(e.F_HTML().endsWith("font-family:Verdana, DejaVu Sans, sans-serif; font-style: italic \" >\r\n"
                                    "x &lt; y &amp;&amp; \"z\"\r\n&lt;/textarea&gt;</textarea > "));
}

TEST(PictureText, WithoutAPictureThereIsNoTextAndNoFragment)
{
    // Without a picture the fragment is empty, and body text is refused: F_Text keeps the hint.
    PictureText e;
    e.F_Resize();
    EXPECT_TRUE(e.F_HTML().isEmpty());
    EXPECT_FALSE(e.Text2().enabled);
    e.setBodyText("typed");
    EXPECT_EQ(e.F_Text, elementtexts::PictureTextBodyHint);

    PictureFiles files;
    // Each bad file must fail both ways a picture can arrive: chosen in the editor, and loaded
    // from a stored F_PictPath. Neither may enable the text block, and F_VisLbl must stay true.
    for (const auto &[what, path] : files.badFiles()) {
        EXPECT_FALSE(e.choosePicture(path)) << what.toStdString();
        e.F_PictPath = path;
        EXPECT_FALSE(e.F_LoadPict()) << what.toStdString();
        e.F_Resize();
        EXPECT_TRUE(e.F_HTML().isEmpty()) << what.toStdString();
        EXPECT_FALSE(e.Text2().enabled);
        EXPECT_TRUE(e.F_VisLbl);
    }
}

TEST(PictureText, ReloadFromThePageFileEnablesTheTextBlock)
{
    PictureFiles files;
    PictureText e;
    // A portrait file, the reverse of the fixture, loaded through the stored path rather than
    // through choosePicture.
    e.F_PictPath = files.jpeg("a.jpg", 200, 300);
    ASSERT_TRUE(e.F_LoadPict());
    EXPECT_TRUE(e.Text2().enabled);
    EXPECT_TRUE(e.F_Text.isEmpty());
    EXPECT_FALSE(e.F_VisLbl);
    e.F_Resize();
    // The long side is capped at 152: 200 * 152 / 300 = 101.3, shown as 101.
    EXPECT_EQ(QSize(e.F_ImageWidth, e.F_ImageHeight), QSize(101, 152));
    // F_Proportion is the file's width over its height, 0.667 here.
    EXPECT_DOUBLE_EQ(e.F_Proportion, 200.0 / 300.0);
    // The loaded bitmap is reduced to 8-bit indexed colour.
    EXPECT_EQ(e.picture().bitmap().format(), QImage::Format_Indexed8);
}

TEST(PictureText, WritingThePageImageNamesIt)
{
    Fotos f;
    // The target lies in the fixture's temporary folder and has no extension.
    const QString target = f.files.path("Fot1.2");
    // Writing reports the format used and records the target as F_PictCOD. The file holds the
    // shown 152 x 101 size, not the 300 x 200 source.
    EXPECT_EQ(f.element.F_WriteImg(target), imaging::WriteResult::Jpeg);
    EXPECT_EQ(f.element.F_PictCOD, target);
    EXPECT_EQ(QImage(target).size(), QSize(152, 101));
}

}  // namespace
