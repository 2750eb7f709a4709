// Removing a page of the site other than the first.

#include "site/delpage.h"
#include "site/pagelist.h"
#include "app/textfile.h"
#include "menu/menulists.h"
#include "pagefiletestkit.h"

#include <gtest/gtest.h>

namespace {

// Page 2 sits between two others, so removing it checks that its TLS page file and its WF html
// file go, that its neighbours stay, and that the menu is rewritten without its record.
TEST(DelPage, SecondOfThreePages)
{
    TestSite site;
    site.writeMenu({{1, "Главная"}, {2, "Товары"}, {3, "Контакты"}});
    for (int n = 1; n <= 3; ++n) {
        site.writeUtf16(QStringLiteral("TLS/UsFrm%1").arg(n), pageLines({menuRecord()}));
        site.writeBytes(QString("WF/") + SitePaths::htmlFileName(n), "<HTML>");
    }
    QuietMenuHost host;
    // An empty string from DelPage means success; a refusal returns a non-empty text, as the next
    // test expects.
    EXPECT_EQ(DelPage(site.paths(), 2, host), QString());

    EXPECT_FALSE(textfile::exists(site.path("TLS/UsFrm2")));
    EXPECT_TRUE(textfile::exists(site.path("TLS/UsFrm1")));
    EXPECT_FALSE(textfile::exists(site.path("WF/2.html")));  // the published site loses it too
    EXPECT_TRUE(textfile::exists(site.path("WF/3.html")));
    MenuLists lists;
    const PageListing listing = LoadList(site.paths().menuFile(), lists);
    ASSERT_EQ(listing.pages.size(), 2);
    EXPECT_EQ(listing.pages[0].name, "Главная");
    EXPECT_EQ(listing.pages[1].name, "Контакты");
    // Page 3 keeps its number after page 2 goes, so pages are not renumbered.
    EXPECT_EQ(listing.pages[1].number, 3);
}

TEST(DelPage, DamagedMenuIsLeftAlone)
{
    TestSite site;
    site.writeMenu({{1, "Главная"}, {2, "Товары"}});
    QByteArray menu = site.readBytes("TLS/Mnu");
    menu.chop(40);  // ends inside the last record
    site.writeBytes("TLS/Mnu", menu);
    site.writeUtf16("TLS/UsFrm2", pageLines({menuRecord()}));
    QuietMenuHost host;
    // Cutting 40 bytes leaves the last record incomplete, so DelPage must report an error and
    // leave both the menu bytes and the page file untouched.
    EXPECT_FALSE(DelPage(site.paths(), 2, host).isEmpty());
    EXPECT_EQ(site.readBytes("TLS/Mnu"), menu);
    EXPECT_TRUE(textfile::exists(site.path("TLS/UsFrm2")));
}

}  // namespace
