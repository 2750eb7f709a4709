/*
 * Exercises the canvas rules as plain functions over twip positions. scrollNeed turns on each
 * scroll bar when some object's right or bottom edge passes the viewport. belowMenu finds the
 * point under the menu frame. wholeTwips, pressOffset and droppedPlace round positions to whole
 * twips.
 */
#include "editor/canvasrules.h"
#include "menu/menumodel.h"

#include <gtest/gtest.h>

using namespace canvasrules;

TEST(CanvasRules, ScrollBarsFollowTheFarthestEdges)
{
    struct Case
    {
        QList<QRectF> objects;
        ScrollNeed need;
    };
    const Case cases[] = {
        {{}, {false, false}},
        // Right edges: the viewport's width, 11865, is still inside, a twip more is not.
        {{QRectF(10365, 100, 1500, 300)}, {false, false}},
        {{QRectF(10366, 100, 1500, 300)}, {true, false}},
        {{QRectF(11000, 100, 1500, 300)}, {true, false}},
        // Bottom edges: the viewport's height, 8615, is inside.
        {{QRectF(100, 8000, 300, 615)}, {false, false}},
        {{QRectF(100, 8000, 300, 616)}, {false, true}},
        // Any one object decides for each direction.
        {{QRectF(0, 0, 100, 100), QRectF(11000, 8600, 1000, 100)}, {true, true}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(scrollNeed(c.objects), c.need) << c.objects.size();
}

TEST(CanvasRules, BelowTheMenuCountsTheFramesWidthNotItsHeight)
{
    MenuFrame frame;
    frame.Left = 360;
    frame.Top = 420;
    frame.Width = 1455;
    frame.Height = 705;
    // The expected point is 420 + 1455 + 500 = 2375 down; using Height (705) in place of Width
    // would give 1625 instead.
    EXPECT_EQ(belowMenu(frame), QPointF(360, 420 + 1455 + 500));
}

TEST(CanvasRules, PlacesBecomeWholeTwips)
{
    EXPECT_EQ(wholeTwips(1234.4f), 1234);
    EXPECT_EQ(wholeTwips(1234.6f), 1235);
    EXPECT_EQ(wholeTwips(-7.6f), -8);
    EXPECT_EQ(pressOffset(QPointF(44.6, 59.2)), QPointF(45, 59));
    // droppedPlace subtracts the press offset from the drop point: 3000 - 45 = 2955 and 2000 - 60
    // = 1940.
    EXPECT_EQ(droppedPlace(QPointF(3000, 2000), QPointF(45, 60)), QPointF(2955, 1940));
}
