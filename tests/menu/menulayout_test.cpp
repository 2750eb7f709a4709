/*
 * Exercises how MenuModel sizes its frame and items. MaxMenu grows Frame1 around the visible
 * items, LinkResize wraps a page name to its link width, and GrafButON, BtAdd and TestBut replace
 * a page's text link with a picture button. All sizes are in twips. ScriptedHost's answer field
 * sets the reply to the model's question, and its counters record how often the model asked,
 * refreshed the panel or showed the button tool. GrafButON must run with ButtonsMode set before
 * BtAdd can add a picture.
 */
#include "menutestkit.h"

#include "app/platformcolor.h"
#include "menu/menutexts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(MenuLayout, FrameFollowsTheItemsAndNeverGetsSmallerThanThePattern)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    menu.LoadMenu(1);
    menu.pageNameChanged(u"Дом"_s);
    TextLink &link = *menu.currentLink();
    link.Left = 30;  // within the pattern button's extent: 30 + 1000 <= 1035
    link.Top = 100;
    // MaxMenu takes the right-most and lowest visible edges and adds 100 to the width and 150 to
    // the height. It never goes below 1135 by 550, so with the link inside that area the minimum
    // wins.
    menu.MaxMenu();
    EXPECT_EQ(menu.Frame1.Width, 1135);
    EXPECT_EQ(menu.Frame1.Height, 550);

    link.Left = 2000;  // right edge 2000 + link width 1000
    link.Top = 900;
    menu.MaxMenu();
    // The width is 2000 + 1000 + 100 = 3100.
    EXPECT_EQ(menu.Frame1.Width, 3100);
    EXPECT_EQ(menu.Frame1.Height, 900 + link.Height + 150);

    link.Visible = false;  // hidden links do not count
    menu.MaxMenu();
    EXPECT_EQ(menu.Frame1.Width, 1135);
    EXPECT_EQ(menu.Frame1.Height, 550);
}

TEST(MenuLayout, LinkResizeBreaksTheNameAndCollapsesBlanksInTheBox)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    menu.LoadMenu(1);
    TextLink &link = *menu.currentLink();
    link.setFont({u"Arial"_s, true, false, 12});

    menu.pageNameChanged(u"Дом"_s);
    EXPECT_EQ(link.Caption, u"Дом"_s);
    EXPECT_EQ(menu.lists.MenuLinkHtml[1], u"Дом"_s);
    // This is the height of one line; a wrapped name must multiply it by its line count.
    const float oneLine = link.Height;

    // Runs of blanks collapse to one in pageNameBox and MenuPageName. The caption is wrapped with
    // CRLF at the link's width, and MenuLinkHtml joins the same lines with <br>.
    menu.pageNameChanged(u"Наши  товары   и услуги"_s);
    EXPECT_EQ(menu.pageNameBox, u"Наши товары и услуги"_s);
    EXPECT_EQ(menu.lists.MenuPageName[1], u"Наши товары и услуги"_s);
    const QStringList lines = link.Caption.split(u"\r\n"_s);
    ASSERT_GE(lines.size(), 2);
    // Blanks at the breaks may be kept or dropped, so only the letters are compared.
    EXPECT_EQ(lines.join(QString()).remove(u' '), u"Нашитоварыиуслуги"_s);
    EXPECT_EQ(menu.lists.MenuLinkHtml[1], lines.join(u"<br>"_s));
    EXPECT_EQ(link.Height, oneLine * lines.size());

    // A wider link takes the whole name on one line.
    menu.lists.MenuLinkWidth[1] = 6000;
    // LinkResize re-wraps from MenuLinkWidth, so changing that entry alone changes the caption.
    menu.LinkResize();
    EXPECT_EQ(link.Caption, u"Наши товары и услуги"_s);

    // The page name is markup-escaped in the link text only.
    menu.pageNameChanged(u"R&D <Лаб>"_s);
    EXPECT_EQ(link.Caption, u"R&D <Лаб>"_s);
    EXPECT_EQ(menu.lists.MenuLinkHtml[1], u"R&amp;D &lt;Лаб&gt;"_s);

    // An empty name clears the caption and both lists.
    menu.pageNameChanged(QString());
    EXPECT_EQ(link.Caption, QString());
    EXPECT_EQ(menu.lists.MenuLinkHtml[1], QString());
    EXPECT_EQ(menu.lists.MenuPageName[1], QString());
}

TEST(MenuButtons, ChoosingAPictureMakesTheButtonWithTheNameDrawnOnIt)
{
    TestSite site;
    ScriptedHost host;
    writeButtonPicture(site, u"a.gif"_s, QColor(20, 120, 20));
    MenuModel menu(site.paths(), host);
    menu.LoadMenu(1);
    menu.pageNameChanged(u"Главная"_s);
    // The button mode is not on yet, so TestBut reports no button.
    EXPECT_FALSE(menu.TestBut());

    menu.ButtonsMode = true;
    menu.GrafButON();
    EXPECT_TRUE(menu.TestBut());
    // With the mode on but no picture chosen, the remove switch and page 1's button stay hidden.
    EXPECT_FALSE(menu.buttonSwitch.visible);
    EXPECT_FALSE(menu.BtnLinks[1].Visible);

    menu.buttonCaptionColor = 0x0000FF;  // red
    menu.buttonCaptionFont = {u"Arial"_s, true, false, 14};
    menu.lists.MenuLinkWidth[1] = 5000;  // the link, hidden by the button, no longer counts
    // The box is height 600, width 2400, left 400, top 300; BtAdd returns an empty string on
    // success.
    ASSERT_EQ(menu.BtAdd(u"a.gif"_s, {600, 2400, 400, 300}), QString());
    const ButtonLink &button = menu.BtnLinks[1];
    EXPECT_TRUE(button.Visible);
    EXPECT_TRUE(menu.ButtonAdded);
    EXPECT_FALSE(menu.currentLink()->Visible);
    EXPECT_EQ(menu.ButtonPicturePath, site.path(u"Buttons/a.gif"_s));
    EXPECT_TRUE(menu.buttonSwitch.visible);
    EXPECT_EQ(menu.buttonSwitch.caption, QString::fromUtf16(menutexts::RemoveButton));
    EXPECT_EQ(host.buttonToolShows, 1);
    EXPECT_EQ(QRectF(button.Left, button.Top, button.Width, button.Height), QRectF(400, 300, 2400, 600));
    EXPECT_EQ(menu.currentLink()->Left, 400);  // the hidden link follows the button
    EXPECT_EQ(menu.currentLink()->Top, 300);
    // The frame counts the button and not the 5000-wide hidden link: 400 + 2400 + 100 = 2900 wide
    // and 300 + 600 + 150 = 1050 high.
    EXPECT_EQ(menu.Frame1.Width, 2900);
    EXPECT_EQ(menu.Frame1.Height, 1050);

    // 8 bits, the button's size in pixels, and the caption in exactly its colour.
    const QImage &picture = button.picture;
    EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
    EXPECT_LE(picture.colorCount(), 255);
    // 2400 by 600 twips at 15 to a pixel gives 160 by 40.
    EXPECT_EQ(picture.size(), QSize(160, 40));
    auto countRed = [](const QImage &image) {
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                red += image.pixel(x, y) == qRgb(255, 0, 0);
        return red;
    };
    const int redBefore = countRed(picture);
    EXPECT_GT(redBefore, 20);

    // Typing while a button was added redraws the button, not the link.
    const QString captionBefore = menu.currentLink()->Caption;
    menu.pageNameChanged(u"Главная страница"_s);
    EXPECT_EQ(menu.currentLink()->Caption, captionBefore);
    // A longer caption paints more red pixels, which shows the picture was redrawn.
    EXPECT_GT(countRed(menu.BtnLinks[1].picture), redBefore);
}

TEST(MenuButtons, TurningTheSwitchOffAsksBeforeRemovingTheButton)
{
    TestSite site;
    ScriptedHost host;
    writeButtonPicture(site, u"a.gif"_s);
    MenuModel menu(site.paths(), host);
    menu.LoadMenu(1);
    menu.pageNameChanged(u"Главная"_s);
    menu.ButtonsMode = true;
    menu.GrafButON();
    ASSERT_EQ(menu.BtAdd(u"a.gif"_s, {}), QString());

    // Declining the question keeps the button, and the link stays hidden.
    host.answer = false;
    menu.ButtonsMode = false;
    menu.GrafButON();
    EXPECT_EQ(host.questions, 1);
    EXPECT_TRUE(menu.TestBut());
    EXPECT_TRUE(menu.ButtonAdded);
    EXPECT_FALSE(menu.currentLink()->Visible);

    host.answer = true;
    // ButtonsMode is still false, so this call asks again. Agreeing removes the button, shows the
    // link and restores the switch caption.
    menu.GrafButON();
    EXPECT_EQ(host.questions, 2);
    EXPECT_FALSE(menu.TestBut());
    EXPECT_FALSE(menu.ButtonAdded);
    EXPECT_TRUE(menu.currentLink()->Visible);
    EXPECT_EQ(menu.buttonSwitch.caption, QString::fromUtf16(menutexts::UseButtons));
}

TEST(MenuButtons, ASwitchTurnedOffBeforeAPictureWasChosenLeavesNoButton)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    menu.LoadMenu(1);
    menu.ButtonsMode = true;
    menu.GrafButON();
    menu.ButtonsMode = false;
    menu.GrafButON();
    // With no picture chosen the host is never asked, and each GrafButON call refreshes the panel
    // once.
    EXPECT_EQ(host.questions, 0);
    EXPECT_FALSE(menu.TestBut());
    EXPECT_TRUE(menu.currentLink()->Visible);
    EXPECT_EQ(host.panelRefreshes, 2);
}

TEST(MenuButtons, AnUnreadablePictureLeavesTheMenuAsItWas)
{
    TestSite site;
    ScriptedHost host;
    // The file starts with a GIF header but holds no image, so it cannot be read.
    site.writeBytes(u"Buttons/bad.gif"_s, "GIF89a not really");
    MenuModel menu(site.paths(), host);
    menu.LoadMenu(1);
    menu.ButtonsMode = true;
    menu.GrafButON();
    // The message names the file, and the model is left with no button and the link shown.
    const QString message = menu.BtAdd(u"bad.gif"_s, {});
    EXPECT_TRUE(message.contains(u"bad.gif"_s));
    EXPECT_FALSE(menu.ButtonAdded);
    EXPECT_FALSE(menu.BtnLinks[1].Visible);
    EXPECT_TRUE(menu.currentLink()->Visible);
}

}  // namespace
