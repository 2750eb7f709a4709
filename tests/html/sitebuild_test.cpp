// velorin-site on a fixture site: the same files as opening and saving every
// page in the editor, its report, damaged pages and menus, and its commands.

#include "html/sitebuild.h"
#include "sitekit.h"

#include <gtest/gtest.h>

namespace {

// Opens and saves every page of the menu file, in its order, as a user would
// in the editor, splicing after each page.
void saveEveryPageAsTheEditorDoes(const TestSite &site)
{
    for (int number : {1, 2, 3, 4}) {
        EditorPage page(site.paths(), number);
        const SiteSave saved = page.save();
        ASSERT_TRUE(saved.saved()) << number;
    }
}

class SiteBuildTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        site = std::make_unique<TestSite>(true);
        makeFixtureSite(*site);
    }
    std::unique_ptr<TestSite> site;
};

TEST_F(SiteBuildTest, BuildWritesTheFilesTheEditorWrites)
{
    saveEveryPageAsTheEditorDoes(*site);
    const auto web = folderFiles(site->paths().wf());
    const auto sources = folderFiles(site->paths().tls());
    // The button pictures stay: the menu reads its buttons from them.
    for (const QString &name : web.keys()) {
        if (name.endsWith(".html") || name.startsWith("scr"))
            textfile::removeFile(site->paths().wfFile(name));
    }

    const ToolRun run = runSiteTool({"--root", site->root(), "build"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const auto builtWeb = folderFiles(site->paths().wf());
    const auto builtSources = folderFiles(site->paths().tls());
    EXPECT_EQ(builtWeb.keys().join(" ").toStdString(), web.keys().join(" ").toStdString());
    EXPECT_EQ(builtSources.keys().join(" ").toStdString(), sources.keys().join(" ").toStdString());
    for (const QString &name : web.keys())
        EXPECT_TRUE(builtWeb.value(name) == web.value(name)) << "WF/" << name.toStdString();
    for (const QString &name : sources.keys())
        EXPECT_TRUE(builtSources.value(name) == sources.value(name)) << "TLS/" << name.toStdString();

    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << run.out.toStdString();
    EXPECT_EQ(lines[0], "1 Главная: опубликована: index.html");
    EXPECT_EQ(lines[1], "2 Товары: опубликована: 2.html");
    EXPECT_EQ(lines[3], "4 Черновик: сохранена как черновик, без HTML: Не выбрана картинка.");
    EXPECT_EQ(lines[4], "Страниц: 4; опубликовано: 3, черновиков: 1, не сохранено: 0.");
}

TEST_F(SiteBuildTest, PagesCarryTheirElementsTheMenuAndTheGuestbook)
{
    const SiteBuild build = buildSite(site->paths());
    ASSERT_TRUE(build.complete()) << build.failure.toStdString();
    const SitePaths paths = site->paths();

    const QByteArray home = textfile::readBytes(paths.htmlFile(1)).value();
    const QString body = decodedBody(home);
    EXPECT_TRUE(body.startsWith(" <BODY bgcolor=White>"));
    EXPECT_TRUE(body.contains("Добро пожаловать"));
    EXPECT_TRUE(body.contains("http://example.org/price"));
    EXPECT_TRUE(body.contains("src=\"Pic1.1\""));
    EXPECT_TRUE(home.contains("<form action=") && home.contains("method=post>"));
    EXPECT_TRUE(textfile::fromCp1251(textfile::readBytes(paths.wfFile("scr447gb.php")).value()).contains("index.html"));

    // Every published page shows the same menu at its own frame: text links
    // to pages 1 and 3 (and to the draft's page name), a button for page 2.
    for (int number : {1, 2, 3}) {
        const QString html = textfile::fromCp1251(textfile::readBytes(paths.htmlFile(number)).value());
        const QString menu = html.section("<!-- Korvanet_Velorin Menu -->\r\n\r\n", 1).section("\r\n", 0, 0);
        EXPECT_TRUE(menu.contains("<a href=\"index.html\"")) << number;
        EXPECT_TRUE(menu.contains("<a href=2.html> <img src=  Btn.2 ")) << number;
        EXPECT_FALSE(menu.contains("<a href=\"2.html\"")) << number;  // its link is hidden by the button
        EXPECT_TRUE(menu.contains("<a href=\"3.html\"")) << number;
        EXPECT_TRUE(html.endsWith(menu + "\r\n</BODY></HTML>\r\n")) << number;
    }
    EXPECT_TRUE(imaging::readFileInfo(paths.wfFile("Btn.2"))->isGif());
    EXPECT_FALSE(textfile::exists(paths.htmlFile(4)));

    // Page 3's own colour stands for its "window" colours: in its text window
    // and in its menu frame.
    const QString contacts = textfile::fromCp1251(textfile::readBytes(paths.htmlFile(3)).value());
    EXPECT_TRUE(decodedBody(contacts.toLatin1()).contains("LightBlue"));
    EXPECT_FALSE(decodedBody(contacts.toLatin1()).contains("window"));
    EXPECT_TRUE(contacts.contains("<table border=\"0\" bgcolor=LightBlue  style="));
}

TEST_F(SiteBuildTest, DamagedPageIsReportedAndLeftAsItIs)
{
    const QByteArray whole = site->readBytes("TLS/UsFrm2");
    const QByteArray damaged = whole.left(whole.size() / 2);
    site->writeBytes("TLS/UsFrm2", damaged);
    const QByteArray oldHtml = site->readBytes("WF/2.html");

    const ToolRun run = runSiteTool({"--root", site->root(), "build"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains("2 Товары: файл страницы поврежден (")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("не сохранено: 1."));
    EXPECT_EQ(site->readBytes("TLS/UsFrm2"), damaged);
    EXPECT_TRUE(run.out.contains("3 Контакты: опубликована: 3.html"));
    EXPECT_EQ(site->readBytes("WF/2.html").left(oldHtml.indexOf("Menu -->")),
              oldHtml.left(oldHtml.indexOf("Menu -->")));
}

TEST_F(SiteBuildTest, PageListedWithoutPageFileIsReportedAndTheRestBuilt)
{
    textfile::removeFile(site->paths().pageFile(3));
    const SiteBuild build = buildSite(site->paths());
    EXPECT_FALSE(build.complete());
    EXPECT_TRUE(build.failure.isEmpty());
    ASSERT_EQ(build.pages.size(), 4);
    EXPECT_EQ(build.pages[2].status, PageBuild::Status::NoPageFile);
    EXPECT_EQ(build.pages[3].status, PageBuild::Status::Draft);
    EXPECT_EQ(build.pages[3].draftReasons, QStringList{"Не выбрана картинка."});
    EXPECT_FALSE(textfile::exists(site->paths().pageFile(3)));  // nothing made up for it
}

TEST_F(SiteBuildTest, DamagedOrMissingMenuStopsBeforeAnythingIsWritten)
{
    const QByteArray menu = site->readBytes("TLS/Mnu");
    site->writeBytes("TLS/Mnu", menu.left(menu.size() - 40));
    for (const QString &name : textfile::listFiles(site->paths().wf()))
        textfile::removeFile(site->paths().wfFile(name));

    ToolRun run = runSiteTool({"--root", site->root(), "build"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Сборка остановлена")) << run.err.toStdString();
    EXPECT_TRUE(textfile::listFiles(site->paths().wf()).isEmpty());

    textfile::removeFile(site->paths().menuFile());
    run = runSiteTool({"--root", site->root(), "build"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Нет файла меню сайта")) << run.err.toStdString();
}

TEST_F(SiteBuildTest, UnwritableWebFileStopsTheBuildNamingIt)
{
    textfile::removeFile(site->paths().htmlFile(2));
    QDir().mkpath(site->paths().htmlFile(2));  // a folder where the page should go
    const ToolRun run = runSiteTool({"--root", site->root(), "build"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(site->paths().htmlFile(2))) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("1 Главная: опубликована"));
    EXPECT_FALSE(run.out.contains("3 Контакты"));
}

TEST(SiteTool, PagesHelpAndWrongArguments)
{
    TestSite site;
    site.writeMenu({{1, "Главная"}, {2, "Товары"}, {5, "Контакты"}});
    ToolRun run = runSiteTool({"pages", "--root", site.root()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "1\tГлавная\n2\tТовары\n5\tКонтакты\n");

    run = runSiteTool({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("velorin-site [--root ПАПКА] КОМАНДА"));

    for (const QStringList &wrong : {QStringList{}, QStringList{"publish"}, QStringList{"build", "--root"}}) {
        run = runSiteTool(wrong);
        EXPECT_EQ(run.exitCode, 2) << wrong.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("Использование:"));
    }
}

}  // namespace
