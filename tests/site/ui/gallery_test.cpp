// The template gallery: which tabs show, what previews and captions show, the
// tab faces and the scrolling of the strip.
#include "skinfixture.h"

#include "app/textfile.h"
#include "app/ui/picturebutton.h"
#include "app/ui/updown.h"
#include "site/sitetexts.h"
#include "site/ui/templategallery.h"

#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Writes the button skins and the shared fallback preview, ShImgX.jpg, in gray, so a slot without
// its own preview shows gray.
class GalleryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeSkins(site);
        writePreview("ShImgX.jpg", Qt::gray);
    }

    // Each preview is a 60 by 80 JPEG in one solid colour, so the colour shown tells which file a
    // slot took.
    void writePreview(const QString &name, const QColor &colour)
    {
        QImage image(60, 80, QImage::Format_RGB32);
        image.fill(colour);
        image.save(site.path("TLS/" + name), "JPG");
    }

    // Only the existence of slot 0's template matters for a collection, so the content is left
    // blank.
    void makeCollection(int c) { site.writeUtf16(QStringLiteral("TLS/Tmp%1_0").arg(c), {""}); }

    TestSite site;
};

// Each channel may differ by less than 12, and an invalid colour, such as when nothing is shown,
// never matches.
bool sameColour(const QColor &a, const QColor &b)  // JPEG keeps colours only roughly
{
    return a.isValid() && qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12
           && qAbs(a.blue() - b.blue()) < 12;
}

}  // namespace

// Tabs 0 to 2 show even without files, and other tabs only when Tmp<c>_0 exists. Every label
// carries its collection's name whether it is shown or not.
TEST_F(GalleryTest, ShowsTheFirstThreeTabsAndThoseOfExistingCollections)
{
    for (int c : {0, 2, 9})
        makeCollection(c);
    TemplateGallery gallery(site.paths());
    gallery.reset();
    gallery.show();
    for (int c = 0; c < 16; ++c) {
        const bool expected = c <= 2 || c == 9;
        EXPECT_EQ(gallery.tab(c)->isVisible(), expected) << c;
        EXPECT_EQ(gallery.tabLabel(c)->isVisible(), expected) << c;
        EXPECT_EQ(gallery.tabLabel(c)->text(), QString::fromUtf16(sitetexts::CollectionNames[c]));
    }
}

// Checked right after construction, without reset or show, so the sizes come from the constructor
// alone.
TEST_F(GalleryTest, EveryCollectionNameFitsItsTab)
{
    TemplateGallery gallery(site.paths());
    for (int c = 0; c < 16; ++c) {
        const QLabel *label = gallery.tabLabel(c);
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
        // Clear of the face's slanted sides, 7 pixels at the caption's height.
        EXPECT_TRUE(gallery.tab(c)->geometry().adjusted(7, 0, -7, 0).contains(label->geometry()))
            << label->text().toStdString();
    }
}

TEST_F(GalleryTest, CaptionsAndPreviewsOfACollection)
{
    // Slot 0: caption with two lines and a byte that Windows-1251 leaves undefined;
    // slot 1: preview without caption; slot 2: caption without preview.
    site.writeBytes("TLS/ShLbl1_0.txt", QByteArray("\xc4\xe5\xeb\xee\xe2\xe0\xff\r\n\x98 ok"));
    // Red and blue previews tell slots 0 and 1 apart from the gray fallback.
    writePreview("ShImg1_0.jpg", Qt::red);
    writePreview("ShImg1_1.jpg", Qt::blue);
    site.writeBytes("TLS/ShLbl1_2.txt", textfile::toCp1251("Визитка"));
    TemplateGallery gallery(site.paths());
    gallery.reset();
    gallery.LoadTemplate(1);

    // The CRLF in the file becomes a single newline, and the undefined byte becomes U+FFFD.
    EXPECT_EQ(gallery.caption(0)->text(), QString::fromUtf16(u"Деловая\n\uFFFD ok"));
    EXPECT_TRUE(gallery.caption(0)->font().bold());
    EXPECT_TRUE(sameColour(shownColour(gallery.preview(0)), Qt::red));

    EXPECT_EQ(gallery.caption(1)->text(), QString::fromUtf16(sitetexts::UniversalTemplate));
    EXPECT_FALSE(gallery.caption(1)->font().bold());
    // The fallback caption is shown plain: it is not bold and has no filled background.
    EXPECT_FALSE(gallery.caption(1)->autoFillBackground());
    EXPECT_TRUE(sameColour(shownColour(gallery.preview(1)), Qt::blue));

    EXPECT_EQ(gallery.caption(2)->text(), QString::fromUtf16(sitetexts::TemplateInDevelopment));
    // Slot 2 has a caption but no preview, so it shows the in-development text and the gray
    // fallback.
    EXPECT_TRUE(sameColour(shownColour(gallery.preview(2)), Qt::gray));
    // Slots 3 onward have no files at all.
    for (int i = 3; i < TemplateGallery::Count; ++i)
        EXPECT_EQ(gallery.caption(i)->text(), QString::fromUtf16(sitetexts::TemplateInDevelopment));

    // A collection with its caption back gets a bold caption again.
    gallery.LoadTemplate(0);
    // Switching to collection 0 and back makes LoadTemplate set slot 0's style again, instead of
    // keeping what the first load left.
    gallery.LoadTemplate(1);
    EXPECT_TRUE(gallery.caption(0)->font().bold());
    EXPECT_TRUE(gallery.caption(0)->autoFillBackground());
}

// With ShImgX.jpg removed, a slot without its own preview keeps the picture it had: slot 3 stays
// green after collection 1 loads, though its caption changes.
TEST_F(GalleryTest, WithoutAnyPreviewPictureThePreviousPictureStays)
{
    QFile::remove(site.path("TLS/ShImgX.jpg"));
    writePreview("ShImg0_3.jpg", Qt::green);
    TemplateGallery gallery(site.paths());
    gallery.reset();
    EXPECT_TRUE(sameColour(shownColour(gallery.preview(3)), Qt::green));
    gallery.LoadTemplate(1);
    EXPECT_TRUE(sameColour(shownColour(gallery.preview(3)), Qt::green));
    EXPECT_EQ(gallery.caption(3)->text(), QString::fromUtf16(sitetexts::TemplateInDevelopment));
}

// Tab 12 shows because collection 12 exists. The pressed tab shows TAB.bmp and loads its captions;
// after tab 0 is pressed, every other tab shows TAB_E.bmp. The pixel check shows that the face
// file is actually drawn.
TEST_F(GalleryTest, ThePressedTabShowsTheChosenFaceAndTheOthersTheEmptyOne)
{
    makeCollection(12);
    site.writeBytes("TLS/ShLbl12_0.txt", textfile::toCp1251("Двенадцать"));
    writePreview("ShImg12_0.jpg", Qt::yellow);
    TemplateGallery gallery(site.paths());
    gallery.reset();
    gallery.show();
    EXPECT_EQ(gallery.tab(0)->face(), "TAB.bmp");

    QTest::mousePress(gallery.tab(12), Qt::LeftButton);
    EXPECT_EQ(gallery.collection(), 12);
    EXPECT_EQ(gallery.tab(12)->face(), "TAB.bmp");
    EXPECT_EQ(gallery.caption(0)->text(), "Двенадцать");

    QTest::mousePress(gallery.tab(0), Qt::LeftButton);
    EXPECT_EQ(gallery.collection(), 0);
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(gallery.tab(c)->face(), c == 0 ? "TAB.bmp" : "TAB_E.bmp") << c;
    EXPECT_EQ(shownColour(gallery.tab(12)), skinColour("TAB_E.bmp"));
}

// The test uses 15 twips per pixel, as with 780 twips giving 52 pixels. A value of 100 gives -5000
// twips, and -5000 / 15 truncates to -333 pixels.
TEST_F(GalleryTest, TheUpDownScrollsTheStripAndATabLabelRewindsIt)
{
    TemplateGallery gallery(site.paths());
    gallery.reset();
    gallery.show();
    UpDown *upDown = gallery.upDown();
    EXPECT_EQ(upDown->toolTip(), QString::fromUtf16(sitetexts::ScrollTip));

    upDown->setValue(100);  // Left = -5000 twips
    EXPECT_EQ(gallery.strip()->x(), -333);
    QTest::mouseClick(upDown->upButton(), Qt::LeftButton);
    // One click on the up button raises the value by exactly one singleStep.
    EXPECT_EQ(upDown->value(), 100 + upDown->singleStep());

    // The tab picture leaves the strip where it is, the tab label rewinds it.
    QTest::mousePress(gallery.tab(1), Qt::LeftButton);
    EXPECT_EQ(upDown->value(), 100 + upDown->singleStep());
    QTest::mousePress(gallery.tabLabel(2), Qt::LeftButton);
    // Pressing the label sets the value back to 0, which moves the strip back to x 0 as well as
    // choosing collection 2.
    EXPECT_EQ(upDown->value(), 0);
    EXPECT_EQ(gallery.strip()->x(), 0);
    EXPECT_EQ(gallery.collection(), 2);
    EXPECT_EQ(gallery.tab(2)->face(), "TAB.bmp");

    // At the far end the last preview and its caption are wholly in view.
    upDown->setValue(upDown->maximum() + 50);
    EXPECT_EQ(upDown->value(), upDown->maximum());
    const QRect viewport = gallery.viewport()->rect();
    const QWidget *last[] = {gallery.preview(15), gallery.caption(15)};
    for (const QWidget *w : last) {
        const QRect inViewport = w->geometry().translated(gallery.strip()->pos());
        EXPECT_TRUE(viewport.contains(inViewport)) << inViewport.x() << "+" << inViewport.width();
    }
    EXPECT_FALSE(viewport.contains(gallery.preview(11)->geometry().translated(gallery.strip()->pos())));
}
