// The published page looks like the canvas. Every template the build ships
// (one site per collection) and the fixture site are published as the editor
// publishes them, drawn by `velorin-site render`, and laid out by headless
// Chromium and Firefox ESR. Every piece must stand at its canvas box, its text
// at the canvas's pixel size, with a scroll bar exactly where the canvas shows one.

#include "app/textfile.h"
#include "editor/pagefile.h"
#include "html/savesite.h"
#include "sitekit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct PublishedPage
{
    QString label;  // what a failure names: the template or the fixture page
    QString html;   // the page's HTML file
    QJsonArray canvas;
};

// The HTML tags a piece may be written as.
bool tagFits(const QString &piece, const QString &tag)
{
    if (piece == u"heading" || piece == u"caption" || piece == u"line")
        return tag == u"INPUT" || tag == u"MARQUEE" || tag == u"A";
    if (piece == u"body")
        return tag == u"TEXTAREA";
    if (piece == u"picture" || piece == u"button")
        return tag == u"IMG";
    if (piece == u"link")
        return tag == u"A";
    return tag == u"TABLE";  // frame, guestbook
}

// A page of every template of one collection, each saved under its own name,
// as a user makes a site from the gallery.
void publishCollection(const TestSite &site, const QList<QPair<int, int>> &templates, QList<int> &pages)
{
    const SitePaths paths = site.paths();
    int number = 0;
    for (const auto &[collection, index] : templates) {
        ++number;
        QuietMenuHost host;
        PageDocument doc(paths, host);
        openPage(doc, number, paths.templateFile(collection, index));
        doc.menu.pageNameChanged(QStringLiteral("Шаблон %1-%2").arg(collection).arg(index));
        YesToDrafts yes;
        const SiteSave saved = saveSite(doc, yes);
        EXPECT_EQ(saved.outcome, SiteSave::Outcome::Published)
            << "Tmp" << collection << '_' << index << ' ' << saved.message.toStdString();
        pages.append(number);
    }
}

// A page for the program to draw: where its picture and boxes go.
struct RenderJob
{
    const TestSite *site;
    int page;
    QString picture;
    QString boxes;
};

// Draws the pages with the program, a few at a time, and reads the boxes each
// run writes; the picture must be a drawn page.
QList<QJsonArray> renderBoxes(const QList<RenderJob> &jobs)
{
    QList<QJsonArray> boxes;
    const qsizetype parallel = qMax(2, QThread::idealThreadCount());
    for (qsizetype first = 0; first < jobs.size(); first += parallel) {
        std::vector<std::unique_ptr<QProcess>> runs;
        for (qsizetype i = first; i < qMin(first + parallel, jobs.size()); ++i) {
            const RenderJob &job = jobs[i];
            runs.push_back(std::make_unique<QProcess>());
            runs.back()->start(
                TestSite::buildDir() + "/velorin-site",
                {"--root", job.site->root(), "render", QString::number(job.page), job.picture, "--boxes", job.boxes});
        }
        for (qsizetype i = first; i < qMin(first + parallel, jobs.size()); ++i) {
            QProcess &run = *runs[size_t(i - first)];
            EXPECT_TRUE(run.waitForFinished(120000));
            EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
            EXPECT_GE(QImage(jobs[i].picture).width(), 780) << jobs[i].picture.toStdString();
            const auto bytes = textfile::readBytes(jobs[i].boxes);
            boxes.append(bytes ? QJsonDocument::fromJson(*bytes).array() : QJsonArray());
        }
    }
    return boxes;
}

// Lays the pages out in one browser run; one list of boxes per page.
QJsonArray probe(const QString &browser, const QList<PublishedPage> &pages, const QString &folder)
{
    const QString out = folder + '/' + browser + ".json";
    QStringList arguments{QStringLiteral(VELORIN_SOURCE_DIR "/scripts/browserprobe.py"), browser, out};
    for (const PublishedPage &page : pages)
        arguments << page.html;
    QProcess run;
    run.start(QStringLiteral("/usr/bin/python3"), arguments);
    EXPECT_TRUE(run.waitForFinished(600000)) << browser.toStdString();
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const auto bytes = textfile::readBytes(out);
    return bytes ? QJsonDocument::fromJson(*bytes).array() : QJsonArray();
}

struct Agreement
{
    double maxPlace = 0;                // largest difference of a place (x or y), pixels
    double maxSize = 0;                 // largest difference of a size (w or h), pixels
    double minRatio = 1, maxRatio = 1;  // browser text size / canvas text size
    int pieces = 0;
    QStringList faults;
};

void compare(const PublishedPage &page, const QJsonArray &browserBoxes, Agreement &a)
{
    if (browserBoxes.size() != page.canvas.size()) {
        a.faults << QStringLiteral("%1: %2 pieces on the canvas, %3 in the browser")
                        .arg(page.label)
                        .arg(page.canvas.size())
                        .arg(browserBoxes.size());
        return;
    }
    for (qsizetype i = 0; i < page.canvas.size(); ++i) {
        const QJsonObject c = page.canvas[i].toObject();
        const QJsonObject b = browserBoxes[i].toObject();
        const QString piece = c["piece"].toString();
        const QString name = QStringLiteral("%1: %2 %3 %4 (%5)")
                                 .arg(page.label, c["element"].toString())
                                 .arg(c["index"].toInt())
                                 .arg(piece, b["tag"].toString());
        ++a.pieces;
        if (!tagFits(piece, b["tag"].toString())) {
            a.faults << name + QStringLiteral(": not the expected tag");
            continue;
        }
        const auto differs = [&](const char *key, double &max) {
            const double d = std::abs(b[key].toDouble() - c[key].toDouble());
            max = std::max(max, d);
            // A whole-pixel box against a browser's fractional text width may
            // differ by part of a pixel; one whole pixel is the limit.
            if (d > 1.0)
                a.faults << name
                                + QStringLiteral(": %1 %2 on the canvas, %3 in the browser")
                                      .arg(key)
                                      .arg(c[key].toDouble())
                                      .arg(b[key].toDouble());
        };
        differs("x", a.maxPlace);
        differs("y", a.maxPlace);
        differs("w", a.maxSize);
        // The guestbook form's height follows its table's rows in the browser.
        if (piece != u"guestbook")
            differs("h", a.maxSize);
        if (c.contains("textPx")) {
            const double ratio = b["fontPx"].toDouble() / c["textPx"].toDouble();
            a.minRatio = std::min(a.minRatio, ratio);
            a.maxRatio = std::max(a.maxRatio, ratio);
            if (ratio < 0.97 || ratio > 1.03)
                a.faults << name
                                + QStringLiteral(": text %1 px on the canvas, %2 px in the browser")
                                      .arg(c["textPx"].toInt())
                                      .arg(b["fontPx"].toDouble());
        }
        if (piece == u"body") {
            const bool browserScroll = b["scrollHeight"].toInt() > b["clientHeight"].toInt();
            if (browserScroll != c["scroll"].toBool())
                a.faults << name
                                + (browserScroll ? QStringLiteral(": scrolls in the browser only")
                                                 : QStringLiteral(": scrolls on the canvas only"));
        }
    }
}

}  // namespace

TEST(Fidelity, BrowsersPlaceEveryPieceWhereTheCanvasDrawsIt)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("chromium").isEmpty());
    ASSERT_FALSE(QStandardPaths::findExecutable("firefox-esr").isEmpty());
    QTemporaryDir work;

    // Every template the build wrote into TLS, by collection.
    static const QRegularExpression pattern(QStringLiteral("^Tmp(\\d+)_(\\d+)$"));
    QMap<int, QList<QPair<int, int>>> collections;
    for (const QString &file : QDir(TestSite::buildDir() + "/TLS").entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch m = pattern.match(file);
        if (m.hasMatch())
            collections[m.captured(1).toInt()].append({m.captured(1).toInt(), m.captured(2).toInt()});
    }
    ASSERT_FALSE(collections.isEmpty());

    std::vector<std::unique_ptr<TestSite>> sites;
    QList<PublishedPage> pages;
    QList<RenderJob> jobs;
    const auto addPages = [&](const TestSite &site, const QList<int> &numbers, const QString &label) {
        const QString folder = work.path() + '/' + QString::number(sites.size());
        QDir().mkpath(folder);
        for (int n : numbers) {
            pages.append({label + QStringLiteral(" page %1").arg(n), site.paths().htmlFile(n), {}});
            jobs.append({&site, n, folder + QStringLiteral("/page%1.png").arg(n),
                         folder + QStringLiteral("/boxes%1.json").arg(n)});
        }
    };
    for (auto it = collections.cbegin(); it != collections.cend(); ++it) {
        sites.push_back(std::make_unique<TestSite>(true));
        QList<int> numbers;
        publishCollection(*sites.back(), it.value(), numbers);
        addPages(*sites.back(), numbers, QStringLiteral("collection %1").arg(it.key()));
    }
    sites.push_back(std::make_unique<TestSite>(true));
    makeFixtureSite(*sites.back());
    // Rebuilt whole, so every page carries the menu of the whole site, the
    // draft's link included, as the canvas shows it.
    QProcess build;
    build.start(TestSite::buildDir() + "/velorin-site", {"--root", sites.back()->root(), "build"});
    ASSERT_TRUE(build.waitForFinished(300000));
    ASSERT_EQ(build.exitCode(), 0) << build.readAllStandardError().toStdString();
    addPages(*sites.back(), {1, 2, 3}, QStringLiteral("fixture site"));
    const QList<QJsonArray> drawn = renderBoxes(jobs);
    ASSERT_EQ(drawn.size(), pages.size());
    for (qsizetype i = 0; i < pages.size(); ++i)
        pages[i].canvas = drawn[i];

    for (const QString &browser : {QStringLiteral("chromium"), QStringLiteral("firefox")}) {
        SCOPED_TRACE(browser.toStdString());
        const QJsonArray laidOut = probe(browser, pages, work.path());
        ASSERT_EQ(laidOut.size(), pages.size());
        Agreement a;
        for (qsizetype i = 0; i < pages.size(); ++i)
            compare(pages[i], laidOut[i].toArray(), a);
        // The measured agreement, for the record.
        std::printf("%s: %d pieces on %d pages; places differ by at most %.2f px, sizes by %.2f px; "
                    "text size ratio %.3f..%.3f\n",
                    qPrintable(browser), a.pieces, int(pages.size()), a.maxPlace, a.maxSize, a.minRatio, a.maxRatio);
        EXPECT_TRUE(a.faults.isEmpty()) << a.faults.join('\n').toStdString();
    }
}
