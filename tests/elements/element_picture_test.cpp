/*
 * Tests ElementPicture, the picture an element holds, and the imaging helpers it uses: fitting a
 * size, loading, re-encoding to a palette, stretching and writing the published copy. A picture is
 * loaded from a file, fitted to a fitting size, re-encoded in one of two orders, then written with
 * a plain or a resampling resize; the chosen helper runs that same sequence of calls. The tests
 * check that proportions come from the file, that failures change nothing, which format a write
 * picks, that a copy is rewritten only on change, and that a deferred re-encode yields the same
 * bytes as an immediate one.
 */
#include "elements/imaging.h"

#include "imagefixtures.h"
#include "testsite.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace imaging;

namespace {

// The frame colours for the animated fixtures; the first, red, is the colour the animation test
// reads back.
const QList<QRgb> ThreeColours{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};

QByteArray photoJpeg(QSize size)
{
    return fixtures::encode(fixtures::photo(size), "jpeg");
}

QByteArray photoGif(QSize size)
{
    // writeGif writes to a path, so the GIF bytes are produced in a scratch site and read back.
    TestSite scratch;
    writeGif(scratch.path("p.gif"), fixtures::photo(size));
    return scratch.readBytes("p.gif");
}

// A picture chosen from a file of the site, fitted and re-encoded as a
// re-layout does it.
ElementPicture chosen(const TestSite &site, const QString &name, const QByteArray &bytes, int fitting = 200)
{
    // EXPECT rather than ASSERT: gtest's fatal assertions only compile in functions returning
    // void, and this one returns the picture.
    site.writeBytes(name, bytes);
    ElementPicture picture;
    EXPECT_TRUE(picture.load(site.path(name)));
    EXPECT_TRUE(picture.fit(fitting));
    EXPECT_TRUE(picture.reencode(ReencodeOrder::ReduceThenResample));
    return picture;
}

}  // namespace

TEST(PictureFitting, LongerSideGetsTheFittingSizeHalvesToEven)
{
    struct Case
    {
        QSize bitmap;
        int fitting;
        QSize displayed;
    };
    // 300 x 200 at 200 gives 200 x 133.33 -> 133; a zero fitting or a zero side yields an invalid
    // QSize.
    const QList<Case> cases{
        {{300, 200}, 200, {200, 133}}, {{200, 300}, 200, {133, 200}},
        {{250, 250}, 200, {200, 200}}, {{30, 20}, 200, {200, 133}},  // small pictures grow
        {{400, 100}, 202, {202, 50}},                                // 50.5 -> 50
        {{400, 100}, 206, {206, 52}},                                // 51.5 -> 52
        {{100, 400}, 202, {50, 202}},  {{4000, 10}, 200, {200, 1}},  // never a zero side
        {{300, 200}, 0, QSize()},      {QSize(0, 200), 200, QSize()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fitToSize(c.bitmap, c.fitting), c.displayed)
            << c.bitmap.width() << "x" << c.bitmap.height() << " at " << c.fitting;
}

TEST(ElementPictureLayout, StillIsFittedAndReencodedInEitherOrder)
{
    TestSite site;
    for (const ReencodeOrder order : {ReencodeOrder::ReduceThenResample, ReencodeOrder::ResampleThenReduce}) {
        site.writeBytes("photo.jpg", photoJpeg({300, 200}));
        ElementPicture picture;
        ASSERT_TRUE(picture.load(site.path("photo.jpg")));
        EXPECT_FALSE(picture.animated());
        // 300 / 200 = 1.5, taken from the loaded file.
        EXPECT_DOUBLE_EQ(picture.proportion(), 1.5);
        ASSERT_TRUE(picture.fit(200));
        EXPECT_EQ(picture.displayedSize(), QSize(200, 133));
        ASSERT_TRUE(picture.reencode(order));
        EXPECT_EQ(picture.bitmapSize(), QSize(200, 133));
        // Re-encoding reduces the bitmap to an 8-bit palette of at most 255 colours, whichever
        // order runs.
        EXPECT_EQ(picture.bitmap().format(), QImage::Format_Indexed8);
        EXPECT_LE(picture.bitmap().colorCount(), 255);
    }
}

TEST(ElementPictureLayout, RelayoutsDoNotDriftAndGrowFromTheFile)
{
    TestSite site;
    ElementPicture picture = chosen(site, "big.jpg", photoJpeg({1500, 1000}));
    EXPECT_EQ(picture.bitmapSize(), QSize(200, 133));
    struct Case
    {
        int fitting;
        QSize displayed;
    };
    // 200 x 133 would give 400 x 266 and 1000 x 665 if the proportion were
    // taken from the last bitmap.
    const QList<Case> cases{{400, {400, 267}}, {1000, {1000, 667}}, {199, {199, 133}}, {600, {600, 400}}};
    for (const Case &c : cases) {
        ASSERT_TRUE(picture.fit(c.fitting));
        ASSERT_TRUE(picture.reencode(ReencodeOrder::ResampleThenReduce));
        EXPECT_EQ(picture.bitmapSize(), c.displayed);
    }
}

TEST(ElementPictureLayout, FreeSizeAndStretch)
{
    TestSite site;
    ElementPicture picture = chosen(site, "photo.jpg", photoJpeg({300, 200}));
    // A free displayed size ignores the 1.5 proportion; stretch brings the bitmap to it, and a
    // later re-encode keeps it.
    picture.setDisplayedSize({140, 64});
    picture.stretch();
    EXPECT_EQ(picture.bitmapSize(), QSize(140, 64));
    ASSERT_TRUE(picture.reencode(ReencodeOrder::ReduceThenResample));
    EXPECT_EQ(picture.bitmapSize(), QSize(140, 64));

    // With nothing loaded, stretch leaves a null bitmap, and fit and reencode report failure.
    ElementPicture empty;
    empty.setDisplayedSize({50, 50});
    empty.stretch();
    EXPECT_TRUE(empty.bitmap().isNull());
    EXPECT_FALSE(empty.fit(200));
    EXPECT_FALSE(empty.reencode(ReencodeOrder::ReduceThenResample));
}

TEST(ElementPictureLayout, AnimationKeepsItsOwnSize)
{
    TestSite site;
    site.writeBytes("run.gif", fixtures::animatedGif({120, 90}, ThreeColours, 10));
    ElementPicture picture;
    ASSERT_TRUE(picture.load(site.path("run.gif")));
    EXPECT_TRUE(picture.animated());
    EXPECT_EQ(picture.frames().size(), 3);
    // Fitting an animation succeeds but keeps its own 120 x 90, and stretch does not scale it
    // either.
    ASSERT_TRUE(picture.fit(50));
    EXPECT_EQ(picture.displayedSize(), QSize(120, 90));
    ASSERT_TRUE(picture.reencode(ReencodeOrder::ReduceThenResample));
    picture.stretch();
    EXPECT_EQ(picture.bitmapSize(), QSize(120, 90));
    // Pixel (3, 3) of the bitmap shows the first frame's red.
    EXPECT_EQ(picture.bitmap().pixel(3, 3), qRgb(255, 0, 0));
}

// A failed choice or re-layout leaves the element's picture exactly as it was.
TEST(ElementPictureLayout, FailuresLeaveThePictureAsItWas)
{
    TestSite site;
    ElementPicture picture = chosen(site, "photo.jpg", photoJpeg({300, 200}));
    const QImage before = picture.bitmap();
    const QByteArray jpeg = photoJpeg({300, 200});
    // Four failing sources: half a JPEG, a GIF whose header declares 65535 x 65535, an empty file,
    // and a file that does not exist.
    site.writeBytes("cut.jpg", jpeg.left(jpeg.size() / 2));
    site.writeBytes("huge.gif", fixtures::gifDeclaring(65535, 65535));
    site.writeBytes("empty.png", QByteArray());
    for (const char *bad : {"cut.jpg", "huge.gif", "empty.png", "missing.gif"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(picture.load(site.path(bad)));
        EXPECT_EQ(picture.path(), site.path("photo.jpg"));
        EXPECT_EQ(picture.displayedSize(), QSize(200, 133));
        EXPECT_EQ(picture.bitmap(), before);
        // Path, displayed size, bitmap and format text all still describe photo.jpg.
        EXPECT_EQ(picture.fileInfo().formatText, "JPEG");
    }

    // The file went away: a re-layout does nothing.
    ASSERT_TRUE(QFile::remove(site.path("photo.jpg")));
    EXPECT_FALSE(picture.canRelayout());
    EXPECT_FALSE(picture.fit(100));
    EXPECT_FALSE(picture.reencode(ReencodeOrder::ReduceThenResample));
    EXPECT_EQ(picture.displayedSize(), QSize(200, 133));
    EXPECT_EQ(picture.bitmap(), before);
}

TEST(ElementPictureWriting, FormatFollowsSourceAndDisplayedSize)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QSize displayed;  // empty: fitted to 200
        WriteResult result;
        const char *described;
        QSize written;
    };
    // The format follows the source and the size: a JPEG, a PNG or a tall 99 x 150 is written as
    // JPEG, a GIF source as GIF, and the small 90 x 60 and 80 x 53 as GIF.
    const QList<Case> cases{
        {"photo.jpg", photoJpeg({300, 200}), QSize(), WriteResult::Jpeg, "JPEG image data", {200, 133}},
        {"small.jpg", photoJpeg({300, 200}), {90, 60}, WriteResult::Gif, "GIF image data", {90, 60}},
        {"tall.jpg", photoJpeg({300, 200}), {99, 150}, WriteResult::Jpeg, "JPEG image data", {99, 150}},
        {"photo.gif", photoGif({300, 200}), QSize(), WriteResult::Gif, "GIF image data", {200, 133}},
        {"photo.png",
         fixtures::encode(fixtures::photo({300, 200}), "png"),
         QSize(),
         WriteResult::Jpeg,
         "JPEG image data",
         {200, 133}},
        {"photo.bmp",
         fixtures::encode(fixtures::photo({300, 200}), "bmp"),
         {80, 53},
         WriteResult::Gif,
         "GIF image data",
         {80, 53}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestSite site;
        ElementPicture picture = chosen(site, c.name, c.bytes);
        if (c.displayed.isValid()) {
            picture.setDisplayedSize(c.displayed);
            ASSERT_TRUE(picture.reencode(ReencodeOrder::ReduceThenResample));
        }
        // The target name has no image extension, so the format is judged from the file's content.
        const QString target = site.path("WF/Pic1.1");
        ASSERT_EQ(picture.writeImage(target, WriteResize::Resample), c.result);
        EXPECT_TRUE(fixtures::describeFile(target).startsWith(c.described))
            << qPrintable(fixtures::describeFile(target));
        EXPECT_EQ(QImage(target).size(), c.written);
    }
}

TEST(ElementPictureWriting, AnimationIsCopiedByteForByte)
{
    // A small and a large animation are both copied unchanged, whatever the displayed size.
    for (const QSize size : {QSize(40, 30), QSize(320, 240)}) {
        TestSite site;
        const QByteArray animation = fixtures::animatedGif(size, ThreeColours, 10);
        ElementPicture picture = chosen(site, "run.gif", animation);
        const QString target = site.path("WF/Bnn1.4");
        ASSERT_EQ(picture.writeImage(target, WriteResize::Resample), WriteResult::Copied);
        EXPECT_EQ(site.readBytes("WF/Bnn1.4"), animation);
    }
}

// After a save the element refers to its published copy; the copy is written
// again only for another target or when a displayed side moved by more than
// 6 pixels.
TEST(ElementPictureWriting, RewrittenOnlyWhenTargetOrSizeChanged)
{
    struct Case
    {
        int dw, dh;
        WriteResult result;
    };
    // A move of up to 6 pixels on either side, in either direction, writes nothing; a move of 7
    // rewrites.
    const QList<Case> cases{
        {0, 0, WriteResult::Nothing},  {6, 0, WriteResult::Nothing}, {0, -6, WriteResult::Nothing},
        {-6, 6, WriteResult::Nothing}, {7, 0, WriteResult::Jpeg},    {0, -7, WriteResult::Jpeg},
        {-7, 0, WriteResult::Jpeg},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dw << "," << c.dh);
        TestSite site;
        ElementPicture picture = chosen(site, "photo.jpg", photoJpeg({300, 200}));
        const QString target = site.path("WF/Pic1.1");
        ASSERT_EQ(picture.writeImage(target, WriteResize::Plain), WriteResult::Jpeg);
        // setPath makes the element refer to its published copy, the state a save leaves behind.
        picture.setPath(target);
        const QByteArray firstCopy = site.readBytes("WF/Pic1.1");

        picture.setDisplayedSize(picture.bitmapSize() + QSize(c.dw, c.dh));
        EXPECT_EQ(picture.writeImage(target, WriteResize::Plain), c.result);
        if (c.result == WriteResult::Nothing) {
            EXPECT_EQ(site.readBytes("WF/Pic1.1"), firstCopy);
        } else {
            // A rewrite also brings the bitmap to the displayed size, e.g. 207 x 133 for dw = 7.
            EXPECT_EQ(QImage(target).size(), QSize(200 + c.dw, 133 + c.dh));
            EXPECT_EQ(picture.bitmapSize(), picture.displayedSize());
        }
        // Saving once more without changes writes nothing; another target is written.
        EXPECT_EQ(picture.writeImage(target, WriteResize::Plain), WriteResult::Nothing);
        EXPECT_EQ(picture.writeImage(site.path("WF/Pic1.2"), WriteResize::Plain), WriteResult::Jpeg);
    }
}

// The picture element brings its bitmap to the displayed size with a plain
// resize (nearest pixel, palette kept); the other two resample.
TEST(ElementPictureWriting, PlainResizeKeepsThePalette)
{
    TestSite site;
    ElementPicture plain = chosen(site, "photo.jpg", photoJpeg({300, 200}));
    // Both start from the same re-encoded bitmap and palette, so only the resize mode differs.
    ElementPicture resampled = plain;
    const QList<QRgb> palette = plain.bitmap().colorTable();

    plain.setDisplayedSize({150, 100});
    ASSERT_EQ(plain.writeImage(site.path("WF/Pic1.1"), WriteResize::Plain), WriteResult::Jpeg);
    EXPECT_EQ(plain.bitmap().format(), QImage::Format_Indexed8);
    EXPECT_EQ(plain.bitmap().colorTable(), palette);

    resampled.setDisplayedSize({150, 100});
    ASSERT_EQ(resampled.writeImage(site.path("WF/Fot1.1"), WriteResize::Resample), WriteResult::Jpeg);
    // Resampling leaves the indexed format, though the size still follows the displayed one.
    EXPECT_NE(resampled.bitmap().format(), QImage::Format_Indexed8);
    EXPECT_EQ(resampled.bitmapSize(), QSize(150, 100));
}

// The re-encode is carried out when the bitmap is next needed. What is then
// shown and written must be what re-encoding at once gave: the kept pixels and
// the displayed size of the re-encode, whatever happened to the element after.
TEST(ElementPictureLayout, DeferredReencodeWritesTheSameBytes)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        ReencodeOrder order;
        QList<QSize> reencodedAt;  // re-encodes in a row; the last one counts
        QSize writtenAt;           // displayed size at the write
        WriteResize resize;
    };
    const auto R2R = ReencodeOrder::ReduceThenResample;
    const auto RR = ReencodeOrder::ResampleThenReduce;
    const QByteArray gif = photoGif({300, 200});
    const QByteArray png = fixtures::encode(fixtures::photo({300, 200}), "png");
    const QByteArray jpeg = photoJpeg({160, 90});
    // Every case is written as GIF: the GIF sources, and the small PNG and JPEG at 70 x 50 and 96
    // x 54.
    const QList<Case> cases{
        {"a.gif", gif, R2R, {{200, 133}}, {200, 133}, WriteResize::Plain},
        {"b.gif", gif, RR, {{200, 133}}, {200, 133}, WriteResize::Resample},
        {"c.gif", gif, R2R, {{120, 80}, {240, 160}}, {240, 160}, WriteResize::Plain},
        {"d.gif", gif, R2R, {{200, 133}}, {150, 90}, WriteResize::Plain},  // resized after the re-encode
        {"e.png", png, RR, {{90, 60}}, {70, 50}, WriteResize::Resample},
        {"f.jpg", jpeg, R2R, {{96, 54}}, {96, 54}, WriteResize::Resample},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestSite site;
        site.writeBytes(c.name, c.bytes);
        ElementPicture picture;
        ASSERT_TRUE(picture.load(site.path(c.name)));
        for (const QSize size : c.reencodedAt) {
            picture.setDisplayedSize(size);
            ASSERT_TRUE(picture.reencode(c.order));
        }
        picture.setDisplayedSize(c.writtenAt);
        ASSERT_EQ(picture.writeImage(site.path("WF/Pic1.1"), c.resize), WriteResult::Gif);

        // The same steps done by hand on the file's pixels.
        const auto source = loadStill(site.path(c.name));
        ASSERT_TRUE(source);
        const QSize at = c.reencodedAt.last();
        QImage expected = resample(*source, at);
        if (c.order == RR)
            expected = resample(expected, at);
        expected = reduceColours(expected);
        if (c.order == R2R)
            expected = resample(expected, at);
        expected = c.resize == WriteResize::Plain ? resize(expected, c.writtenAt) : resample(expected, c.writtenAt);
        ASSERT_TRUE(writeGif(site.path("reference.gif"), expected));
        // Bytes are compared, so writeGif must give equal files for equal pixels.
        EXPECT_EQ(site.readBytes("WF/Pic1.1"), site.readBytes("reference.gif"));
        EXPECT_EQ(picture.bitmap(), expected);
    }
}

// A re-encode still waiting when another file is chosen is dropped with the
// old pixels; one waiting when the element is copied is carried out by each copy.
TEST(ElementPictureLayout, DeferredReencodeFollowsTheChosenFile)
{
    TestSite site;
    site.writeBytes("first.gif", photoGif({300, 200}));
    site.writeBytes("second.png", fixtures::encode(fixtures::photo({40, 60}), "png"));
    ElementPicture picture;
    ASSERT_TRUE(picture.load(site.path("first.gif")));
    ASSERT_TRUE(picture.fit(200));
    ASSERT_TRUE(picture.reencode(ReencodeOrder::ReduceThenResample));
    // The copy is taken while the re-encode is still waiting.
    const ElementPicture copy = picture;
    ASSERT_TRUE(picture.load(site.path("second.png")));
    // second.png keeps its own 40 x 60 pixels without a palette: the re-encode still pending for
    // first.gif was dropped.
    EXPECT_EQ(picture.bitmapSize(), QSize(40, 60));
    EXPECT_NE(picture.bitmap().format(), QImage::Format_Indexed8);
    // The copy still carries out the 200 x 133 palette re-encode of first.gif.
    EXPECT_EQ(copy.bitmapSize(), QSize(200, 133));
    EXPECT_EQ(copy.bitmap().format(), QImage::Format_Indexed8);
}
