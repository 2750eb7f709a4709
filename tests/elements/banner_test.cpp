/*
 * Tests Banner, an element made of a picture with a caption under it, against fixed HTML, twip
 * sizes and part states. Each test builds a fresh Banners fixture, changes fields, calls B_Resize
 * where the layout must follow, then reads B_HTML, Width, Height or the part states. The size
 * expectations multiply pixels by 15 to get twips.
 */
#include "elements/banner.h"
#include "elements/elementtexts.h"
#include "picturefiles.h"
#include "printers.h"

#include <gtest/gtest.h>

namespace {

// A banner at Top 1500, Left 3000 twips whose 400 x 122 picture is shown 200 x 61.
struct Banners
{
    Banners()
    {
        banner.B_PozTop = 1500;
        banner.B_PozLeft = 3000;
        banner.B_PictCOD = "Bnn1.1";
        EXPECT_TRUE(banner.choosePicture(files.jpeg("b.jpg", 400, 122)));
    }
    PictureFiles files;
    Banner banner;
};

TEST(Banner, CaptionAndPictureStandWhereTheCanvasHadThem)
{
    Banners b;
    EXPECT_EQ(QSize(b.banner.B_ImageWidth, b.banner.B_ImageHeight), QSize(200, 61));
    EXPECT_EQ(b.banner.Text1().top, 71);
    // The caption stands 67 pixels below the picture's top (241px against 174px), which is the
    // picture's 61 plus the gap of 6.
    EXPECT_EQ(b.banner.B_HTML(),
              " <input type=\"text\" value=\"Текст   \" readonly Style = \"position: absolute; width:200px; "
              "top: 241px; left:210px; text-align: center; border: none; height:21px; padding: 0 2px; "
              "box-sizing: border-box; font-size: 12pt; color: Black ; background:window; "
              "font-family:MS Sans Serif, DejaVu Sans, sans-serif\" > \r\n"
              "<img src=\"Bnn1.1\" border=\"0\" style=\"position: absolute; top: 174px; left:208px \" > ");
}

TEST(Banner, LinkBannerLeadsThereFromCaptionAndPicture)
{
    Banners b;
    // With B_Txt_FontU set, B_HTML wraps both the caption and the picture in anchors.
    b.banner.B_Txt_FontU = true;
    // The URL carries &, quotes and angle brackets so the test sees them escaped in both HREFs,
    // while the caption's double quotes become two single quotes.
    b.banner.B_URL = "http://shop.ru/?a=1&b=\"><x>";
    b.banner.B_Text = "Buy \"now\"";
    b.banner.B_Txt_FontBold = true;
    b.banner.B_Resize();
    EXPECT_EQ(
        b.banner.B_HTML(),
        "<A HREF=\"http://shop.ru/?a=1&amp;b=&quot;&gt;&lt;x&gt;\" Style = \"position: absolute;top: 241px; left:210px; width:200px; "
        "height:21px; line-height:21px; text-align: center; font-size: 12pt; color: Black; background:window; "
        "font-family:MS Sans Serif, DejaVu Sans, sans-serif; font-weight: bold \">Buy ''now''</A>\r\n"
        "<A HREF=\"http://shop.ru/?a=1&amp;b=&quot;&gt;&lt;x&gt;\"> <img src=\"Bnn1.1\" border=\"0\" style=\"position: absolute; "
        "top: 174px; left:208px \" > </A>");
    EXPECT_TRUE(b.banner.Text1Font().underline());
}

TEST(Banner, SizeFollowsPictureCaptionAndGap)
{
    struct Case
    {
        qint32 gap, left, width;
        float w, h;
    };
    // Width: when the caption's left plus width passes the picture's 200 px, e.g. 10 + 200 = 210,
    // the banner is 210 * 15 + 30; otherwise it is the picture's 200 * 15 + 75. Height is caption
    // 21 plus picture 61 plus any positive gap, times 15, plus 75.
    const Case cases[] = {
        {6, 10, 200, 210 * 15 + 30, (21 + 61 + 6) * 15 + 75},
        {0, 10, 200, 210 * 15 + 30, (21 + 61) * 15 + 75},  // a gap of 0 or less adds nothing
        {-5, 10, 200, 210 * 15 + 30, (21 + 61) * 15 + 75},
        {6, 10, 100, 200 * 15 + 75, (21 + 61 + 6) * 15 + 75},  // caption narrower than the picture
        {6, 0, 205, 205 * 15 + 30, (21 + 61 + 6) * 15 + 75},
    };
    for (const Case &c : cases) {
        Banners b;
        b.banner.B_Txt_Top = c.gap;
        b.banner.B_Txt_Left = c.left;
        b.banner.B_Txt_Width = c.width;
        b.banner.B_Resize();
        EXPECT_EQ(b.banner.Width, c.w) << c.gap << " " << c.width;
        EXPECT_EQ(b.banner.Height, c.h) << c.gap << " " << c.width;
        // The caption's top follows the gap even when it is negative: -5 gives 60, while the
        // height ignores that gap.
        EXPECT_EQ(b.banner.Text1().top, 4 + 61 + c.gap);
    }
}

TEST(Banner, EmptiedCaptionAsksAndTheAnswerDecides)
{
    Banners b;
    // True means emptying the caption raised the question that answerRemoveCaption then settles.
    ASSERT_TRUE(b.banner.setCaptionText(""));
    b.banner.answerRemoveCaption(false);
    // Keeping an emptied caption stores a single space, so the input is still rendered.
    EXPECT_EQ(b.banner.B_Text, " ");
    EXPECT_TRUE(b.banner.B_HTML().startsWith(" <input type=\"text\" value=\" \" readonly"));

    ASSERT_TRUE(b.banner.setCaptionText(""));
    b.banner.answerRemoveCaption(true);
    EXPECT_TRUE(b.banner.NOlebl);
    EXPECT_FALSE(b.banner.Text1().visible);
    EXPECT_EQ(b.banner.B_HTML(),
              "<img src=\"Bnn1.1\" border=\"0\" style=\"position: absolute; top: 174px; left:208px \" > ");
    EXPECT_EQ(b.banner.Width, 200 * 15 + 75);
    EXPECT_EQ(b.banner.Height, 61 * 15 + 75);
    // Once the caption is removed, emptying it again raises no question.
    EXPECT_FALSE(b.banner.setCaptionText(""));

    b.banner.B_Txt_FontU = true;
    b.banner.B_Resize();
    // Even without a caption, underlining makes the picture a link, to the banner's unchanged URL.
    EXPECT_TRUE(b.banner.B_HTML().startsWith("<A HREF=\"http://www.\"> <img src="));
}

TEST(Banner, WithoutAPictureItContributesNothing)
{
    Banner banner;
    banner.B_Resize();
    EXPECT_TRUE(banner.B_HTML().isEmpty());
    EXPECT_TRUE(banner.Label1().visible);
}

TEST(Banner, FailedReloadNamesThePathAndKeepsTheBanner)
{
    Banners b;
    const QString before = b.banner.B_HTML();
    // Each bad file is loaded over the fixture's good one; the message ends with the failing path
    // and the picture stays 200 x 61.
    for (const auto &[what, path] : b.files.badFiles()) {
        b.banner.B_PictPath = path;
        EXPECT_FALSE(b.banner.B_LoadPicture()) << what.toStdString();
        EXPECT_EQ(b.banner.loadFailureMessage(), "Ошибка при загрузке " + path);
        EXPECT_EQ(b.banner.picture().bitmapSize(), QSize(200, 61));
    }
    // A chosen file that cannot be read changes nothing either.
    b.banner.B_PictPath = b.files.path("b.jpg");
    EXPECT_FALSE(b.banner.choosePicture(b.files.path("missing.gif")));
    EXPECT_EQ(b.banner.B_PictPath, b.files.path("b.jpg"));
    EXPECT_EQ(b.banner.B_HTML(), before);
}

TEST(Banner, ActivationEnablesPictureAndCaption)
{
    Banner banner;
    banner.B_DizActivate();
    EXPECT_FALSE(banner.B_Enadled);
    EXPECT_FALSE(banner.Image1().enabled);
    EXPECT_FALSE(banner.Text1().enabled);
    banner.B_Activate();
    EXPECT_TRUE(banner.B_Enadled);
    EXPECT_TRUE(banner.Image1().enabled);
    EXPECT_TRUE(banner.Text1().enabled);
}

TEST(Banner, PublishedPictureIsResampledToItsDisplayedSize)
{
    Banners b;
    const QString target = b.files.path("Bnn1.1");
    // At the fixture's fitting the 400 x 122 picture is written as a 200 x 61 JPEG; with B_Size 90
    // the longer side becomes 90 and 122 * 90 / 400 = 27.45 rounds to 27, and that size is written
    // as GIF.
    EXPECT_EQ(b.banner.B_WriteImg(target), imaging::WriteResult::Jpeg);
    EXPECT_EQ(QImage(target).size(), QSize(200, 61));
    b.banner.B_Size = 90;
    b.banner.B_Resize();
    EXPECT_EQ(b.banner.B_WriteImg(target), imaging::WriteResult::Gif);
    EXPECT_EQ(QImage(target).size(), QSize(90, 27));
}

}  // namespace
