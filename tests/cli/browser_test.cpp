// Pages built by velorin-site as a browser shows them: headless Chromium runs
// the body script, and every absolutely placed box stands where its markup
// puts it.

#include "html/sitebuild.h"
#include "sitekit.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Appended to a copy of the page: lists every absolutely positioned box with
// its tag and its place in the rendered page, and the page's visible text.
const char Probe[] =
    "<script>var r=[];document.querySelectorAll('*').forEach(function(e){"
    "if(getComputedStyle(e).position=='absolute'){var b=e.getBoundingClientRect();"
    "r.push(e.tagName+' '+Math.round(b.left)+' '+Math.round(b.top));}});"
    "var p=document.createElement('pre');p.id='probe';p.textContent=r.join(';');"
    "document.body.appendChild(p);</script>";

struct Box
{
    QString tag;
    int left;
    int top;
    bool operator==(const Box &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Box &b)
{
    return os << b.tag.toStdString() << ' ' << b.left << ',' << b.top;
}

// The absolutely placed boxes of some markup, in order, with the places their
// style attributes give.
QList<Box> placedBoxes(const QString &markup)
{
    static const QRegularExpression tag(QStringLiteral("<(\\w+)[^>]*?[Ss]tyle\\s*=\\s*\"([^\"]*)\""));
    static const QRegularExpression top(QStringLiteral("(?:^|[;\\s])top:\\s*(-?\\d+)\\s*px"));
    static const QRegularExpression left(QStringLiteral("(?:^|[;\\s])left:\\s*(-?\\d+)\\s*px"));
    QList<Box> boxes;
    for (auto it = tag.globalMatch(markup); it.hasNext();) {
        const auto m = it.next();
        const QString style = m.captured(2);
        if (!style.contains("position: absolute") && !style.contains("position:absolute"))
            continue;
        boxes.append({m.captured(1).toUpper(), left.match(style).captured(1).toInt(),
                      top.match(style).captured(1).toInt()});
    }
    return boxes;
}

QList<Box> probedBoxes(const QString &dom)
{
    static const QRegularExpression probe(QStringLiteral("<pre id=\"probe\">([^<]*)</pre>"));
    QList<Box> boxes;
    for (const QString &entry : probe.match(dom).captured(1).split(';', Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(' ');
        boxes.append({parts.value(0), parts.value(1).toInt(), parts.value(2).toInt()});
    }
    return boxes;
}

QString chromium() { return QStandardPaths::findExecutable("chromium"); }

QString dumpDom(const QString &file)
{
    QTemporaryDir profile;
    QProcess browser;
    browser.start(chromium(), {"--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                               "--disable-component-update", "--disable-sync", "--no-first-run",
                               "--user-data-dir=" + profile.path(), "--dump-dom",
                               QUrl::fromLocalFile(file).toString()});
    browser.waitForFinished(120000);
    return QString::fromUtf8(browser.readAllStandardOutput());
}

TEST(PagesInBrowser, BodyScriptWritesTheElementsAtTheirPlaces)
{
    if (chromium().isEmpty())
        GTEST_SKIP() << "chromium is not installed";
    TestSite site(true);
    makeFixtureSite(site);
    ASSERT_TRUE(buildSite(site.paths()).complete());

    for (int number : {1, 2, 3}) {
        const QByteArray html = textfile::readBytes(site.paths().htmlFile(number)).value();
        const QString menu = textfile::fromCp1251(html.mid(html.indexOf("<!-- Korvanet_Velorin Menu -->")));
        const QString form = textfile::fromCp1251(html.mid(html.indexOf("Decode();//--></SCRIPT>")))
                                 .section("<!-- Korvanet_Velorin Menu -->", 0, 0);
        const QList<Box> elements = placedBoxes(decodedBody(html)) + placedBoxes(form);
        const QList<Box> menuItems = placedBoxes(menu);
        ASSERT_GE(elements.size(), 2) << number;

        const QString probe = site.path(QString("WF/probe%1.html").arg(number));
        site.writeBytes(QString("WF/probe%1.html").arg(number), html + Probe);
        const QString dom = dumpDom(probe);
        ASSERT_TRUE(dom.contains("id=\"probe\"")) << number << dom.left(500).toStdString();
        const QList<Box> shown = probedBoxes(dom);
        ASSERT_EQ(shown.size(), elements.size() + menuItems.size()) << number;
        EXPECT_EQ(shown.mid(0, elements.size()), elements) << "page " << number;
        // The menu follows the elements, its items at their places.
        EXPECT_EQ(shown.mid(elements.size()), menuItems) << "page " << number;
        // The decoded markup became elements, Cyrillic text included.
        if (number == 1) {
            // The picture dropped at 6600, 3600 twips: 440 px across, 240 px
            // down plus the page's 70 and the picture's own 1.
            EXPECT_TRUE(shown.contains(Box{"IMG", 440, 311}));
            EXPECT_TRUE(dom.contains("value=\"Добро пожаловать\""));
            EXPECT_TRUE(dom.contains("Мы продаём &lt;всё&gt; &amp;"));
            EXPECT_TRUE(dom.contains("Наш прайс</a>", Qt::CaseInsensitive));
            EXPECT_TRUE(dom.contains("src=\"Pic1.1\""));
            EXPECT_TRUE(dom.contains("<form action="));
        }
        if (number == 2) {
            EXPECT_TRUE(dom.contains("Бегущая строка новостей</marquee>"));
            EXPECT_TRUE(dom.contains("src=\"Fot1.2\""));
            EXPECT_TRUE(dom.contains("src=\"Bnn1.2\""));
        }
    }
}

// Looking at the pages as a user does: screenshots for a person to check.
TEST(PagesInBrowser, ScreenshotsWhenAsked)
{
    const QString folder = qEnvironmentVariable("VELORIN_SCREENSHOTS");
    if (folder.isEmpty() || chromium().isEmpty())
        GTEST_SKIP() << "set VELORIN_SCREENSHOTS to a folder to take screenshots";
    TestSite site(true);
    makeFixtureSite(site);
    ASSERT_TRUE(buildSite(site.paths()).complete());
    for (int number : {1, 2, 3}) {
        QTemporaryDir profile;
        const QString shot = folder + QString("/page%1.png").arg(number);
        QProcess::execute(chromium(), {"--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                                       "--disable-component-update", "--disable-sync", "--no-first-run",
                                       "--user-data-dir=" + profile.path(), "--screenshot=" + shot,
                                       "--window-size=1024,768",
                                       QUrl::fromLocalFile(site.paths().htmlFile(number)).toString()});
        EXPECT_TRUE(QFileInfo::exists(shot));
    }
}

}  // namespace
