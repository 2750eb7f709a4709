// The menu spliced by a save: into the saved page always, into every other
// page when the menu's markup changed or a page may stand without it.

#include "html/menusplice.h"
#include "html/savesite.h"
#include "htmlkit.h"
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
    return ::stat(QFile::encodeName(site.path(relative)).constData(), &info) == 0 ? info.st_ino : 0;
}

void savePage(const TestSite &site, int number, const QString &name, Splicing splicing = Splicing::EveryPage)
{
    TestPage page(site, number);
    if (!name.isEmpty())
        page.describe(name);
    ScriptedQuestions questions;
    ASSERT_EQ(saveSite(page.doc, questions, splicing).outcome, SiteSave::Outcome::Published) << number;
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
        for (int n = 1; n <= 3; ++n)
            savePage(site, n, QStringLiteral("Страница %1").arg(n));
    }
    TestSite site;
};

TEST_F(MenuSplice, ASaveWhoseMenuDidNotChangeLeavesTheOtherPagesAlone)
{
    const ino_t first = inodeOf(site, "WF/index.html"), third = inodeOf(site, "WF/3.html");
    const QByteArray firstBytes = site.readBytes("WF/index.html");
    savePage(site, 2, {});
    EXPECT_EQ(inodeOf(site, "WF/index.html"), first);
    EXPECT_EQ(inodeOf(site, "WF/3.html"), third);
    EXPECT_EQ(site.readBytes("WF/index.html"), firstBytes);
    EXPECT_TRUE(menuLine(site, "WF/2.html").contains("<a href=\"3.html\""));

    savePage(site, 2, QStringLiteral("Новое имя"));  // every page's menu changes
    for (const char *file : {"WF/index.html", "WF/2.html", "WF/3.html"}) {
        EXPECT_TRUE(menuLine(site, file).contains(QStringLiteral("Новое имя"))) << file;
        EXPECT_FALSE(menuLine(site, file).contains(QStringLiteral("Страница 2"))) << file;
    }
    EXPECT_NE(inodeOf(site, "WF/index.html"), first);
}

TEST_F(MenuSplice, PagesLeftWithAnOldMenuOrNoneGetTheMenuAtTheNextSave)
{
    QuietMenuHost host;
    ASSERT_EQ(DelPage(site.paths(), 3, host), QString());  // the menu changes, no page is spliced
    savePage(site, 1, {});
    for (const char *file : {"WF/index.html", "WF/2.html"})
        EXPECT_FALSE(menuLine(site, file).contains("<a href=\"3.html\"")) << file;

    savePage(site, 2, {}, Splicing::ByCaller);  // page 2 stands without its menu
    ASSERT_EQ(menuLine(site, "WF/2.html"), QString());
    savePage(site, 1, {});
    EXPECT_TRUE(menuLine(site, "WF/2.html").contains("<a href=\"index.html\""));
}

TEST_F(MenuSplice, ClearingTheSiteForgetsWhatThePagesCarried)
{
    ASSERT_TRUE(textfile::exists(site.paths().menuSpliceStamp()));
    ClearSite(site.paths());
    EXPECT_FALSE(textfile::exists(site.paths().menuSpliceStamp()));
}

}  // namespace
