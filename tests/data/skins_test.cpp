// The skin bitmaps and pictures the build lays out in TLS, checked as the windows
// load them: by exact (case-sensitive) name, in the format they are read in.
#include "testsite.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Names are appended as given, so on a case-sensitive file system a name whose case differs from
// the shipped file is not found, and the test that loads it fails.
QString shipped(const QString &name)
{
    return TestSite::buildDir() + "/TLS/" + name;
}

QImage loadAs(const QString &name, const char *format)
{
    QImageReader reader(shipped(name), format);
    // With content sniffing off, only the named format is tried, so a file of another format under
    // a .bmp or .jpg name reads as a null image instead of loading anyway.
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

// Averages qGray over every pixel, from 0 for all black up to 255 for all white; callers assert
// the image is not null first, since an empty image would give 0 divided by 0.
double meanGrey(const QImage &image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    }
    return sum / (double(image.width()) * image.height());
}

// A released face and the face shown while it is held down (or switched on).
struct FacePair
{
    const char *released;
    const char *pressed;
};

// Some pressed faces serve several released ones, so bt_HD.bmp, YELLOW_D.bmp, GREEN_D.bmp and
// BLUE_D.bmp are checked more than once; yellow.bmp and YELLOW.bmp count as two separate files.
const FacePair Pairs[] = {
    {"bt_H.bmp", "bt_HD.bmp"},       {"bt_X.bmp", "bt_HD.bmp"},
    {"GREEN.bmp", "GREEN_D.bmp"},    {"RED.bmp", "RED_D.bmp"},
    {"GRN.bmp", "GRN_D.bmp"},        {"RD.bmp", "RD_D.bmp"},
    {"yellow.bmp", "YELLOW_D.bmp"},  {"YELLOW.bmp", "YELLOW_D.bmp"},
    {"violet.bmp", "violet_D.bmp"},  {"BLUE.bmp", "BLUE_D.bmp"},
    {"SILVER.bmp", "SILVER_D.bmp"},  {"Y.bmp", "YELLOW_D.bmp"},
    {"G.bmp", "GREEN_D.bmp"},        {"B.bmp", "BLUE_D.bmp"},
    {"BT_blue.bmp", "BT_blueD.bmp"}, {"BT_yellow.bmp", "BT_yellowD.bmp"},
};

TEST(SkinBitmaps, EveryFaceIsAWindowsBitmapUnderItsExactName)
{
    QStringList names = {"TAB.bmp", "TAB_E.bmp", "Caption.bmp", "Splash.bmp"};
    for (const FacePair &pair : Pairs)
        names << pair.released << pair.pressed;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(shipped(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The two-byte BM signature is checked on the raw file, separately from decoding.
        EXPECT_EQ(file.read(2), QByteArray("BM"));
        const QImage image = loadAs(name, "BMP");
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(image.width(), 16);
        EXPECT_GE(image.height(), 16);
    }
}

TEST(SkinBitmaps, PressedFacesAreDarkerThanReleasedOnes)
{
    for (const FacePair &pair : Pairs) {
        SCOPED_TRACE(std::string(pair.released) + " / " + pair.pressed);
        const QImage released = loadAs(pair.released, "BMP");
        const QImage pressed = loadAs(pair.pressed, "BMP");
        ASSERT_FALSE(released.isNull());
        ASSERT_FALSE(pressed.isNull());
        EXPECT_EQ(released.size(), pressed.size());
        // The pressed face must be more than 15 grey levels darker on average: against a released
        // mean of 120, it passes only below 105.
        EXPECT_LT(meanGrey(pressed), meanGrey(released) - 15);
    }
}

TEST(SkinBitmaps, ChosenTabIsBrighterThanTheOthers)
{
    const QImage chosen = loadAs("TAB.bmp", "BMP");
    const QImage other = loadAs("TAB_E.bmp", "BMP");
    ASSERT_FALSE(chosen.isNull());
    ASSERT_FALSE(other.isNull());
    EXPECT_GT(meanGrey(chosen), meanGrey(other) + 15);
}

TEST(ShippedPictures, HaveTheSizesTheWindowsExpect)
{
    struct Case
    {
        const char *name;
        const char *format;
        QSize size;
    };
    const Case cases[] = {
        {"Splash.bmp", "BMP", QSize(801, 602)},
        {"ShImgX.jpg", "JPEG", QSize(179, 238)},
        {"Caption.bmp", "BMP", QSize(800, 30)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = loadAs(c.name, c.format);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.size);
    }
}

TEST(ShippedPictures, SplashIsAPictureNotAFlatFill)
{
    const QImage splash = loadAs("Splash.bmp", "BMP");
    ASSERT_FALSE(splash.isNull());
    QSet<QRgb> colours;
    // Every third pixel in both directions is sampled: 801 by 602 gives 267 by 201, or 53667
    // samples, and more than 2000 distinct colours must appear among them.
    for (int y = 0; y < splash.height(); y += 3) {
        for (int x = 0; x < splash.width(); x += 3)
            colours.insert(splash.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 2000);
}

}  // namespace
