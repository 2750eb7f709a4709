// velorin-site on a fixture site: the same files as opening and saving every
// page in the editor, its report, damaged pages and menus, and its commands.

#include "html/sitebuild.h"
#include "sitekit.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <sys/stat.h>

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

// Menu files damaged as a disk or a careless copy damages them: each is
// reported, the build stops with a failure, and neither the build nor the
// editor writes the menu file (or a page file) over what is left.
TEST_F(SiteBuildTest, DamagedMenuIsReportedAndNeverWrittenOver)
{
    const QByteArray menu = site->readBytes("TLS/Mnu");
    const QString text = textfile::decodeUtf16(menu);
    const QString separator = QStringLiteral("~$#%ЪЪ№ // №ЪЪ%#$~");
    const qsizetype thirdRecord = text.indexOf(separator, text.indexOf(separator, text.indexOf(separator) + 1) + 1);
    ASSERT_GT(thirdRecord, 0);
    const QString afterPage1 = text.left(thirdRecord);  // cut where page 2's record starts
    const auto utf16 = [](const QString &t) {
        return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(t.utf16()), t.size() * 2);
    };
    const QList<QPair<const char *, QByteArray>> cases = {
        {"empty", QByteArray()},
        {"byte-order mark only", QByteArray("\xFF\xFE")},
        {"UTF-8", text.toUtf8()},
        {"cut after page 1", utf16(afterPage1)},
        {"cut after a separator", utf16(afterPage1 + separator + "\r\n")},
        {"cut in a line", menu.left(menu.size() - 40)},
    };
    const QMap<QString, QByteArray> web = folderFiles(site->paths().wf());
    const QByteArray page2 = site->readBytes("TLS/UsFrm2");
    for (const auto &[what, damaged] : cases) {
        SCOPED_TRACE(what);
        site->writeBytes("TLS/Mnu", damaged);
        const SiteBuild build = buildSite(site->paths());
        EXPECT_FALSE(build.failure.isEmpty());
        EXPECT_FALSE(build.complete());
        EXPECT_TRUE(build.pages.isEmpty());
        EXPECT_EQ(site->readBytes("TLS/Mnu"), damaged);
        EXPECT_EQ(folderFiles(site->paths().wf()), web);

        EditorPage page(site->paths(), 2);  // a page the cut menu no longer lists
        const SiteSave saved = page.save();
        EXPECT_EQ(saved.outcome, SiteSave::Outcome::Failed) << saved.message.toStdString();
        EXPECT_TRUE(saved.message.contains("не перезаписан")) << saved.message.toStdString();
        EXPECT_EQ(site->readBytes("TLS/Mnu"), damaged);
        EXPECT_EQ(site->readBytes("TLS/UsFrm2"), page2);
    }
    site->writeBytes("TLS/Mnu", QByteArray());
    const ToolRun run = runSiteTool({"--root", site->root(), "build"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Сборка остановлена")) << run.err.toStdString();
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

// A picture line naming a file that cannot be read as a picture: the page is
// kept as a draft naming the picture, its line still names it (so repairing
// the picture repairs the page), and no copy or HTML page is written. A FIFO
// or a device is never opened for reading, so nothing waits on it.
TEST(SiteBuildPictures, UnreadablePictureMakesADraftAndKeepsItsLine)
{
    TestSite site(true);
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(&buffer, "JPEG");
    }
    site.writeBytes("pics/truncated.jpg", jpeg.left(jpeg.size() / 2));
    site.writeBytes("pics/fake.jpg", "not a picture at all");
    // A BMP header that declares 40000 by 40000 pixels.
    QByteArray bmp("BM");
    const auto le32 = [&bmp](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp += char((v >> (8 * i)) & 0xFF);
    };
    for (quint32 v : {54 + 3 * 40000u * 40000u, 0u, 54u, 40u, 40000u, 40000u})
        le32(v);
    bmp += QByteArray("\x01\x00\x18\x00", 4);
    for (int i = 0; i < 6; ++i)
        le32(0);
    site.writeBytes("pics/huge.bmp", bmp + QByteArray(64, '\0'));
    QDir().mkpath(site.path("pics/folder.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(site.path("pics/fifo.jpg")).constData(), 0644), 0);

    for (const QString &path :
         {site.path("pics/truncated.jpg"), site.path("pics/fake.jpg"), site.path("pics/huge.bmp"),
          site.path("pics/folder.jpg"), QStringLiteral("/dev/zero"), site.path("pics/fifo.jpg")}) {
        SCOPED_TRACE(path.toStdString());
        textfile::removeFile(site.paths().pageFile(1));
        textfile::removeFile(site.paths().menuFile());
        textfile::removeFile(site.paths().htmlFile(1));
        {
            EditorPage page(site.paths(), 1);
            page.describe("Главная");
            page.add<Picture>(ElementKind::JPics, 1, 2400, 600).B_PictPath = path;  // as a page file names it
            const SiteSave saved = page.save();
            EXPECT_EQ(saved.outcome, SiteSave::Outcome::Draft);
            EXPECT_TRUE(saved.message.contains(QDir::toNativeSeparators(path))) << saved.message.toStdString();
        }
        const SiteBuild build = buildSite(site.paths());
        ASSERT_EQ(build.pages.size(), 1);
        EXPECT_EQ(build.pages[0].status, PageBuild::Status::Draft);
        EXPECT_TRUE(build.pages[0].draftReasons.join(' ').contains(QDir::toNativeSeparators(path)));
        EXPECT_TRUE(textfile::splitLines(textfile::decodeUtf16(site.readBytes("TLS/UsFrm1"))).contains(path));
        EXPECT_FALSE(textfile::exists(site.paths().wfFile("Pic1.1")));
        EXPECT_FALSE(textfile::exists(site.paths().htmlFile(1)));
    }
}

TEST_F(SiteBuildTest, ButtonFileThatIsAFifoDoesNotHoldTheBuild)
{
    textfile::removeFile(site->paths().wfFile("Btn.2"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(site->paths().wfFile("Btn.2")).constData(), 0644), 0);
    const SiteBuild build = buildSite(site->paths());
    EXPECT_EQ(build.pages.size(), 4);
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

    for (const QStringList &wrong :
         {QStringList{}, QStringList{"publish"}, QStringList{"build", "--root"}, QStringList{"render"},
          QStringList{"render", "1"}, QStringList{"render", "0", "x.png"}, QStringList{"render", "a", "x.png"},
          QStringList{"render", "1", "x.png", "--boxes"}, QStringList{"build", "--boxes", "b.json"}}) {
        run = runSiteTool(wrong);
        EXPECT_EQ(run.exitCode, 2) << wrong.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("Использование:"));
    }
}

// render draws a page of the site; a page without its page file is named, and
// nothing is written.
TEST(SiteTool, RenderDrawsAPageAndNamesAMissingOne)
{
    TestSite site(true);
    makeFixtureSite(site);
    ToolRun run =
        runSiteTool({"--root", site.root(), "render", "3", site.path("p3.png"), "--boxes", site.path("p3.json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_GE(QImage(site.path("p3.png")).width(), 780);
    // Page 3: one text window (heading and body), the menu frame, a button and three links.
    const QJsonArray boxes = QJsonDocument::fromJson(site.readBytes("p3.json")).array();
    QStringList pieces;
    for (const QJsonValue &box : boxes)
        pieces << box["element"].toString() + ' ' + box["piece"].toString();
    EXPECT_EQ(pieces, QStringList({"TxtBoxes heading", "TxtBoxes body", "Menu frame", "Menu button", "Menu link",
                                   "Menu link", "Menu link"}));
    // The text window dropped at 3000, 900 twips: its heading 3 px right and
    // 2 px down inside it, the page 70 px lower than the canvas.
    EXPECT_EQ(boxes[0]["x"].toInt(), 200 + 3);
    EXPECT_EQ(boxes[0]["y"].toInt(), 60 + 70 + 2);
    EXPECT_EQ(boxes[0]["textPx"].toInt(), 15);
    EXPECT_FALSE(boxes[2].toObject().contains("textPx"));

    run = runSiteTool({"--root", site.root(), "render", "7", site.path("p7.png")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("UsFrm7"));
    EXPECT_FALSE(QFile::exists(site.path("p7.png")));
}

}  // namespace
