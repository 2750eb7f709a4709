// Splicing the menu into the HTML files of the pages: what follows the marker
// is replaced, each page at its own place, and pages that cannot take the menu
// are left alone.

#include "app/textfile.h"
#include "html/menusplice.h"
#include "menu/menuhtml.h"
#include "menu/menutexts.h"
#include "menutestkit.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray pageHtml(const QByteArray &body = "<BODY>")
{
    // The page ends right at the marker and its line break, so before the first splice nothing
    // follows the marker.
    return "<HTML><HEAD>\r\n</HEAD>\r\n" + body + "\r\n" + QByteArray(menutexts::MenuMarker) + "\r\n";
}

TEST(MenuSpliceFiles, SplicingReplacesEverythingAfterTheMarkerOnEveryPage)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    // Page 1's HTML file is index.html and the other pages use their numbers, so 2.html and
    // 5.html.
    buildMenu(site, menu, {{1, u"Главная"_s}, {2, u"Товары"_s}, {5, u"Контакты"_s}});
    for (const char *name : {"index.html", "2.html", "5.html"})
        site.writeBytes(u"WF/"_s + QLatin1String(name), pageHtml());
    // 5.html already has an old menu and closing tags after the marker, and all of this must be
    // replaced.
    site.writeBytes(u"WF/5.html"_s, pageHtml() + "\r\n<table>old menu</table>\r\n</BODY></HTML>\r\n");

    ASSERT_EQ(InsertMenu(menu, site.paths()), QString());
    const QByteArray once = site.readBytes(u"WF/5.html"_s);
    ASSERT_EQ(InsertMenu(menu, site.paths()), QString());
    const QByteArray twice = site.readBytes(u"WF/5.html"_s);
    // A second splice with the same menu gives the same bytes.
    EXPECT_EQ(twice, once);

    const QByteArray head = pageHtml();
    ASSERT_TRUE(twice.startsWith(head));
    // Splitting the text after the head on line feeds gives four parts: the blank CRLF line, the
    // menu table, the closing tags, and the empty piece after the last line feed.
    const QList<QByteArray> tail = twice.mid(head.size()).split('\n');
    ASSERT_EQ(tail.size(), 4);
    EXPECT_EQ(tail[0], "\r");
    EXPECT_TRUE(tail[1].startsWith("<table border=\"0\" bgcolor=LemonChiffon"));
    EXPECT_EQ(tail[2], "</BODY></HTML>\r");
    EXPECT_EQ(tail[3], "");
    // Only one table remains, so the old menu text is gone and not merely pushed down.
    EXPECT_EQ(twice.count("<table"), 1);
    for (const char *href : {"<a href=\"index.html\"", "<a href=\"2.html\"", "<a href=\"5.html\""})
        EXPECT_TRUE(tail[1].contains(href)) << href;
    // The page names are written in Windows-1251.
    EXPECT_TRUE(tail[1].contains(textfile::toCp1251(u">Контакты </a>"_s)));
    // In this test every page gets byte for byte the same text after the head.
    for (const char *name : {"WF/index.html", "WF/2.html"})
        EXPECT_EQ(site.readBytes(QLatin1String(name)).mid(head.size()), twice.mid(head.size()));
}

TEST(MenuSpliceFiles, EachPageKeepsItsOwnPlaceAndItsOwnColourForWindow)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    buildMenu(site, menu, {{1, u"Главная"_s}, {2, u"Товары"_s}});
    // Each page file gives a colour, a position in twips and a menu colour; "window" means the
    // menu frame takes the page's own colour.
    site.writeUtf16(u"TLS/UsFrm1"_s, pageFileLines(u"Aqua"_s, 300, 600, u"window"_s));
    site.writeUtf16(u"TLS/UsFrm2"_s, pageFileLines(u"Yellow"_s, 1500, 0, u"window"_s));
    QStringList noColour = pageFileLines(u"ignored"_s, 0, 0, u"window"_s);
    noColour[0].clear();  // an empty first line means a white page
    site.writeUtf16(u"TLS/UsFrm3"_s, noColour);
    for (const char *name : {"index.html", "2.html", "3.html"})
        site.writeBytes(u"WF/"_s + QLatin1String(name), pageHtml());

    ASSERT_EQ(InsertMenu(menu, site.paths()), QString());
    EXPECT_TRUE(site.readBytes(u"WF/index.html"_s).contains("bgcolor=Aqua  style"));
    // A position of 300 by 600 twips becomes left 20 px and top 110 px: 300/15 = 20, and 600/15 =
    // 40 plus 70 = 110.
    EXPECT_TRUE(site.readBytes(u"WF/index.html"_s).contains("px; left: 20px; top:110px \">"));
    EXPECT_TRUE(site.readBytes(u"WF/2.html"_s).contains("bgcolor=Yellow  style"));
    // Likewise 1500 by 0 twips becomes left 100 px and top 0 + 70 = 70 px.
    EXPECT_TRUE(site.readBytes(u"WF/2.html"_s).contains("px; left: 100px; top:70px \">"));
    // With an empty colour line, "window" falls back to white.
    EXPECT_TRUE(site.readBytes(u"WF/3.html"_s).contains("bgcolor=white  style"));
}

TEST(MenuSpliceFiles, PagesThatCannotTakeTheMenuAreLeftAlone)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    buildMenu(site, menu, {{1, u"Главная"_s}, {2, u"Товары"_s}, {3, u"Цены"_s}, {4, u"Почта"_s}});
    // Names after "UsFrm" that are no page numbers, listed before the real pages.
    site.writeUtf16(u"TLS/UsFrm"_s, pageFileLines(u"White"_s, 0, 0, u"Red"_s));
    // The files named UsFrm, UsFrm0x1 and UsFrm1.bak carry no page number, so the splice must skip
    // them rather than fail or treat them as pages.
    site.writeUtf16(u"TLS/UsFrm0x1"_s, pageFileLines(u"White"_s, 0, 0, u"Red"_s));
    site.writeUtf16(u"TLS/UsFrm1.bak"_s, pageFileLines(u"White"_s, 0, 0, u"Red"_s));
    // Page 3's page file has only its colour lines and no menu record, so 3.html is left
    // unspliced, as checked below.
    site.writeUtf16(u"TLS/UsFrm3"_s, {u"16777215"_s, u"White"_s});  // no menu record
    const QByteArray noMarker = "<HTML><BODY>no marker</BODY></HTML>\r\n";
    site.writeBytes(u"WF/index.html"_s, pageHtml());
    // 2.html has no marker, so there is nowhere to splice and it stays byte for byte the same.
    site.writeBytes(u"WF/2.html"_s, noMarker);
    site.writeBytes(u"WF/3.html"_s, pageHtml());
    // Page 4 has no HTML file (a draft).

    ASSERT_EQ(InsertMenu(menu, site.paths()), QString());
    // Page 1 has no page file in this test and still takes the menu, in LemonChiffon as in the
    // first test.
    EXPECT_TRUE(site.readBytes(u"WF/index.html"_s).contains("bgcolor=LemonChiffon"));
    EXPECT_EQ(site.readBytes(u"WF/2.html"_s), noMarker);
    EXPECT_EQ(site.readBytes(u"WF/3.html"_s), pageHtml());
    // The splice never creates HTML for a page that has none.
    EXPECT_FALSE(textfile::exists(site.path(u"WF/4.html"_s)));
}

TEST(MenuSpliceFiles, AnUnwritablePageStopsTheSplicingWithItsNameAndStaysWhole)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    buildMenu(site, menu, {{1, u"Главная"_s}});
    site.writeBytes(u"WF/index.html"_s, pageHtml());
    QString message;
    {
        // The lock lasts only for this block, so the file is read back after it ends.
        LockedFolder locked(site.path(u"WF"_s));
        if (!locked.unwritable())
            GTEST_SKIP() << "no way to make a folder unwritable here";
        message = InsertMenu(menu, site.paths());
    }
    EXPECT_TRUE(message.contains(u"index.html"_s)) << message.toStdString();
    // The failed splice leaves the page whole, still ending at its marker.
    EXPECT_EQ(site.readBytes(u"WF/index.html"_s), pageHtml());
}

}  // namespace
