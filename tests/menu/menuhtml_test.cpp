/*
 * Checks the HTML that SaveHTML_Menu writes for a menu: a borderless table for the frame, then
 * absolutely placed anchors for the visible items, in pixels and CP1251 bytes. Each test builds a
 * MenuModel over a TestSite and a ScriptedHost, lays the items out in twips, and compares the
 * markup after decoding it with textfile::fromCp1251. A last test checks how htmlBytes encodes
 * text the code page cannot hold.
 */
#include "menutestkit.h"

#include "app/textfile.h"
#include "menu/menuhtml.h"
#include "menu/menutexts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Marker = menutexts::MenuMarker;

TEST(MenuHtml, FrameAndLinkStandWhereThePageFileAndTheItemSay)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    // buildMenu makes pages 1 and 2; LoadMenu(3) then makes page 3 current, so currentLink below
    // is page 3's link.
    buildMenu(site, menu, {{1, u"Главная"_s}, {2, u"Товары"_s}});
    menu.LoadMenu(3);
    menu.pageNameChanged(u"Цены"_s);
    // Hiding the first two links leaves page 3's link as the only anchor in the expected markup.
    for (int page : {1, 2})
        menu.LbLinks[page].Visible = false;
    TextLink &link = *menu.currentLink();
    link.Top = 240;
    link.Left = 250;
    link.setFont({u"Arial"_s, true, false, 12});
    // Colours are kept with red in the low byte, so 0x0000FF is written as color #FF0000.
    link.ForeColor = 0x0000FF;
    menu.Frame1.Width = 1500;
    menu.Frame1.Height = 900;

    // Twips become pixels at 15 to one, so the 1500 by 900 frame is 100px by 60px. The link sits
    // at the frame's corner plus its own offset with the fraction dropped: top 110 + 240/15 = 126
    // and left 20 + 250/15 = 36. The first colour becomes bgcolor, and the caption keeps a
    // trailing blank.
    EXPECT_EQ(
        textfile::fromCp1251(SaveHTML_Menu(menu, {300, 600, u"LemonChiffon"_s, u"White"_s})).toStdString(),
        (u"<table border=\"0\" bgcolor=LemonChiffon  style=\" position: absolute; width:100px; "
         "height: 60px; left: 20px; top:110px \"><tr><td></td></tr></table>"
         "<a href=\"3.html\" style=\" position: absolute; top:126px; left:36px; font-size: 12pt; line-height: 17px; "
         "color: #FF0000; font-family:Arial, Liberation Sans, sans-serif; font-weight: bold  \">Цены </a>"_s)
            .toStdString());
}

TEST(MenuHtml, LinkFontsAndTheWindowColour)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    buildMenu(site, menu, {{1, u"Главная"_s}});
    TextLink &link = *menu.currentLink();
    struct Case
    {
        float size;
        bool bold, italic;
        const char16_t *style;
    };
    const Case cases[] = {
        // The size and line distance the canvas draws the link with; the face it draws Tahoma with.
        {9.75f, false, true,
         u"font-size: 9.75pt; line-height: 15px; color: #000000; font-family:Tahoma, DejaVu Sans, sans-serif; "
         u"font-style: italic  \">"},
        {13, true, true,
         u"font-size: 12.75pt; line-height: 20px; color: #000000; font-family:Tahoma, DejaVu Sans, sans-serif; "
         u"font-weight: bold; font-style: italic  \">"},
        {10.5f, false, false,
         u"font-size: 10.5pt; line-height: 16px; color: #000000; font-family:Tahoma, DejaVu Sans, sans-serif \">"},
    };
    for (const Case &c : cases) {
        link.setFont({u"Tahoma"_s, c.bold, c.italic, c.size});
        // With "window" as the first colour, the table's bgcolor takes the second colour, #FFEE00.
        const QString markup = textfile::fromCp1251(SaveHTML_Menu(menu, {0, 0, u"window"_s, u"#FFEE00"_s}));
        EXPECT_TRUE(markup.contains(QString::fromUtf16(c.style))) << markup.toStdString();
        EXPECT_TRUE(markup.startsWith(u"<table border=\"0\" bgcolor=#FFEE00  style"_s));
    }
}

TEST(MenuHtml, ButtonsComeBeforeLinksAndHiddenItemsAreLeftOut)
{
    TestSite site;
    ScriptedHost host;
    writeButtonPicture(site, u"a.gif"_s);
    MenuModel menu(site.paths(), host);
    buildMenu(site, menu, {{1, u"Главная"_s}});
    menu.LoadMenu(2);
    menu.pageNameChanged(u"Два"_s);
    menu.ButtonsMode = true;
    menu.GrafButON();
    // The values are height, width, left and top. In the markup the button shows as top 110 +
    // 700/15 = 156px and left 20 + 250/15 = 36px. An empty message means the button was added.
    ASSERT_EQ(menu.BtAdd(u"a.gif"_s, {400, 1200, 250, 700}), QString());

    const QString markup = textfile::fromCp1251(SaveHTML_Menu(menu, {300, 600, u"Aqua"_s, u"White"_s}));
    const QString button = u"<a href=2.html> <img src=  Btn.2 border=\"0\" style=\"position: absolute; "
                           "top:156px; left:36px \" > </a>"_s;
    EXPECT_TRUE(markup.contains(button)) << markup.toStdString();
    // Buttons are written before text links, and page 1's link points at index.html rather than
    // 1.html.
    EXPECT_LT(markup.indexOf(button), markup.indexOf(u"<a href=\"index.html\""_s));
    EXPECT_FALSE(markup.contains(u"\"2.html\""_s));  // page 2's hidden text link
    // There are only two anchors: page 2's button and page 1's link.
    EXPECT_EQ(markup.count(u"<a href"_s), 2);
}

TEST(MenuHtml, CharactersOutsideTheCodePageBecomeCharacterReferences)
{
    // Characters CP1251 holds, € among them, stay as bytes. Others become decimal references, and
    // a surrogate pair becomes one reference to its code point, 128512.
    EXPECT_EQ(htmlBytes(u"Цена €5 ✓ 😀"_s), textfile::toCp1251(u"Цена €5 "_s) + "&#10003; &#128512;");
    // A surrogate without its partner stands for the replacement character.
    const QString lone = u"a"_s + QChar(0xD83D) + u"b"_s + QChar(0xDE00);
    EXPECT_EQ(htmlBytes(lone), "a&#65533;b&#65533;");
    // ASCII passes through unchanged, and angle brackets are not escaped by htmlBytes.
    EXPECT_EQ(htmlBytes(u"plain ASCII <tag>"_s), "plain ASCII <tag>");
}

}  // namespace
