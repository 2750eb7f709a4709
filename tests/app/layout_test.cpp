// Window geometry in twips: the conversions to pixels and the layout rules of
// the hints window, the chooser, the gallery and the tool window.
#include "app/hintslayout.h"
#include "app/windowplacement.h"
#include "app/twips.h"
#include "panels/toolwindowlayout.h"
#include "site/chooserlayout.h"
#include "site/gallerylayout.h"

#include <gtest/gtest.h>

TEST(TwipsTest, RoundsToTheNearestPixel)
{
    // The pairs fit 15 twips to a pixel, rounded to nearest: 780 gives exactly 52, 2750 gives
    // 183.3 and so 183, 8 gives 0.53 and so 1, and 7 gives 0.47 and so 0. Negative values mirror
    // positive ones, so -8 gives -1 and -32950, about -2196.7, gives -2197.
    const std::pair<int, int> cases[] = {{0, 0},       {7, 0},  {8, 1},   {15, 1},       {780, 52},      {2750, 183},
                                         {12015, 801}, {-7, 0}, {-8, -1}, {-5000, -333}, {-32950, -2197}};
    for (const auto &[t, px] : cases)
        EXPECT_EQ(twips::toPx(t), px) << t;
}

TEST(HintsLayoutTest, ButtonAndCornerStayGluedToTheRightAndBottomEdges)
{
    // The rules are checked at the default size, a larger window and the minimum size, so each
    // offset must hold relative to the edges rather than to one fixed size.
    for (const QSize window : {hintslayout::WindowSize, QSize(6000, 3000), hintslayout::MinimumSize}) {
        SCOPED_TRACE(window.width());
        const hintslayout::Layout l = hintslayout::layout(window);
        EXPECT_EQ(window.width() - l.hideButton.x(), 450);
        EXPECT_EQ(l.corner.right() + 1, window.width());
        EXPECT_EQ(l.corner.bottom() + 1, window.height());
        // The text box shrinks with the window by a fixed 215 twips in width and 500 in height.
        EXPECT_EQ(l.text.size(), window - QSize(215, 500));
        EXPECT_EQ(l.caption.width(), window.width() - 105);
        EXPECT_EQ(l.lightLabel, QPoint(window.width() - 1800, 30));
        // The shadow label sits 15 twips, one pixel, up and to the left of the light label.
        EXPECT_EQ(l.shadowLabel, l.lightLabel - QPoint(15, 15));
        // Nothing overlaps the text box or leaves the window.
        const QRect all(QPoint(), window);
        for (const QRect &r : {l.hideButton, l.aboutButton, l.corner, l.caption}) {
            EXPECT_TRUE(all.contains(r));
            EXPECT_FALSE(r.intersects(l.text));
        }
        EXPECT_FALSE(l.aboutButton.intersects(l.hideButton));
        EXPECT_GT(l.lightLabel.x(), l.aboutButton.right());
    }
}

TEST(ChooserLayoutTest, FrameFollowsTheWindow)
{
    const chooserlayout::Frame f = chooserlayout::frame(chooserlayout::WindowSize);
    // 2 pixels from the left, 4 from the top, 3 pixels narrower, 5 lower.
    EXPECT_EQ(twips::toPx(f.outline), QRect(2, 4, 797, 595));
    // The caption runs from 30 twips to the window's right edge and must hold the minimise and
    // close buttons without their overlapping.
    EXPECT_EQ(f.caption.x(), 30);
    EXPECT_EQ(f.caption.right() + 1, chooserlayout::WindowSize.width());
    // Here the shadow label is 15 twips left of and 10 twips above the light label, unlike the
    // equal offset in the hints window.
    EXPECT_EQ(f.lightLabel, QPoint(250, 60));
    EXPECT_EQ(f.shadowLabel, QPoint(235, 50));
    const QRect window(QPoint(), chooserlayout::WindowSize);
    for (const QRect &r : {f.minimise, f.close})
        EXPECT_TRUE(f.caption.contains(r));
    EXPECT_FALSE(f.minimise.intersects(f.close));
    EXPECT_TRUE(f.outline.contains(f.gallery));
    // The list, its caption and the two buttons have fixed places that must stay inside the window
    // and clear of the gallery and the caption.
    for (const QRect &r :
         {chooserlayout::ListCaption, chooserlayout::List, chooserlayout::ChangeButton, chooserlayout::RemoveButton}) {
        EXPECT_TRUE(window.contains(r));
        EXPECT_FALSE(r.intersects(f.gallery));
        EXPECT_FALSE(r.intersects(f.caption));
    }
    EXPECT_FALSE(chooserlayout::List.intersects(chooserlayout::ChangeButton));
    EXPECT_FALSE(chooserlayout::ChangeButton.intersects(chooserlayout::RemoveButton));
}

TEST(GalleryLayoutTest, StripPlacesAndScrollRange)
{
    // Previews and captions sit 2760 twips apart along the strip, starting 60 twips in, so preview
    // 13 starts at 35940, with its caption below it at 3720.
    EXPECT_EQ(gallerylayout::preview(13), QRect(60 + 2760 * 13, 60, 2685, 3570));
    EXPECT_EQ(gallerylayout::caption(13), QRect(60 + 2760 * 13, 3720, 2655, 1335));
    // The strip moves left as the scroll value grows: a value of 7 puts its left edge at -350.
    EXPECT_EQ(gallerylayout::stripLeft(7), -350);

    // The largest value shows the last preview whole, one less does not.
    const QRect viewport(QPoint(), gallerylayout::Viewport.size());
    // Preview 15 is the last of the 16 places, shifted by the strip offset for the given scroll
    // value.
    auto lastInView = [&](int value) {
        return viewport.contains(gallerylayout::preview(15).translated(gallerylayout::stripLeft(value), 0));
    };
    // ScrollMaximum must be the least value at which the strip's right end fits the viewport: at
    // that value the end fits, and at one less it sticks out.
    EXPECT_TRUE(lastInView(gallerylayout::ScrollMaximum));
    EXPECT_FALSE(lastInView(0));
    EXPECT_LE(gallerylayout::stripLeft(gallerylayout::ScrollMaximum) + gallerylayout::Strip.width(),
              gallerylayout::Viewport.width());
    EXPECT_GT(gallerylayout::stripLeft(gallerylayout::ScrollMaximum - 1) + gallerylayout::Strip.width(),
              gallerylayout::Viewport.width());

    // Tabs: 0 to 8 side by side in one row, 9 to 15 in the row above, none overlapping,
    // all inside the gallery frame and clear of the viewport.
    const QRect gallery(QPoint(), chooserlayout::frame(chooserlayout::WindowSize).gallery.size());
    // Each of the 16 tabs is checked against the frame, the viewport, the caption and every later
    // tab, so every pair of tabs is compared once.
    for (int c = 0; c < 16; ++c) {
        EXPECT_TRUE(gallery.contains(gallerylayout::tab(c))) << c;
        EXPECT_FALSE(gallerylayout::tab(c).intersects(gallerylayout::Viewport)) << c;
        EXPECT_FALSE(gallerylayout::tab(c).intersects(gallerylayout::Caption)) << c;
        for (int d = c + 1; d < 16; ++d)
            EXPECT_FALSE(gallerylayout::tab(c).intersects(gallerylayout::tab(d))) << c << " " << d;
    }
    EXPECT_EQ(gallerylayout::tab(8).top(), gallerylayout::tab(0).top());
    EXPECT_LT(gallerylayout::tab(9).top(), gallerylayout::tab(0).top());
    for (const QRect &r : {gallerylayout::UpDown, gallerylayout::UpDownLabel, gallerylayout::Viewport}) {
        EXPECT_TRUE(gallery.contains(r));
    }
    EXPECT_FALSE(gallerylayout::UpDown.intersects(gallerylayout::Viewport));
}

TEST(ToolWindowLayoutTest, FrameOfTheLoadedWindow)
{
    const toolwindowlayout::Frame f = toolwindowlayout::frame(toolwindowlayout::WindowSize);
    // Exact twip rectangles of the tool window frame at its default size.
    EXPECT_EQ(f.shape1, QRect(30, 50, 2670, 8155));
    EXPECT_EQ(f.shape2, QRect(15, 0, 2730, 8235));
    EXPECT_EQ(f.caption, QRect(18, 15, 2724, 330));
    EXPECT_EQ(f.lightLabel, QPoint(600, 30));
    EXPECT_EQ(f.shadowLabel, QPoint(580, 20));
    EXPECT_TRUE(f.caption.contains(f.hideButton));
    EXPECT_GE(toolwindowlayout::TitlePlace.top(), f.caption.bottom() + 1) << "the title shows below the caption";
}

// The tool and hints windows open beside the editor where the screen has room.
TEST(WindowPlacementTest, BesideTheEditorWhereTheScreenHasRoom)
{
    using windowplacement::besideEditor;
    const QRect screen(0, 0, 1280, 1024);
    const QRect editor(240, 212, 800, 600);  // centred
    // Both sizes given for the tool window are 183 by 550; the hints give 267 by 560 and a smaller
    // 233 by 133.
    const windowplacement::Floating tools{{183, 550}, {183, 550}};
    const windowplacement::Floating hints{{267, 560}, {233, 133}};

    const QRect toolPlace = besideEditor(editor, screen, tools, {}, {});
    // The editor's right edge is 1039, so 1044 leaves a 4-pixel gap, and the 240 pixels to its
    // right hold the 183-pixel width; the top lines up with the editor.
    EXPECT_EQ(toolPlace, QRect(1044, 212, 183, 550)) << "right of the editor";
    // The hints go left, narrowed to the room there, without covering the tools.
    const QRect hintsPlace = besideEditor(editor, screen, hints, {toolPlace}, {});
    // Left of the editor there are 240 pixels, or 236 after the same 4-pixel gap, so the 267 width
    // is cut to 236, which is still above the smaller width of 233.
    EXPECT_EQ(hintsPlace, QRect(0, 212, 236, 560));
    EXPECT_FALSE(hintsPlace.intersects(editor));

    // A screen as small as the editor: over the editor's emptier side.
    const QRect small(0, 0, 800, 600);
    // The editor fills the whole screen, so no side has room and the window must go over the
    // editor.
    const QRect full(0, 0, 800, 600);
    const QList<QRect> pageOnTheRight = {QRect(500, 100, 250, 400)};
    const QRect over = besideEditor(full, small, tools, {}, pageOnTheRight);
    EXPECT_EQ(over.left(), 0) << "the page's objects are on the right";
    EXPECT_TRUE(small.contains(over));
    // With no page objects on either side the right side is chosen, flush with the screen's last
    // column.
    EXPECT_EQ(besideEditor(full, small, tools, {}, {}).right(), 799) << "the right side when both are empty";
}
