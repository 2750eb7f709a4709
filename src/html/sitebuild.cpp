/*
 * Rebuilds every page the menu file lists, in its order, without windows. The menu file must
 * exist, read cleanly and list every page file, or the build stops with a message in failure. One
 * MenuModel is loaded for the first listed page and lent to each HeadlessPage, and each saved
 * page's items are taken back into it, so later pages open with the changes of earlier ones. Each
 * page's result is appended and passed to pageDone at once. After the loop the menu is written if
 * any page saved, and spliced into the pages if any page was published; the first failure recorded
 * is the one kept.
 */
#include "html/sitebuild.h"

#include "app/textfile.h"
#include "editor/pagefile.h"
#include "html/htmltexts.h"
#include "html/savesite.h"
#include "html/menusplice.h"
#include "menu/menumodel.h"
#include "menu/menutexts.h"
#include "site/pagelist.h"

#include <QDir>
#include <QSet>

namespace {

// Keeps every page that lacks a picture as a draft, noting what it lacks.
struct KeepDrafts : SaveQuestions
{
    // The first line of each question asked, in the order asked; buildSite copies them into the
    // page's draftReasons.
    QStringList reasons;
    bool saveAsDraft(const QString &question) override
    {
        // Only the text before the first CRLF is kept; a question without one is kept whole.
        reasons << question.section(QStringLiteral("\r\n"), 0, 0);
        // Answering yes to every question lets the save go on as a draft without asking anyone.
        return true;
    }
};

// Draft and Published map to their own statuses and any other outcome becomes Refused; buildSite
// handles Failed before it calls this.
PageBuild::Status statusOf(SiteSave::Outcome outcome)
{
    return outcome == SiteSave::Outcome::Draft       ? PageBuild::Status::Draft
           : outcome == SiteSave::Outcome::Published ? PageBuild::Status::Published
                                                     : PageBuild::Status::Refused;
}

}  // namespace

// A build stopped by a failure is never complete, and a single Refused, Damaged or NoPageFile page
// makes it incomplete; a build with no pages and no failure is complete.
bool SiteBuild::complete() const
{
    if (!failure.isEmpty())
        return false;
    for (const PageBuild &page : pages) {
        if (page.status != PageBuild::Status::Published && page.status != PageBuild::Status::Draft)
            return false;
    }
    return true;
}

SiteBuild buildSite(const SitePaths &paths, const std::function<void(const PageBuild &)> &pageDone)
{
    SiteBuild build;
    const QString menuFile = paths.menuFile();
    // Without a menu file nothing is listed, so the build stops before any page is opened.
    if (!textfile::exists(menuFile)) {
        build.failure = QString::fromUtf16(htmltexts::NoMenuFile).arg(QDir::toNativeSeparators(menuFile));
        return build;
    }
    // LoadList fills these scratch lists as it reads; only the listing it returns is used here.
    MenuLists scratch;
    const PageListing listing = LoadList(menuFile, scratch);
    if (!listing.damage.isEmpty()) {
        build.failure = listing.damage;
        return build;
    }
    QSet<int> listed;
    for (const PageListing::Page &page : listing.pages)
        listed.insert(page.number);
    // A page file whose number the listing lacks stops the build before anything is saved; the
    // message names both the menu file and that page file.
    if (const QString unlisted = unlistedPageFile(paths, listed); !unlisted.isEmpty()) {
        build.failure = QString::fromUtf16(menutexts::UnlistedPageFile)
                            .arg(QDir::toNativeSeparators(menuFile), QDir::toNativeSeparators(unlisted));
        return build;
    }

    // The menu is read once and kept in memory: every page opens from it, and
    // it takes over each saved page's items. It is written, and spliced into
    // every page, once after the last page, so the work per page does not grow
    // with the site.
    QuietMenuHost host;
    MenuModel siteMenu(paths, host);
    // An empty listing gives an empty, complete build, and the menu is neither loaded nor written.
    if (listing.pages.isEmpty())
        return build;
    // The menu is loaded as the first listed page would open it, and damage found here stops the
    // build.
    if (const QString damage = siteMenu.LoadMenu(listing.pages.first().number); !damage.isEmpty()) {
        build.failure = damage;
        return build;
    }
    bool menuChanged = false;
    bool published = false;
    for (const PageListing::Page &listed : listing.pages) {
        PageBuild page;
        page.number = listed.number;
        page.name = listed.name;
        // Each page opens against siteMenu, so it sees the items taken back from every page saved
        // before it.
        HeadlessPage opened(paths, listed.number, &siteMenu);
        // Menu damage ends the loop, but the pages already handled stay in pages and the menu is
        // still written below if any of them saved.
        if (!opened.opened.menuDamage.isEmpty()) {
            build.failure = opened.opened.menuDamage;
            break;
        }
        // A listed page without a page file is recorded and skipped, and the build goes on;
        // message holds the path that was expected.
        if (!textfile::exists(paths.pageFile(listed.number))) {
            page.status = PageBuild::Status::NoPageFile;
            page.message = QDir::toNativeSeparators(paths.pageFile(listed.number));
        } else if (opened.opened.page.damaged) {
            // Saving it would write back only what could be read.
            page.status = PageBuild::Status::Damaged;
            page.message = QDir::toNativeSeparators(paths.pageFile(listed.number)) + u':'
                           + QString::number(opened.opened.page.line);
        } else {
            // questions answers every question saveSite asks with yes and keeps the first line of
            // each.
            KeepDrafts questions;
            const SiteSave saved = saveSite(opened.doc, questions, MenuWriting::ByCaller);
            // A Failed outcome stops the build with its message; this page is neither added to
            // pages nor passed to pageDone.
            if (saved.outcome == SiteSave::Outcome::Failed) {
                build.failure = saved.message;
                break;
            }
            page.status = statusOf(saved.outcome);
            page.message = saved.message;
            page.draftReasons = questions.reasons;
            // A draft's own message is split at CRLF and its lines follow the answered questions.
            if (saved.outcome == SiteSave::Outcome::Draft && !saved.message.isEmpty())
                page.draftReasons << saved.message.split(QStringLiteral("\r\n"));
            // When saved() holds, the page's menu items replace siteMenu's and the menu is marked
            // to be written once the loop ends.
            if (saved.saved()) {
                siteMenu.takeItems(opened.doc.menu);
                menuChanged = true;
            }
            // One published page is enough to have the menu spliced into the pages at the end.
            published = published || saved.outcome == SiteSave::Outcome::Published;
        }
        build.pages.append(page);
        if (pageDone)
            pageDone(page);
    }
    QString error;
    if (menuChanged)
        error = siteMenu.SaveMenu();
    // Splicing runs only after a successful menu write, so a SaveMenu error means InsertMenu is
    // never called.
    if (error.isEmpty() && published)
        error = InsertMenu(siteMenu, paths);
    // A failure from the loop takes precedence over a later write error.
    if (!error.isEmpty() && build.failure.isEmpty())
        build.failure = error;
    return build;
}
