// Where the add-element dialog puts new elements.

#include "editor/placement.h"
#include "pagefiletestkit.h"

#include <gtest/gtest.h>

namespace {

struct Placement : ::testing::Test
{
    QuietMenuHost host;
    PageDocument doc{SitePaths(QStringLiteral("/nowhere")), host};
    int offset = 0;  // a fresh program

    void SetUp() override
    {
        doc.menu.Frame1.Left = 360;
        doc.menu.Frame1.Top = 420;
        doc.menu.Frame1.Height = 705;
    }
};

TEST_F(Placement, SuccessiveElementsCascadeBelowTheMenu)
{
    const ElementRef first = placement::addElement(doc, ElementKind::TxtBoxes, offset);
    const ElementRef second = placement::addElement(doc, ElementKind::TxtBoxes, offset);
    EXPECT_EQ(first.index, 1);
    EXPECT_EQ(second.index, 2);
    EXPECT_FLOAT_EQ(doc.TxtBoxes.at(1)->Top, 1325);
    EXPECT_FLOAT_EQ(doc.TxtBoxes.at(1)->Left, 560);
    EXPECT_FLOAT_EQ(doc.TxtBoxes.at(2)->Top, 1525);
    EXPECT_FLOAT_EQ(doc.TxtBoxes.at(2)->Left, 760);
    EXPECT_EQ(offset, 400);
    EXPECT_FLOAT_EQ(doc.TxtBoxes.at(1)->Height, 2475);  // the pattern's size
    EXPECT_TRUE(doc.TxtBoxes.at(1)->Visible);
}

TEST_F(Placement, TopAboveTheMenuNearTheBottom)
{
    struct Case
    {
        float frameTop, frameHeight;
        ElementKind kind;
        float top;
    };
    const QList<Case> cases{
        {8000, 705, ElementKind::TxtBoxes, 8000 - 2475 - 200},
        {2500, 6000, ElementKind::TxtBoxes, 400},  // would stand above the page
        {8000, 705, ElementKind::Banners, 8000 - 1515 - 200},
        {8000, 705, ElementKind::Lenta, 8000 - 300 - 200},
        {420, 705, ElementKind::Lenta, 1325},
    };
    for (const Case &c : cases) {
        doc.menu.Frame1.Top = c.frameTop;
        doc.menu.Frame1.Height = c.frameHeight;
        int fresh = 0;
        const ElementRef ref = placement::addElement(doc, c.kind, fresh);
        EXPECT_FLOAT_EQ(doc.element(ref)->Top, c.top) << c.frameTop << " " << c.frameHeight;
    }
}

TEST_F(Placement, TextLineCountsSixHundredBelow)
{
    EXPECT_FLOAT_EQ(placement::textLineTop(doc.menu.Frame1, 200, 1925), 1325);
    EXPECT_FLOAT_EQ(placement::textLineTop(doc.menu.Frame1, 200, 1924), 400);  // 420 - 300 - 200 = -80
}

TEST_F(Placement, IndexesAreNeverReused)
{
    EXPECT_EQ(placement::newIndex(doc, ElementKind::JPics), 1);
    doc.create(ElementKind::JPics, 1);
    doc.create(ElementKind::JPics, 2)->Visible = false;  // deleted
    doc.create(ElementKind::JPics, 3);
    EXPECT_EQ(placement::addElement(doc, ElementKind::JPics, offset).index, 4);
}

TEST_F(Placement, KindSettings)
{
    placement::addElement(doc, ElementKind::Fotos, offset);
    placement::addElement(doc, ElementKind::Banners, offset);
    EXPECT_EQ(doc.Fotos.at(1)->F_Style, 11);
    const Banner &b = *doc.Banners.at(1);
    EXPECT_EQ(b.B_Img_Style, 2);
    EXPECT_EQ(b.B_Style, 11);
    EXPECT_EQ(b.B_Size, 200);
}

TEST_F(Placement, GuestbookOnlyShows)
{
    placement::addGuestbook(doc);
    placement::addGuestbook(doc);
    EXPECT_TRUE(doc.Gbook.Visible);
    EXPECT_FLOAT_EQ(doc.Gbook.Left, 1800);
    EXPECT_FLOAT_EQ(doc.Gbook.Top, 5160);
    // The published form stands where the canvas shows it, moved or not.
    EXPECT_EQ(doc.Gbook.GbLeft(), 1800);
    EXPECT_EQ(doc.Gbook.GbTop(), 5160);
    EXPECT_EQ(offset, 0);
    EXPECT_TRUE(doc.controlOrder().isEmpty());
}

}  // namespace

namespace {

// With the part of the page in view given, a new element lands where it is
// seen and covers nothing: at the rules' place when that is free, else at the
// nearest free place in view.
TEST_F(Placement, InViewANewElementTakesTheNearestFreePlace)
{
    const QRectF view(0, 0, 11775, 8400);
    const ElementRef first = placement::addElement(doc, ElementKind::TxtBoxes, offset, placement::EditorHeight, view);
    const TextWindow &a = *doc.TxtBoxes.at(first.index);
    EXPECT_FLOAT_EQ(a.Top, 1325) << "the rules' place is free";
    EXPECT_FLOAT_EQ(a.Left, 560);

    const ElementRef second = placement::addElement(doc, ElementKind::TxtBoxes, offset, placement::EditorHeight, view);
    const TextWindow &b = *doc.TxtBoxes.at(second.index);
    const QRectF placeA(a.Left, a.Top, a.Width, a.Height);
    const QRectF placeB(b.Left, b.Top, b.Width, b.Height);
    EXPECT_FALSE(placeB.intersects(placeA)) << "the second window does not cover the first";
    EXPECT_FALSE(placeB.intersects(QRectF(360, 420, doc.menu.Frame1.Width, 705))) << "nor the menu";
    EXPECT_TRUE(view.contains(placeB));
}

TEST(FreePlace, NearestFreePlaceInViewOrTheWantedPlaceMovedIntoView)
{
    using placement::freePlace;
    const QRectF view(1500, 3000, 6000, 4500);  // scrolled down and right
    const QSizeF size(1500, 900);
    // Free and in view: kept.
    EXPECT_EQ(freePlace({QPointF(2000, 4000), size}, view, {}), QPointF(2000, 4000));
    // Out of view: the nearest place in view.
    EXPECT_EQ(freePlace({QPointF(2000, 500), size}, view, {}), QPointF(2000, 3000));
    // Covered: the nearest free place, on the grid of the view.
    const QRectF taken(1500, 3000, 6000, 2000);
    const QPointF moved = freePlace({QPointF(2000, 3500), size}, view, {taken});
    EXPECT_FALSE(QRectF(moved, size).intersects(taken));
    EXPECT_TRUE(view.contains(QRectF(moved, size)));
    EXPECT_EQ(moved, QPointF(1950, 5100)) << "the grid place nearest to the wanted one, below the covered part";
    // No free place at all: the wanted place moved into view.
    EXPECT_EQ(freePlace({QPointF(9000, 9000), size}, view, {view}), QPointF(6000, 6600));
    // Never above the minimum top.
    EXPECT_EQ(freePlace({QPointF(100, 100), size}, QRectF(0, 0, 6000, 6000), {}), QPointF(100, 400));
}

}  // namespace
