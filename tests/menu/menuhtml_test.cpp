#include "menutestkit.h"

#include "app/textfile.h"
#include "html/menusplice.h"
#include "menu/menuhtml.h"
#include "menu/menutexts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Marker = menutexts::MenuMarker;

// A menu of pages 1, 2 and 5 as saving them built it; page 5 is open.
void buildMenu(const TestSite &site, MenuModel &menu, const QList<QPair<int, QString>> &pages)
{
    for (const auto &[page, name] : pages) {
        menu.LoadMenu(page);
        menu.pageNameChanged(name);
        menu.MaxMenu();
        ASSERT_EQ(menu.SaveMenu(), QString());
        site.writeUtf16(u"TLS/UsFrm"_s + QString::number(page), pageFileLines(u"White"_s, 300, 600, u"LemonChiffon"_s));
    }
}

QByteArray pageHtml(const QByteArray &body = "<BODY>")
{
    return "<HTML><HEAD>\r\n</HEAD>\r\n" + body + "\r\n" + Marker + "\r\n";
}

TEST(MenuHtml, FrameAndLinkStandWhereThePageFileAndTheItemSay)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    buildMenu(site, menu, {{1, u"Главная"_s}, {2, u"Товары"_s}});
    menu.LoadMenu(3);
    menu.pageNameChanged(u"Цены"_s);
    for (int page : {1, 2})
        menu.LbLinks[page].Visible = false;
    TextLink &link = *menu.currentLink();
    link.Top = 240;
    link.Left = 250;
    link.setFont({u"Arial"_s, true, false, 12});
    link.ForeColor = 0x0000FF;
    menu.Frame1.Width = 1500;
    menu.Frame1.Height = 900;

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
    ASSERT_EQ(menu.BtAdd(u"a.gif"_s, {400, 1200, 250, 700}), QString());

    const QString markup = textfile::fromCp1251(SaveHTML_Menu(menu, {300, 600, u"Aqua"_s, u"White"_s}));
    const QString button = u"<a href=2.html> <img src=  Btn.2 border=\"0\" style=\"position: absolute; "
                           "top:156px; left:36px \" > </a>"_s;
    EXPECT_TRUE(markup.contains(button)) << markup.toStdString();
    EXPECT_LT(markup.indexOf(button), markup.indexOf(u"<a href=\"index.html\""_s));
    EXPECT_FALSE(markup.contains(u"\"2.html\""_s));  // page 2's hidden text link
    EXPECT_EQ(markup.count(u"<a href"_s), 2);
}

TEST(MenuHtml, SplicingReplacesEverythingAfterTheMarkerOnEveryPage)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    buildMenu(site, menu, {{1, u"Главная"_s}, {2, u"Товары"_s}, {5, u"Контакты"_s}});
    for (const char *name : {"index.html", "2.html", "5.html"})
        site.writeBytes(u"WF/"_s + QLatin1String(name), pageHtml());
    site.writeBytes(u"WF/5.html"_s, pageHtml() + "\r\n<table>old menu</table>\r\n</BODY></HTML>\r\n");

    ASSERT_EQ(InsertMenu(menu, site.paths()), QString());
    const QByteArray once = site.readBytes(u"WF/5.html"_s);
    ASSERT_EQ(InsertMenu(menu, site.paths()), QString());
    const QByteArray twice = site.readBytes(u"WF/5.html"_s);
    EXPECT_EQ(twice, once);

    const QByteArray head = pageHtml();
    ASSERT_TRUE(twice.startsWith(head));
    const QList<QByteArray> tail = twice.mid(head.size()).split('\n');
    ASSERT_EQ(tail.size(), 4);
    EXPECT_EQ(tail[0], "\r");
    EXPECT_TRUE(tail[1].startsWith("<table border=\"0\" bgcolor=LemonChiffon"));
    EXPECT_EQ(tail[2], "</BODY></HTML>\r");
    EXPECT_EQ(tail[3], "");
    EXPECT_EQ(twice.count("<table"), 1);
    for (const char *href : {"<a href=\"index.html\"", "<a href=\"2.html\"", "<a href=\"5.html\""})
        EXPECT_TRUE(tail[1].contains(href)) << href;
    // The page names are written in Windows-1251.
    EXPECT_TRUE(tail[1].contains(textfile::toCp1251(u">Контакты </a>"_s)));
    for (const char *name : {"WF/index.html", "WF/2.html"})
        EXPECT_EQ(site.readBytes(QLatin1String(name)).mid(head.size()), twice.mid(head.size()));
}

TEST(MenuHtml, EachPageKeepsItsOwnPlaceAndItsOwnColourForWindow)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    buildMenu(site, menu, {{1, u"Главная"_s}, {2, u"Товары"_s}});
    site.writeUtf16(u"TLS/UsFrm1"_s, pageFileLines(u"Aqua"_s, 300, 600, u"window"_s));
    site.writeUtf16(u"TLS/UsFrm2"_s, pageFileLines(u"Yellow"_s, 1500, 0, u"window"_s));
    QStringList noColour = pageFileLines(u"ignored"_s, 0, 0, u"window"_s);
    noColour[0].clear();  // an empty first line means a white page
    site.writeUtf16(u"TLS/UsFrm3"_s, noColour);
    for (const char *name : {"index.html", "2.html", "3.html"})
        site.writeBytes(u"WF/"_s + QLatin1String(name), pageHtml());

    ASSERT_EQ(InsertMenu(menu, site.paths()), QString());
    EXPECT_TRUE(site.readBytes(u"WF/index.html"_s).contains("bgcolor=Aqua  style"));
    EXPECT_TRUE(site.readBytes(u"WF/index.html"_s).contains("px; left: 20px; top:110px \">"));
    EXPECT_TRUE(site.readBytes(u"WF/2.html"_s).contains("bgcolor=Yellow  style"));
    EXPECT_TRUE(site.readBytes(u"WF/2.html"_s).contains("px; left: 100px; top:70px \">"));
    EXPECT_TRUE(site.readBytes(u"WF/3.html"_s).contains("bgcolor=white  style"));
}

TEST(MenuHtml, PagesThatCannotTakeTheMenuAreLeftAlone)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    buildMenu(site, menu, {{1, u"Главная"_s}, {2, u"Товары"_s}, {3, u"Цены"_s}, {4, u"Почта"_s}});
    // Names after "UsFrm" that are no page numbers, listed before the real pages.
    site.writeUtf16(u"TLS/UsFrm"_s, pageFileLines(u"White"_s, 0, 0, u"Red"_s));
    site.writeUtf16(u"TLS/UsFrm0x1"_s, pageFileLines(u"White"_s, 0, 0, u"Red"_s));
    site.writeUtf16(u"TLS/UsFrm1.bak"_s, pageFileLines(u"White"_s, 0, 0, u"Red"_s));
    site.writeUtf16(u"TLS/UsFrm3"_s, {u"16777215"_s, u"White"_s});  // no menu record
    const QByteArray noMarker = "<HTML><BODY>no marker</BODY></HTML>\r\n";
    site.writeBytes(u"WF/index.html"_s, pageHtml());
    site.writeBytes(u"WF/2.html"_s, noMarker);
    site.writeBytes(u"WF/3.html"_s, pageHtml());
    // Page 4 has no HTML file (a draft).

    ASSERT_EQ(InsertMenu(menu, site.paths()), QString());
    EXPECT_TRUE(site.readBytes(u"WF/index.html"_s).contains("bgcolor=LemonChiffon"));
    EXPECT_EQ(site.readBytes(u"WF/2.html"_s), noMarker);
    EXPECT_EQ(site.readBytes(u"WF/3.html"_s), pageHtml());
    EXPECT_FALSE(textfile::exists(site.path(u"WF/4.html"_s)));
}

TEST(MenuHtml, CharactersOutsideTheCodePageBecomeCharacterReferences)
{
    EXPECT_EQ(htmlBytes(u"Цена €5 ✓ 😀"_s), textfile::toCp1251(u"Цена €5 "_s) + "&#10003; &#128512;");
}

TEST(MenuHtml, AnUnwritablePageStopsTheSplicingWithItsNameAndStaysWhole)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    buildMenu(site, menu, {{1, u"Главная"_s}});
    site.writeBytes(u"WF/index.html"_s, pageHtml());
    QString message;
    {
        LockedFolder locked(site.path(u"WF"_s));
        if (!locked.unwritable())
            GTEST_SKIP() << "no way to make a folder unwritable here";
        message = InsertMenu(menu, site.paths());
    }
    EXPECT_TRUE(message.contains(u"index.html"_s)) << message.toStdString();
    EXPECT_EQ(site.readBytes(u"WF/index.html"_s), pageHtml());
}

}  // namespace
