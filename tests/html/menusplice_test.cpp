// The menu spliced by a save: into the saved page always, into every other
// page when the menu's markup changed or a page may stand without it.

#include "html/menusplice.h"
#include "html/savesite.h"
#include "htmlkit.h"
#include "menu/menutexts.h"
#include "site/clearsite.h"
#include "site/delpage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Changes with every replacement of the file, even by the same bytes.
ino_t inodeOf(const TestSite &site, const QString &relative)
{
    struct stat info
    { };
    // The stat buffer starts zeroed and a failed stat returns 0, so two missing files give the
    // same inode and compare equal.
    return ::stat(QFile::encodeName(site.path(relative)).constData(), &info) == 0 ? info.st_ino : 0;
}

// An empty name skips describe, so the page is saved with the description TestPage gives it; the
// tests use this to save a page without changing the menu's markup.
void savePage(const TestSite &site, int number, const QString &name, MenuWriting menuWriting = MenuWriting::BySave)
{
    TestPage page(site, number);
    if (!name.isEmpty())
        page.describe(name);
    ScriptedQuestions questions;
    // An ASSERT in a void helper returns only from the helper, and the streamed number says which
    // page failed.
    ASSERT_EQ(saveSite(page.doc, questions, menuWriting).outcome, SiteSave::Outcome::Published) << number;
}

QString menuLine(const TestSite &site, const QString &relative)
{
    return htmlLines(site, relative).value(12);
}

class MenuSplice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Pages 1 to 3 are published before each test, so every page's menu already links all
        // three.
        for (int n = 1; n <= 3; ++n)
            savePage(site, n, QStringLiteral("Страница %1").arg(n));
    }
    TestSite site;
};

TEST_F(MenuSplice, ASaveWhoseMenuDidNotChangeLeavesTheOtherPagesAlone)
{
    // Inodes are taken before the save, so a file replaced by identical bytes is still caught.
    const ino_t first = inodeOf(site, "WF/index.html"), third = inodeOf(site, "WF/3.html");
    const QByteArray firstBytes = site.readBytes("WF/index.html");
    savePage(site, 2, {});
    EXPECT_EQ(inodeOf(site, "WF/index.html"), first);
    EXPECT_EQ(inodeOf(site, "WF/3.html"), third);
    EXPECT_EQ(site.readBytes("WF/index.html"), firstBytes);
    // The saved page itself is spliced even though the menu did not change.
    EXPECT_TRUE(menuLine(site, "WF/2.html").contains("<a href=\"3.html\""));

    savePage(site, 2, QStringLiteral("Новое имя"));  // every page's menu changes
    for (const char *file : {"WF/index.html", "WF/2.html", "WF/3.html"}) {
        EXPECT_TRUE(menuLine(site, file).contains(QStringLiteral("Новое имя"))) << file;
        EXPECT_FALSE(menuLine(site, file).contains(QStringLiteral("Страница 2"))) << file;
    }
    // The rename changed the menu, so index.html was replaced and its inode is new.
    EXPECT_NE(inodeOf(site, "WF/index.html"), first);
}

TEST_F(MenuSplice, PagesLeftWithAnOldMenuOrNoneGetTheMenuAtTheNextSave)
{
    QuietMenuHost host;
    // DelPage returns an empty string on success; it changes the menu but rewrites none of the
    // other pages.
    ASSERT_EQ(DelPage(site.paths(), 3, host), QString());  // the menu changes, no page is spliced
    // Only page 1 is saved, yet page 2 must also lose its link to the deleted page 3 because it
    // still carries the old menu.
    savePage(site, 1, {});
    for (const char *file : {"WF/index.html", "WF/2.html"})
        EXPECT_FALSE(menuLine(site, file).contains("<a href=\"3.html\"")) << file;

    savePage(site, 2, {}, MenuWriting::ByCaller);  // page 2 stands without its menu
    ASSERT_EQ(menuLine(site, "WF/2.html"), QString());
    savePage(site, 1, {});
    // The next save of page 1 splices page 2 as well, because page 2 was left without a menu.
    EXPECT_TRUE(menuLine(site, "WF/2.html").contains("<a href=\"index.html\""));
}

TEST_F(MenuSplice, AHeadLongerThanOneReadIsKeptAndTheSameMenuIsNotWrittenAgain)
{
    // Long texts before the menu marker: the head is read in several parts.
    QByteArray html = site.readBytes("WF/3.html");
    // Two 70000-byte lines put the marker well past a single read of the file's head.
    const QByteArray longLine = "<P>" + QByteArray(70000, 'x') + "</P>\r\n";
    // The lines go right after the first line break, ahead of the menu marker.
    html.insert(html.indexOf('\n') + 1, longLine + longLine);
    site.writeBytes("WF/3.html", html);
    savePage(site, 2, QStringLiteral("Новое имя"));
    const QByteArray spliced = site.readBytes("WF/3.html");
    EXPECT_TRUE(spliced.contains(longLine + longLine));
    EXPECT_TRUE(spliced.contains(textfile::toCp1251(QStringLiteral("Новое имя"))));
    // A single marker shows the splice replaced the text after it and did not add a second menu.
    EXPECT_EQ(spliced.count(menutexts::MenuMarker), 1);

    const ino_t inode = inodeOf(site, "WF/3.html");
    TestPage page(site, 2);
    // The menu is unchanged since the last splice, so InsertMenu must rewrite nothing: the inode
    // and the bytes both stay the same.
    ASSERT_EQ(InsertMenu(page.doc.menu, site.paths()), QString());
    EXPECT_EQ(inodeOf(site, "WF/3.html"), inode);
    EXPECT_EQ(site.readBytes("WF/3.html"), spliced);
}

TEST_F(MenuSplice, ClearingTheSiteForgetsWhatThePagesCarried)
{
    // The stamp exists here because SetUp has already published pages.
    ASSERT_TRUE(textfile::exists(site.paths().menuSpliceStamp()));
    ClearSite(site.paths());
    EXPECT_FALSE(textfile::exists(site.paths().menuSpliceStamp()));
}

}  // namespace
