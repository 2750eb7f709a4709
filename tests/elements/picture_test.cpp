/*
 * Drives the Picture element through choosing, fitting, laying out and publishing its image, using
 * files made by PictureFiles. Sizes are kept twice: in pixels in B_ImageWidth and B_ImageHeight,
 * and in twips in Width and Height at 15 twips per pixel. B_HTML renders the stored position with
 * the same twip rounding as the fragment helpers. A failed choice or load leaves the element as it
 * was, and B_WriteImg chooses between writing nothing, a JPEG, a GIF or a byte copy.
 */
#include "elements/elementtexts.h"
#include "elements/pictureelement.h"
#include "picturefiles.h"
#include "printers.h"

#include <QImageReader>

#include <gtest/gtest.h>

namespace {

using imaging::WriteResult;

TEST(Picture, StillPicturesAreFittedToTheFittingSize)
{
    PictureFiles files;
    struct Case
    {
        int w, h, size, shownW, shownH;
    };
    // The longer side is set to B_Size and the other side follows the proportion. For example, 300
    // x 200 at 200 gives 200 and 133.
    const Case cases[] = {
        {300, 200, 200, 200, 133}, {200, 300, 200, 133, 200}, {250, 250, 200, 200, 200},
        {300, 200, 90, 90, 60},    {60, 40, 200, 200, 133},  // small pictures grow to the fitting size
    };
    for (const Case &c : cases) {
        Picture p;
        p.B_Size = c.size;
        ASSERT_TRUE(p.choosePicture(files.jpeg("a.jpg", c.w, c.h)));
        EXPECT_EQ(p.B_ImageWidth, c.shownW) << c.w << "x" << c.h;
        EXPECT_EQ(p.B_ImageHeight, c.shownH) << c.w << "x" << c.h;
        EXPECT_EQ(p.picture().bitmapSize(), QSize(c.shownW, c.shownH));
        // Twips are pixels times 15: 200 px is 3000 twips.
        EXPECT_EQ(p.Width, c.shownW * 15);
        EXPECT_EQ(p.Height, c.shownH * 15);
        EXPECT_EQ(p.jPicWt, c.shownW);  // written back for a later switch to free size
        EXPECT_EQ(p.jPicHt, c.shownH);
        EXPECT_DOUBLE_EQ(p.B_Proportion, double(c.w) / c.h);
        EXPECT_FALSE(p.B_VisLbl);
        EXPECT_FALSE(p.Label1().visible);
    }
}

TEST(Picture, CanvasBitmapHasAtMost255Colours)
{
    PictureFiles files;
    Picture p;
    ASSERT_TRUE(p.choosePicture(files.jpeg("a.jpg", 300, 200)));
    const QImage &bitmap = p.picture().bitmap();
    EXPECT_EQ(bitmap.format(), QImage::Format_Indexed8);
    EXPECT_LE(bitmap.colorCount(), 255);
    EXPECT_GT(bitmap.colorCount(), 16);  // an optimised palette, not a handful of colours
}

// The picture stands where the canvas shows it, 70 px down like every piece.
TEST(Picture, FragmentStandsAtTheCanvasPlace)
{
    PictureFiles files;
    struct Case
    {
        qint32 top, left;
        QString expected;
    };
    // Top is 70 px plus the twips turned into pixels: 1500 and 3000 twips are 100 and 200 px. 29
    // and 44 twips truncate to 1 and 2 px.
    const Case cases[] = {
        {0, 0, "<img src=\"Pic1.1\" border=\"0\" style=\"position: absolute; top: 70px; left:0px \" > "},
        {1500, 3000, "<img src=\"Pic1.1\" border=\"0\" style=\"position: absolute; top: 170px; left:200px \" > "},
        {29, 44, "<img src=\"Pic1.1\" border=\"0\" style=\"position: absolute; top: 71px; left:2px \" > "},
    };
    Picture p;
    ASSERT_TRUE(p.choosePicture(files.jpeg("a.jpg", 300, 200)));
    p.B_PictCOD = "Pic1.1";
    for (const Case &c : cases) {
        p.B_PozTop = c.top;
        p.B_PozLeft = c.left;
        // Each new position is laid out with B_Resize before its fragment is read.
        p.B_Resize();
        EXPECT_EQ(p.B_HTML(), c.expected);
    }
}

TEST(Picture, FreeSizeStartsFromTheLastFittedSize)
{
    PictureFiles files;
    Picture p;
    ASSERT_TRUE(p.choosePicture(files.jpeg("a.jpg", 300, 200)));
    p.JpNOprop = true;
    // In free size, the first layout keeps the 200 x 133 that choosePicture wrote into jPicWt and
    // jPicHt.
    p.B_Resize();
    EXPECT_EQ(QSize(p.B_ImageWidth, p.B_ImageHeight), QSize(200, 133));
    p.jPicWt = 90;
    p.jPicHt = 140;
    p.B_Size = 50;  // ignored in free size
    p.B_Resize();
    EXPECT_EQ(QSize(p.B_ImageWidth, p.B_ImageHeight), QSize(90, 140));
    EXPECT_EQ(p.picture().bitmapSize(), QSize(90, 140));
    // 90 x 140 px are 1350 x 2100 twips.
    EXPECT_EQ(p.Width, 1350);
    EXPECT_EQ(p.Height, 2100);
}

TEST(Picture, AnimationKeepsItsOwnSize)
{
    PictureFiles files;
    Picture p;
    p.B_Size = 200;
    ASSERT_TRUE(p.choosePicture(files.animation("a.gif")));
    EXPECT_TRUE(p.picture().animated());
    // An animation keeps its 30 x 20 frames, 450 twips wide, whatever B_Size or free size asks.
    EXPECT_EQ(QSize(p.B_ImageWidth, p.B_ImageHeight), QSize(30, 20));
    EXPECT_EQ(p.Width, 450);
    p.JpNOprop = true;
    p.jPicWt = 100;
    p.B_Resize();
    EXPECT_EQ(QSize(p.B_ImageWidth, p.B_ImageHeight), QSize(30, 20));
}

TEST(Picture, BadFilesLeaveTheElementAsItWas)
{
    PictureFiles files;
    const QString good = files.jpeg("good.jpg", 300, 200);
    // Each bad file is tried three ways: on an empty element, on one already showing a good
    // picture, and as the stored path of a page being reloaded.
    for (const auto &[what, path] : files.badFiles()) {
        Picture empty;
        EXPECT_FALSE(empty.choosePicture(path)) << what.toStdString();
        EXPECT_TRUE(empty.B_PictPath.isEmpty());
        EXPECT_TRUE(empty.B_VisLbl);
        EXPECT_TRUE(empty.B_HTML().isEmpty());

        Picture p;
        ASSERT_TRUE(p.choosePicture(good));
        p.B_PictCOD = "Pic1.1";
        p.B_Resize();
        const QString html = p.B_HTML();
        EXPECT_FALSE(p.choosePicture(path)) << what.toStdString();
        EXPECT_EQ(p.B_PictPath, good);
        EXPECT_EQ(p.B_HTML(), html);
        EXPECT_EQ(p.picture().bitmapSize(), QSize(200, 133));

        // Reloading a page whose picture went bad keeps the element too.
        Picture reloaded;
        reloaded.B_PictPath = path;
        EXPECT_FALSE(reloaded.B_LoadPicture()) << what.toStdString();
        reloaded.B_Resize();
        EXPECT_TRUE(reloaded.B_HTML().isEmpty());
        // 2130 twips, which is 142 px, is the width an element has with no picture laid out, as in
        // the next test.
        EXPECT_EQ(reloaded.Width, 2130);
    }
}

TEST(Picture, WithoutAPictureTheLayoutDoesNothing)
{
    PictureFiles files;
    Picture p;
    p.B_Resize();
    EXPECT_TRUE(p.B_HTML().isEmpty());
    EXPECT_EQ(p.Width, 2130);
    // A picture whose file disappeared since it was chosen is not laid out again.
    const QString path = files.jpeg("gone.jpg", 300, 200);
    ASSERT_TRUE(p.choosePicture(path));
    QFile::remove(path);
    p.B_Size = 100;
    p.B_Resize();
    // B_Size 100 would give 100 px, so the kept 200 shows the layout did not run for the vanished
    // file.
    EXPECT_EQ(p.B_ImageWidth, 200);
}

TEST(Picture, PageImageIsWrittenOnlyWhenItChanged)
{
    PictureFiles files;
    Picture p;
    ASSERT_TRUE(p.choosePicture(files.jpeg("photo.jpg", 600, 400)));
    const QString target = files.path("Pic1.1");
    // A 600 x 400 source shown at 200 x 133 is re-encoded as JPEG at the shown size.
    EXPECT_EQ(p.B_WriteImg(target), WriteResult::Jpeg);
    EXPECT_EQ(QImageReader(target).format(), "jpeg");
    EXPECT_EQ(QImageReader(target).size(), QSize(200, 133));
    // The saver points the element at its copy: saving again writes nothing.
    p.B_PictPath = target;
    p.B_Resize();
    EXPECT_EQ(p.B_WriteImg(target), WriteResult::Nothing);

    struct Case
    {
        int grow;
        WriteResult result;
    };
    // When written onto its own source, the picture is left alone with the shown width 6 px over
    // its fitted value, and is re-encoded at 7 px over.
    for (const Case c : {Case{6, WriteResult::Nothing}, Case{7, WriteResult::Jpeg}}) {
        Picture q;
        ASSERT_TRUE(q.choosePicture(files.jpeg("photo.jpg", 600, 400)));
        q.B_PictPath = files.path("photo.jpg");
        q.B_ImageWidth += c.grow;
        EXPECT_EQ(q.B_WriteImg(files.path("photo.jpg")), c.result) << c.grow;
    }
}

TEST(Picture, SmallPicturesAndAnimationsArePublishedAsGif)
{
    PictureFiles files;
    Picture p;
    p.B_Size = 90;
    ASSERT_TRUE(p.choosePicture(files.jpeg("photo.jpg", 300, 200)));
    ASSERT_EQ(QSize(p.B_ImageWidth, p.B_ImageHeight), QSize(90, 60));
    const QString target = files.path("Pic2.1");
    // At 90 x 60 the picture is published as GIF instead of JPEG.
    EXPECT_EQ(p.B_WriteImg(target), WriteResult::Gif);
    EXPECT_EQ(QImageReader(target).format(), "gif");
    EXPECT_EQ(QImageReader(target).size(), QSize(90, 60));

    Picture a;
    ASSERT_TRUE(a.choosePicture(files.animation("a.gif")));
    const QString copy = files.path("Pic3.1");
    // An animation is copied byte for byte, not re-encoded.
    EXPECT_EQ(a.B_WriteImg(copy), WriteResult::Copied);
    QFile written(copy);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), PictureFiles::animationBytes());
}

}  // namespace
