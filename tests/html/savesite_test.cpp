// The whole road of a save: description check, page file, menu, HTML page and
// the menu spliced into every page.

#include "html/savesite.h"

#include "editor/editortexts.h"
#include "html/htmltexts.h"
#include "htmlkit.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveSite, PageDescriptionIsCheckedFirstTitleBeforeKeyword)
{
    TestSite site;
    TestPage page(site, 1);
    // The page has a name but an empty title and keyword, so only the description checks can
    // refuse it.
    page.doc.menu.pageNameChanged("Главная");
    ScriptedQuestions questions;

    // Both are missing, yet the message is about the title, which shows the title is checked
    // first.
    SiteSave result = saveSite(page.doc, questions);  // title and keyword both empty
    EXPECT_EQ(result.outcome, SiteSave::Outcome::Refused);
    // describePage is set only for description refusals; SavePage's own refusal below leaves it
    // false.
    EXPECT_TRUE(result.describePage);
    EXPECT_EQ(result.message,
              QString::fromUtf16(htmltexts::NoTitle) + "\r\nНа панели инструментов заполните текстовые окна");

    page.doc.PageTitle = "Заголовок";
    result = saveSite(page.doc, questions);
    EXPECT_EQ(result.message,
              QString::fromUtf16(htmltexts::NoKeyword) + "\r\nНа панели инструментов заполните текстовые окна");

    page.doc.PageKeyW[0] = "ключ";
    // Clearing the name lets the description checks pass, so SavePage itself does the refusing.
    page.doc.menu.pageNameChanged("");
    result = saveSite(page.doc, questions);  // SavePage's own refusal
    EXPECT_EQ(result.outcome, SiteSave::Outcome::Refused);
    EXPECT_FALSE(result.describePage);
    EXPECT_EQ(result.message, QString::fromUtf16(editortexts::NoPageName));

    // None of the refusals wrote anything: there is no page file, no menu file and no web file.
    EXPECT_FALSE(textfile::exists(site.paths().pageFile(1)));
    EXPECT_FALSE(textfile::exists(site.paths().menuFile()));
    EXPECT_TRUE(textfile::listFiles(site.paths().wf()).isEmpty());
}

TEST(SaveSite, PublishedPageCarriesOneMenuHoweverOftenItIsSaved)
{
    TestSite site;
    TestPage page(site, 1);
    page.describe("Главная");
    page.add<TextLine>(ElementKind::Lenta, 1).setLineText("Здравствуйте");
    ScriptedQuestions questions;
    ASSERT_EQ(saveSite(page.doc, questions).outcome, SiteSave::Outcome::Published);
    const QByteArray once = site.readBytes("WF/index.html");
    // A second save of the same page must give the same bytes, with no second menu added.
    ASSERT_EQ(saveSite(page.doc, questions).outcome, SiteSave::Outcome::Published);
    EXPECT_EQ(site.readBytes("WF/index.html"), once);

    const QStringList lines = htmlLines(site, "WF/index.html");
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[10], "<!-- Korvanet_Velorin Menu -->");
    EXPECT_EQ(lines[11], "");
    EXPECT_TRUE(lines[12].startsWith("<table border=\"0\" bgcolor="));
    EXPECT_TRUE(lines[12].contains("<a href=\"index.html\""));
    EXPECT_EQ(lines[13], "</BODY></HTML>");
    EXPECT_EQ(once.count("<table border"), 1);
    EXPECT_TRUE(textfile::exists(site.paths().pageFile(1)));
    EXPECT_TRUE(textfile::exists(site.paths().menuFile()));
    // A complete page is published without asking the user anything.
    EXPECT_TRUE(questions.asked.isEmpty());
}

TEST(SaveSite, SavingAnotherPageSplicesItsLinkIntoEveryPage)
{
    TestSite site;
    ScriptedQuestions questions;
    {
        TestPage first(site, 1);
        first.describe("Главная");
        ASSERT_EQ(saveSite(first.doc, questions).outcome, SiteSave::Outcome::Published);
    }
    TestPage second(site, 2);
    second.describe("Товары & услуги");
    ASSERT_EQ(saveSite(second.doc, questions).outcome, SiteSave::Outcome::Published);
    for (const char *file : {"WF/index.html", "WF/2.html"}) {
        const QString menu = htmlLines(site, file).value(12);
        EXPECT_TRUE(menu.contains("<a href=\"index.html\"")) << file;
        EXPECT_TRUE(menu.contains("<a href=\"2.html\"")) << file;
        // The ampersand in the page name is escaped as &amp; in the menu's HTML.
        EXPECT_TRUE(menu.contains("Товары &amp; услуги")) << file;
    }
}

TEST(SaveSite, DraftWritesNoHtmlAndADeclinedDraftWritesNothing)
{
    TestSite site;
    TestPage page(site, 1);
    page.describe("Главная");
    // A picture element with no file chosen makes the page a draft, so the user is asked whether
    // to keep it.
    page.add<Picture>(ElementKind::JPics, 1);  // no picture chosen

    ScriptedQuestions no;
    no.draftAnswer = false;
    // Answering no abandons the save after a single question and writes nothing.
    EXPECT_EQ(saveSite(page.doc, no).outcome, SiteSave::Outcome::Abandoned);
    EXPECT_EQ(no.asked.size(), 1);
    EXPECT_FALSE(textfile::exists(site.paths().pageFile(1)));
    EXPECT_FALSE(textfile::exists(site.paths().menuFile()));

    ScriptedQuestions yes;
    const SiteSave draft = saveSite(page.doc, yes);
    EXPECT_EQ(draft.outcome, SiteSave::Outcome::Draft);
    // A draft still counts as saved: its page file and the menu are written, but no HTML is.
    EXPECT_TRUE(draft.saved());
    EXPECT_TRUE(textfile::exists(site.paths().pageFile(1)));
    EXPECT_TRUE(textfile::exists(site.paths().menuFile()));
    EXPECT_FALSE(textfile::exists(site.path("WF/index.html")));
}

TEST(SaveSite, UnwritableHtmlFailsWithItsNameAfterThePageFile)
{
    TestSite site;
    TestPage page(site, 1);
    page.describe("Главная");
    // A folder at the HTML path makes the file impossible to write.
    QDir().mkpath(site.path("WF/index.html"));
    ScriptedQuestions questions;
    const SiteSave result = saveSite(page.doc, questions);
    EXPECT_EQ(result.outcome, SiteSave::Outcome::Failed);
    EXPECT_TRUE(result.message.contains(QDir::toNativeSeparators(site.path("WF/index.html"))));
    // The page file was written before the HTML write failed, and it stays.
    EXPECT_TRUE(textfile::exists(site.paths().pageFile(1)));
}

}  // namespace
