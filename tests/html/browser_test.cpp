// Pages built by velorin-site as a browser shows them: headless Chromium runs
// the body script, and every absolutely placed box stands where its markup
// puts it.

#include "elements/fonts.h"
#include "html/sitebuild.h"
#include "sitekit.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Appended to a copy of the page: lists every absolutely positioned box with
// its tag and its place in the rendered page, and the page's visible text.
const char Probe[] = "<script>var r=[];document.querySelectorAll('*').forEach(function(e){"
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
    // Matches an opening tag that carries a double-quoted style attribute, with group 1 the tag
    // name and group 2 the style text; tags without a style, or with a single-quoted one, are not
    // seen.
    static const QRegularExpression tag(QStringLiteral("<(\\w+)[^>]*?[Ss]tyle\\s*=\\s*\"([^\"]*)\""));
    // top must begin the style or follow a semicolon or blank, so a property such as margin-top is
    // not taken for it; only whole pixel values, possibly negative, match.
    static const QRegularExpression top(QStringLiteral("(?:^|[;\\s])top:\\s*(-?\\d+)\\s*px"));
    // The same rule for left, so padding-left or margin-left never count as the box's left.
    static const QRegularExpression left(QStringLiteral("(?:^|[;\\s])left:\\s*(-?\\d+)\\s*px"));
    QList<Box> boxes;
    for (auto it = tag.globalMatch(markup); it.hasNext();) {
        const auto m = it.next();
        const QString style = m.captured(2);
        // Both spellings of the position are accepted, with and without a blank after the colon;
        // any other spacing or case makes the tag count as not placed.
        if (!style.contains("position: absolute") && !style.contains("position:absolute"))
            continue;
        // A missing top or left leaves an empty capture whose toInt is 0: style "position:
        // absolute; left: 30px" gives a box at 30, 0. The tag name is upper-cased to match the
        // browser's tagName.
        boxes.append(
            {m.captured(1).toUpper(), left.match(style).captured(1).toInt(), top.match(style).captured(1).toInt()});
    }
    return boxes;
}

// Reads back the list that Probe wrote into its pre element: entries split by ';', each "TAG left
// top".
QList<Box> probedBoxes(const QString &dom)
{
    static const QRegularExpression probe(QStringLiteral("<pre id=\"probe\">([^<]*)</pre>"));
    QList<Box> boxes;
    // Without a probe element the capture is empty, and SkipEmptyParts turns that into an empty
    // list, so the caller's count check fails instead of this crashing.
    for (const QString &entry : probe.match(dom).captured(1).split(';', Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(' ');
        // QStringList::value gives an empty string past the end, so a short entry yields 0 for
        // each missing place.
        boxes.append({parts.value(0), parts.value(1).toInt(), parts.value(2).toInt()});
    }
    return boxes;
}

// Empty when no chromium executable is on the search path; every test here checks that to skip.
QString chromium()
{
    return QStandardPaths::findExecutable("chromium");
}

// Runs headless Chromium on the local file and returns what --dump-dom prints: the document
// serialized after its scripts ran. Each call gets a fresh temporary profile folder, removed when
// profile goes out of scope.
QString dumpDom(const QString &file)
{
    QTemporaryDir profile;
    QProcess browser;
    browser.start(chromium(),
                  {"--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                   "--disable-component-update", "--disable-sync", "--no-first-run",
                   "--user-data-dir=" + profile.path(), "--dump-dom", QUrl::fromLocalFile(file).toString()});
    // The result of the wait is not checked; a run that fails or hangs gives little or no output,
    // which the caller's probe assertion reports.
    browser.waitForFinished(120000);
    return QString::fromUtf8(browser.readAllStandardOutput());
}

TEST(PagesInBrowser, BodyScriptWritesTheElementsAtTheirPlaces)
{
    if (chromium().isEmpty())
        GTEST_SKIP() << "chromium is not installed";
    TestSite site(true);
    makeFixtureSite(site);
    // Building writes the pages' HTML files that the loop below reads.
    ASSERT_TRUE(buildSite(site.paths()).complete());

    for (int number : {1, 2, 3}) {
        const QByteArray html = textfile::readBytes(site.paths().htmlFile(number)).value();
        // The menu part runs from the menu marker comment to the end of the file, converted from
        // Windows-1251.
        const QString menu = textfile::fromCp1251(html.mid(html.indexOf("<!-- Korvanet_Velorin Menu -->")));
        // The form part runs from the end of the body script up to the menu marker, where the
        // writer puts the guestbook form line.
        const QString form = textfile::fromCp1251(html.mid(html.indexOf("Decode();//--></SCRIPT>")))
                                 .section("<!-- Korvanet_Velorin Menu -->", 0, 0);
        // The probe walks querySelectorAll('*') in document order, so the browser should list what
        // the body script writes first, then the form part, then the menu; the expected list is
        // built in that same order.
        const QList<Box> elements = placedBoxes(decodedBody(html)) + placedBoxes(form);
        const QList<Box> menuItems = placedBoxes(menu);
        // At least two placed elements per page, so a failed decode or a regex that finds nothing
        // cannot pass by comparing empty lists.
        ASSERT_GE(elements.size(), 2) << number;

        const QString probe = site.path(QString("WF/probe%1.html").arg(number));
        // The probe copy sits in WF beside the page, so relative picture names resolve as they do
        // for the page itself; the script is appended after the page's last line, so it runs once
        // the body script and the menu are in place.
        site.writeBytes(QString("WF/probe%1.html").arg(number), html + Probe);
        const QString dom = dumpDom(probe);
        // Shows the start of the dump when Chromium did not run the probe.
        ASSERT_TRUE(dom.contains("id=\"probe\"")) << number << dom.left(500).toStdString();
        const QList<Box> shown = probedBoxes(dom);
        // The count is checked first so that the two mid() splits below line up with elements and
        // menu items.
        ASSERT_EQ(shown.size(), elements.size() + menuItems.size()) << number;
        EXPECT_EQ(shown.mid(0, elements.size()), elements) << "page " << number;
        // The menu follows the elements, its items at their places.
        EXPECT_EQ(shown.mid(elements.size()), menuItems) << "page " << number;
        // The decoded markup became elements, Cyrillic text included.
        if (number == 1) {
            // The picture dropped at 6600, 3600 twips: 440 px across, 240 px
            // down plus the page's 70, where the canvas shows it.
            EXPECT_TRUE(shown.contains(Box{"IMG", 440, 310}));
            // The Cyrillic value and text show that the code-unit decoding carried the page's text
            // into the browser intact.
            EXPECT_TRUE(dom.contains("value=\"Добро пожаловать\""));
            // The angle brackets and ampersand typed as text come out escaped in the dump, so they
            // stayed text and did not become markup.
            EXPECT_TRUE(dom.contains("Мы продаём &lt;всё&gt; &amp;"));
            // The search ignores case, so the link matches however its closing tag is spelled.
            EXPECT_TRUE(dom.contains("Наш прайс</a>", Qt::CaseInsensitive));
            // The picture's src stays the relative published name.
            EXPECT_TRUE(dom.contains("src=\"Pic1.1\""));
            EXPECT_TRUE(dom.contains("<form action="));
        }
        if (number == 2) {
            // Page 2's running line is a marquee whose text ends at its closing tag.
            EXPECT_TRUE(dom.contains("Бегущая строка новостей</marquee>"));
            EXPECT_TRUE(dom.contains("src=\"Fot1.2\""));
            EXPECT_TRUE(dom.contains("src=\"Bnn1.2\""));
        }
    }
}

// Appended to a copy of a page: the body's computed font size, then the
// computed font size of every absolutely placed box by the text it shows.
const char SizeProbe[] =
    "<script>var r=[];document.querySelectorAll('*').forEach(function(e){var s=getComputedStyle(e);"
    "if(s.position=='absolute')r.push((e.value||e.textContent).trim()+'='+parseFloat(s.fontSize));});"
    "var p=document.createElement('pre');p.id='sizes';"
    "p.textContent=parseFloat(getComputedStyle(document.body).fontSize)+';'+r.join(';');"
    "document.body.appendChild(p);</script>";

TEST(PagesInBrowser, EveryTextShowsAtItsChosenSize)
{
    if (chromium().isEmpty())
        GTEST_SKIP() << "chromium is not installed";
    TestSite site(true);
    // An 80 by 60 picture shared by the photos and the banners below.
    writeImage(site, "PIC/photo.png", 80, 60, QColor(30, 120, 200));
    const SitePaths paths = site.paths();
    // A menu link's font is kept in points, two more than its size number.
    const auto describe = [](EditorPage &p, const QString &name, float points) {
        p.describe(name);
        ASSERT_NE(p.doc.menu.currentLink(), nullptr);
        // The expected size for "home" later is pixelSize(10), the same points given here.
        p.doc.menu.currentLink()->setFont({"Arial", false, false, points});
    };
    {
        EditorPage p(paths, 1);
        describe(p, "home", 10);
        // Sizes 8 and 20 give different text-line increases: 8/6 is 1 and 20/6 is 3, so the N +
        // N/6 rule is tested with two different additions.
        const int sizes[] = {8, 20};
        for (int i = 0; i < 2; ++i) {
            const int size = sizes[i];
            const int other = sizes[1 - i];  // bodies take the other size than their headings
            // Each size gets its own band, 3000 twips apart: i = 0 starts at 900 and i = 1 at
            // 3900, so no elements overlap.
            const float top = 900 + i * 3000;
            // Lenta indexes 1 to 3 hold size 8 and 4 to 6 hold size 20, keeping the six lines
            // distinct.
            auto &plain = p.add<TextLine>(ElementKind::Lenta, 1 + 3 * i, 1200, top);
            auto &link = p.add<TextLine>(ElementKind::Lenta, 2 + 3 * i, 1200, top + 900);
            auto &running = p.add<TextLine>(ElementKind::Lenta, 3 + 3 * i, 1200, top + 1800);
            for (TextLine *line : {&plain, &link, &running})
                line->L_Txt_FontSize = qint16(size);
            plain.setLineText(QString("line%1").arg(size));
            link.L_Txt_FontU = true;
            link.setLineText(QString("link%1").arg(size));
            running.L_Run = true;
            running.L_Width = 300;
            running.setLineText(QString("run%1").arg(size));
            auto &window = p.add<TextWindow>(ElementKind::TxtBoxes, 1 + i, 7000, top);
            window.T_Lbl_txt = QString("head%1").arg(size);
            window.T_Lbl_FontSize = qint16(size);
            // Naming each body by the other size keeps every probe key unique: head8 goes with
            // body20, and head20 with body8.
            window.T_Text = QString("body%1").arg(other);
            window.T_Txt_FontSize = qint16(other);
            auto &photo = p.add<PictureText>(ElementKind::Fotos, 1 + i, 12000, top);
            EXPECT_TRUE(photo.choosePicture(site.path("PIC/photo.png")));
            photo.F_Lbl_Text = QString("fhead%1").arg(size);
            photo.F_Lbl_FontSize = qint16(size);
            photo.setBodyText(QString("fbody%1").arg(other));
            photo.F_Txt_FontSize = qint16(other);
            auto &banner = p.add<Banner>(ElementKind::Banners, 1 + i, 1200, top + 9000);
            EXPECT_TRUE(banner.choosePicture(site.path("PIC/photo.png")));
            banner.B_Text = QString("ban%1").arg(size);
            banner.B_Txt_FontSize = qint16(size);
        }
        EXPECT_EQ(p.save().outcome, SiteSave::Outcome::Published);
    }
    {
        // Page 2 is published only to put a second link, "news" at 22 points, into the menu that
        // page 1 shows.
        EditorPage p(paths, 2);
        describe(p, "news", 22);
        EXPECT_EQ(p.save().outcome, SiteSave::Outcome::Published);
    }
    site.writeBytes("WF/sizes.html", textfile::readBytes(paths.htmlFile(1)).value() + SizeProbe);
    const QString dom = dumpDom(site.path("WF/sizes.html"));
    static const QRegularExpression probe(QStringLiteral("<pre id=\"sizes\">([^<]*)</pre>"));
    // The first entry is the body's font size; each later one is "text=pixels", keyed by an
    // input's value or else the element's trimmed text.
    const QStringList entries = probe.match(dom).captured(1).split(';');
    ASSERT_GE(entries.size(), 2) << dom.left(500).toStdString();
    const double bodySize = entries.first().toDouble();
    QMap<QString, double> shown;
    for (const QString &entry : entries.mid(1))
        shown.insert(entry.section('=', 0, 0), entry.section('=', 1).toDouble());

    // A text shows at the pixel size the canvas draws it: headings, captions and
    // text window bodies two points above their size number, text lines at
    // N + N/6 points, picture-with-text bodies and menu links at their points.
    struct Kind
    {
        const char *name;
        int morePoints;
    };
    // Expected sizes take morePoints on top of the size number: head8 expects pixelSize(10), and
    // fbody20 expects pixelSize(20).
    for (const Kind kind : {Kind{"head", 2}, Kind{"body", 2}, Kind{"fhead", 2}, Kind{"fbody", 0}, Kind{"ban", 2}}) {
        for (const int size : {8, 20}) {
            const QString name = kind.name + QString::number(size);
            ASSERT_TRUE(shown.contains(name)) << name.toStdString();
            EXPECT_DOUBLE_EQ(shown[name], fonts::pixelSize(size + kind.morePoints)) << name.toStdString();
        }
    }
    for (const QString kind : {"line", "link", "run"}) {
        for (const int size : {8, 20}) {
            const QString name = kind + QString::number(size);
            ASSERT_TRUE(shown.contains(name)) << name.toStdString();
            // Integer division makes line8 expect pixelSize(9) and line20 pixelSize(23).
            EXPECT_DOUBLE_EQ(shown[name], fonts::pixelSize(size + size / 6)) << name.toStdString();
        }
    }
    EXPECT_DOUBLE_EQ(shown["home"], fonts::pixelSize(10));
    EXPECT_DOUBLE_EQ(shown["news"], fonts::pixelSize(22));
    // Only checked to be positive; the placed texts carry their own sizes.
    EXPECT_GT(bodySize, 0);
}

// Looking at the pages as a user does: screenshots for a person to check.
TEST(PagesInBrowser, ScreenshotsWhenAsked)
{
    // Runs only when VELORIN_SCREENSHOTS names a folder; the shots are page1.png to page3.png in
    // it.
    const QString folder = qEnvironmentVariable("VELORIN_SCREENSHOTS");
    if (folder.isEmpty() || chromium().isEmpty())
        GTEST_SKIP() << "set VELORIN_SCREENSHOTS to a folder to take screenshots";
    TestSite site(true);
    makeFixtureSite(site);
    ASSERT_TRUE(buildSite(site.paths()).complete());
    for (int number : {1, 2, 3}) {
        QTemporaryDir profile;
        const QString shot = folder + QString("/page%1.png").arg(number);
        // execute waits for Chromium to finish; the 1024 by 768 window sets the shot's size.
        QProcess::execute(chromium(),
                          {"--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                           "--disable-component-update", "--disable-sync", "--no-first-run",
                           "--user-data-dir=" + profile.path(), "--screenshot=" + shot, "--window-size=1024,768",
                           QUrl::fromLocalFile(site.paths().htmlFile(number)).toString()});
        // Only the file's existence is checked; what it shows is for a person to judge.
        EXPECT_TRUE(QFileInfo::exists(shot));
    }
}

}  // namespace
