/*
 * Exercises the imaging layer on real files in a temporary TestSite. It covers header facts,
 * refusal of damaged or oversized files, decoding of stills and GIF animations, scaled JPEG
 * decoding and the allocation limit. It also covers writing GIF and JPEG copies, colour reduction
 * and centred text. Pictures come from fixtures and are written through the site. Written files
 * are read back independently: with giflib through readGif, by raw JPEG bytes through
 * firstQuantisationStep, with Qt's readers and with the file tool.
 */
#include "elements/imaging.h"

#include "imagefixtures.h"
#include "testsite.h"

#include <QImageReader>
#include <QPainter>
#include <QSet>

#include <gif_lib.h>
#include <gtest/gtest.h>

using namespace imaging;

namespace {

// The colours a GIF file actually uses, read back with giflib.
struct GifContents
{
    // Stays -1 unless the file reads cleanly, has exactly one image and has a global colour map.
    int paletteSize = -1;
    // Every palette index that occurs among the single image's pixels.
    QSet<int> usedIndices;
    // Left at -1, equal to giflib's NO_TRANSPARENT_COLOR, when no graphics control block is read.
    int transparentIndex = -1;
};

GifContents readGif(const QString &path)
{
    GifContents contents;
    int error = 0;
    GifFileType *gif = DGifOpenFileName(path.toLocal8Bit().constData(), &error);
    if (!gif)
        return contents;
    // Animations and files with only local colour maps are left undescribed, so the checks on
    // these fields pass only for a single-image file with a global palette.
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1 && gif->SColorMap) {
        contents.paletteSize = gif->SColorMap->ColorCount;
        const SavedImage &image = gif->SavedImages[0];
        const int pixels = image.ImageDesc.Width * image.ImageDesc.Height;
        // After DGifSlurp, RasterBits holds one palette index per pixel, width times height of
        // them.
        for (int i = 0; i < pixels; ++i)
            contents.usedIndices.insert(image.RasterBits[i]);
        GraphicsControlBlock control;
        // Extension block 0 belongs to the first saved image, the only one accepted here.
        if (DGifSavedExtensionToGCB(gif, 0, &control) == GIF_OK)
            contents.transparentIndex = control.TransparentColor;
    }
    DGifCloseFile(gif, &error);
    return contents;
}

// The first entry of the first quantisation table of a JPEG (the luminance DC
// step), which follows from the quality factor alone.
int firstQuantisationStep(const QByteArray &jpeg)
{
    const qsizetype at = jpeg.indexOf(QByteArrayView("\xFF\xDB", 2));
    // After the two marker bytes come a two-byte length and one precision and table byte, so the
    // first entry sits five bytes on. The result is -1 when there is no table marker or the file
    // ends first.
    return at < 0 || at + 5 >= jpeg.size() ? -1 : uchar(jpeg[at + 5]);
}

QImage withHole(QSize size)
{
    QImage image = fixtures::photo(size).convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&image);
    // Clear mode writes fully transparent pixels instead of blending. The left half ends with
    // alpha 0, and the right half keeps the opaque photo.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::transparent);
    return image;
}

}  // namespace

TEST(PictureFileInfo, DescribesFilesByTheirContent)
{
    TestSite site;
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString formatText;
        QSize size;
        int bits;
        int frames;
        bool animated;
    };
    // Bits are 24 for opaque RGB stills, 32 once there is an alpha channel, and 8 for the paletted
    // GIFs. A one-frame GIF counts as not animated.
    const QList<Case> cases{
        {"photo.jpg", fixtures::encode(fixtures::photo({300, 200}), "jpeg"), "JPEG", {300, 200}, 24, 1, false},
        // The published copies have names without an extension.
        {"Pic1.3", fixtures::encode(fixtures::photo({64, 48}), "png"), "PNG", {64, 48}, 24, 1, false},
        {"hole.png", fixtures::encode(withHole({40, 30}), "png"), "PNG", {40, 30}, 32, 1, false},
        {"run.gif",
         fixtures::animatedGif({120, 90}, {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)}, 10),
         "GIF",
         {120, 90},
         8,
         3,
         true},
        {"one.gif", fixtures::animatedGif({30, 20}, {qRgb(9, 9, 9)}, 0), "GIF", {30, 20}, 8, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        site.writeBytes(c.name, c.bytes);
        // Reading goes by content, so the extensionless Pic1.3 is still reported as PNG.
        const auto info = readFileInfo(site.path(c.name));
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->formatText, c.formatText);
        EXPECT_EQ(info->size, c.size);
        EXPECT_EQ(info->bitsPerPixel, c.bits);
        EXPECT_EQ(info->frameCount, c.frames);
        EXPECT_EQ(info->animated, c.animated);
        EXPECT_EQ(info->fileSize, c.bytes.size());
    }
}

// Damaged, foreign, empty, missing and absurdly large files end every
// operation with a failure: nothing is decoded, nothing crashes.
TEST(PictureFileInfo, BadFilesAreRefused)
{
    TestSite site;
    const QByteArray animation = fixtures::animatedGif({120, 90}, {qRgb(255, 0, 0), qRgb(0, 0, 255)}, 10);
    // The still GIF is made by writeGif itself, so truncation is also tried on a file this code
    // publishes.
    ASSERT_TRUE(writeGif(site.path("still.gif"), fixtures::photo({120, 90})));
    const QByteArray gif = site.readBytes("still.gif");
    const QByteArray jpeg = fixtures::encode(fixtures::photo({300, 200}), "jpeg");
    const QByteArray bmp = fixtures::encode(fixtures::photo({30, 20}), "bmp");
    struct Case
    {
        const char *name;
        std::optional<QByteArray> bytes;  // nothing: the file does not exist
        bool headerRefused;               // a truncated file may still be described
        Refusal why;                      // what the user is told
    };
    const QList<Case> cases{
        // Qt's decoders would show these half drawn.
        {"truncated.gif", gif.left(gif.size() / 2), false, Refusal::Damaged},
        {"truncated-animation.gif", animation.left(animation.size() * 2 / 3), false, Refusal::Damaged},
        {"truncated.jpg", jpeg.left(jpeg.size() / 2), false, Refusal::Damaged},
        {"truncated.bmp", bmp.left(bmp.size() - 1), false, Refusal::Damaged},
        {"notes.jpg", QByteArray("these are words, not a picture\r\n"), true, Refusal::NotAPicture},
        {"empty.gif", QByteArray(), true, Refusal::NotAPicture},
        {"missing.jpg", std::nullopt, true, Refusal::NotAPicture},
        // Qt reads no size from a header this absurd: the file counts as damaged.
        {"huge.gif", fixtures::gifDeclaring(65535, 65535), true, Refusal::Damaged},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes)
            site.writeBytes(c.name, *c.bytes);
        const QString path = site.path(c.name);
        // Truncated files are not checked here either way, because describing them is allowed.
        if (c.headerRefused) {
            EXPECT_FALSE(readFileInfo(path).has_value());
        }
        EXPECT_FALSE(loadStill(path).has_value());
        EXPECT_FALSE(loadAnimation(path).has_value());
        // Files whose picture is cut off, or whose header is absurd, are Damaged. Words, an empty
        // file and an absent file are all NotAPicture.
        EXPECT_EQ(int(refusalOf(path)), int(c.why));
    }
}

TEST(PictureFileInfo, FileSizesReadInBytesKilobytesAndMegabytes)
{
    // Below 1024 the count is printed whole in bytes. From 1024 up it gets one decimal with a
    // comma, in KB or MB: 5557453 / 1048576 is 5.30, printed as 5,3.
    const std::pair<qint64, const char *> cases[] = {
        {0, "0 байт"},    {1023, "1023 байт"},     {1024, "1,0 КБ"},
        {1536, "1,5 КБ"}, {1024 * 1024, "1,0 МБ"}, {5557453, "5,3 МБ"},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(fileSizeText(bytes), QString::fromUtf8(text)) << bytes;
}

TEST(PictureFileInfo, LoadsStillsAndAnimationsWithTheirDelays)
{
    TestSite site;
    QImage card(30, 20, QImage::Format_RGB32);
    card.fill(qRgb(10, 200, 30));
    site.writeBytes("card.png", fixtures::encode(card, "png"));
    const auto still = loadStill(site.path("card.png"));
    ASSERT_TRUE(still.has_value());
    EXPECT_EQ(still->size(), QSize(30, 20));
    EXPECT_EQ(still->pixel(15, 10), qRgb(10, 200, 30));

    site.writeBytes("run.gif", fixtures::animatedGif({40, 30}, {qRgb(255, 0, 0), qRgb(0, 255, 0)}, 25));
    const auto frames = loadAnimation(site.path("run.gif"));
    ASSERT_TRUE(frames.has_value());
    ASSERT_EQ(frames->size(), 2);
    // The GIF stores 25 hundredths of a second, read back as 250 ms.
    EXPECT_EQ(frames->at(0).delayMs, 250);
    EXPECT_EQ(frames->at(0).image.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(frames->at(1).image.pixel(5, 5), qRgb(0, 255, 0));
}

// A large JPEG is decoded at a reduced scale inside the decoder, but never
// below the size asked for.
TEST(PictureFileInfo, LargeJpegsDecodeAtTheSmallestSufficientScale)
{
    TestSite site;
    site.writeBytes("big.jpg", fixtures::encode(fixtures::photo({1600, 1200}), "jpeg"));
    struct Case
    {
        QSize atLeast;
        QSize decoded;
    };
    // The scales of 1600 x 1200 are 200 x 150, 400 x 300, 800 x 600 and full size. The smallest
    // scale whose width and height both reach the asked size wins, so 201 wide already needs 1/4
    // and 900 wide needs full size. An empty size asks for full size.
    const QList<Case> cases{
        {{200, 150}, {200, 150}},   // 1/8
        {{201, 150}, {400, 300}},   // 1/4
        {{500, 375}, {800, 600}},   // 1/2
        {{900, 10}, {1600, 1200}},  // full size
        {QSize(), {1600, 1200}},
    };
    for (const Case &c : cases) {
        const auto image = loadStill(site.path("big.jpg"), c.atLeast);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->size(), c.decoded) << c.atLeast.width() << "x" << c.atLeast.height();
    }
}

// Nothing larger than Qt's allocation limit is decoded: JPEGs are decoded at a
// scale that fits, other pictures and animations beyond it are refused.
TEST(PictureFileInfo, DecodingStaysWithinTheAllocationLimit)
{
    // The previous limit is restored at the end. Only non-fatal checks stand in between, so the
    // restore is always reached.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);  // megabytes: 262144 pixels of four bytes
    TestSite site;
    site.writeBytes("big.jpg", fixtures::encode(fixtures::photo({1024, 768}), "jpeg"));
    site.writeBytes("big.png", fixtures::encode(fixtures::photo({1024, 768}), "png"));
    const QList<QRgb> colours{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    site.writeBytes("three.gif", fixtures::animatedGif({300, 300}, colours, 10));
    site.writeBytes("two.gif", fixtures::animatedGif({300, 300}, colours.mid(0, 2), 10));

    // 1024 x 768 is 786432 pixels, three times the limit. The JPEG is still described because it
    // can be decoded smaller, while the PNG cannot be, and is refused as TooLarge.
    EXPECT_TRUE(readFileInfo(site.path("big.jpg")).has_value());
    // For 200 x 150, the smallest sufficient scale is 1/4, giving 256 x 192. Without a size, the
    // largest scale that fits is used: 1/2 at 196608 pixels.
    EXPECT_EQ(loadStill(site.path("big.jpg"), {200, 150}).value_or(QImage()).size(), QSize(256, 192));
    EXPECT_EQ(loadStill(site.path("big.jpg")).value_or(QImage()).size(), QSize(512, 384));
    EXPECT_FALSE(readFileInfo(site.path("big.png")).has_value());
    EXPECT_FALSE(loadStill(site.path("big.png")).has_value());
    EXPECT_EQ(int(refusalOf(site.path("big.png"))), int(Refusal::TooLarge));
    // All frames count together: three 300 x 300 frames are 270000 pixels, over 262144, while two
    // are 180000 and fit.
    EXPECT_FALSE(loadAnimation(site.path("three.gif")).has_value());
    EXPECT_TRUE(loadAnimation(site.path("two.gif")).has_value());
    QImageReader::setAllocationLimit(limit);
}

TEST(PictureWriting, GifHasAtMost255ColoursAndIsRecognised)
{
    TestSite site;
    // The name sits in a subfolder and has no extension, like the published copies.
    const QString path = site.path("WF/Btn.2");
    ASSERT_TRUE(writeGif(path, fixtures::photo({160, 120})));

    const GifContents gif = readGif(path);
    // The palette has 256 entries, but at most 255 of them are used, and an opaque picture gets no
    // transparent index.
    EXPECT_EQ(gif.paletteSize, 256);
    EXPECT_GT(gif.usedIndices.size(), 100);  // an optimised palette, not a handful of colours
    EXPECT_LE(gif.usedIndices.size(), 255);
    EXPECT_EQ(gif.transparentIndex, NO_TRANSPARENT_COLOR);

    const QImage back(path);
    EXPECT_EQ(back.size(), QSize(160, 120));
    // The name has no extension, so the file tool identifies the GIF from its bytes alone.
    EXPECT_TRUE(fixtures::describeFile(path).startsWith("GIF image data")) << qPrintable(fixtures::describeFile(path));
}

TEST(PictureWriting, TransparentAreasBecomeTheGifTransparentColour)
{
    TestSite site;
    const QString path = site.path("hole.gif");
    ASSERT_TRUE(writeGif(path, withHole({60, 40})));
    // Pixel 5,5 lies in the cleared left half of the 60-pixel width, and pixel 50,20 in the opaque
    // right half.
    EXPECT_GE(readGif(path).transparentIndex, 0);
    const QImage back(path);
    EXPECT_EQ(qAlpha(back.pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(back.pixel(50, 20)), 255);
}

TEST(PictureWriting, JpegIsBaselineWithTheQualityFactorAsked)
{
    TestSite site;
    // At q 30 the scale is 5000 / 30 = 166 %, and 16 at 166 % rounds to 27. At q 90 it is 20 %,
    // and 16 at 20 % = 3.2 gives 3.
    for (const int quality : {30, 90}) {
        SCOPED_TRACE(quality);
        const QString path = site.path(QString("q%1.jpg").arg(quality));
        ASSERT_TRUE(writeJpeg(path, withHole({200, 133}), quality));
        const QByteArray bytes = site.readBytes(QString("q%1.jpg").arg(quality));
        // libjpeg scales the standard table's step 16 by 5000 / q (q < 50) or 200 - 2q.
        EXPECT_EQ(firstQuantisationStep(bytes), quality == 30 ? 27 : 3);
        const QString described = fixtures::describeFile(path);
        EXPECT_TRUE(described.startsWith("JPEG image data")) << qPrintable(described);
        EXPECT_TRUE(described.contains("baseline")) << qPrintable(described);
        // The encoding must be baseline with three colour components even though the source had an
        // alpha channel.
        EXPECT_TRUE(described.contains("components 3")) << qPrintable(described);
        // The transparent half is laid on white.
        const QImage back(path);
        // Pixel 10,60 lies in the transparent left half of the 200 x 133 picture.
        EXPECT_GT(qGray(back.pixel(10, 60)), 240);
    }
}

TEST(PictureColours, ReduceKeepsAtMost255ColoursAndTheColourAskedFor)
{
    const QRgb textColour = qRgb(201, 31, 93);
    const QImage source = fixtures::photo({200, 100});
    // Without a colour argument, the photo's many colours become a palette of more than 100 and at
    // most 255 entries, and the size is unchanged.
    const QImage reduced = reduceColours(source);
    ASSERT_EQ(reduced.format(), QImage::Format_Indexed8);
    EXPECT_LE(reduced.colorCount(), 255);
    EXPECT_GT(reduced.colorCount(), 100);
    EXPECT_EQ(reduced.size(), source.size());

    QFont font("Arial");
    font.setPixelSize(40);
    font.setBold(true);
    const QImage drawn = drawText(source, "Главная", font, QColor(textColour));
    // Passing the text colour keeps it as an exact palette entry, and more than 200 pixels must
    // map to exactly that entry.
    const QImage button = reduceColours(drawn, textColour);
    ASSERT_FALSE(button.isNull());
    EXPECT_LE(button.colorCount(), 255);
    EXPECT_TRUE(button.colorTable().contains(textColour));
    // The glyphs' solid pixels carry the exact colour, in the middle of the picture.
    int exact = 0;
    for (int y = 0; y < button.height(); ++y)
        for (int x = 0; x < button.width(); ++x)
            exact += button.pixel(x, y) == textColour ? 1 : 0;
    EXPECT_GT(exact, 200);
}

TEST(PictureColours, TextIsCentredOverThePicture)
{
    QImage white(200, 60, QImage::Format_RGB32);
    white.fill(Qt::white);
    QFont font("Arial");
    font.setPixelSize(20);
    const QImage drawn = drawText(white, "Ok", font, Qt::black);
    QRect inked;
    // Builds the bounding box of every pixel darker than mid grey. Uniting the initially null
    // rectangle with a pixel gives just that pixel.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qGray(drawn.pixel(x, y)) < 128)
                inked |= QRect(x, y, 1, 1);
    ASSERT_FALSE(inked.isEmpty());
    // The box centre must lie within 3 px of the horizontal middle, 100, and within 4 px of the
    // vertical middle, 30.
    EXPECT_NEAR(inked.center().x(), 100, 3);
    EXPECT_NEAR(inked.center().y(), 30, 4);
}
