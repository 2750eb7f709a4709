// velorin-site: rebuilds a whole site from its page files without windows,
// lists its pages, or draws a page as the editor's canvas shows it.

#include "app/singleinstance.h"
#include "app/siteseed.h"
#include "app/sitepaths.h"
#include "app/textfile.h"
#include "cli/clitexts.h"
#include "cli/ui/siterender.h"
#include "html/sitebuild.h"
#include "menu/menulists.h"
#include "site/pagelist.h"

#include <QDir>
#include <QTextStream>

#include <algorithm>
#include <cstring>

namespace {

// The parsed command line. A non-empty error makes main print it with the usage and exit with 2.
struct Arguments
{
    QString root;
    QString command;
    QStringList operands;  // render: the page number and the picture file
    QString boxes;         // render: the file for the pieces' boxes
    bool help = false;
    QString error;
};

// Reads the arguments in order and stops at the first error. Options may stand before or after the
// command, as "--root X" or "--root=X", and likewise for --boxes.
Arguments parse(const QStringList &arguments)
{
    Arguments a;
    for (qsizetype i = 0; i < arguments.size() && a.error.isEmpty(); ++i) {
        const QString &arg = arguments[i];
        if (arg == u"--help" || arg == u"-h") {
            a.help = true;
        } else if (arg == u"--root" || arg.startsWith(u"--root=")) {
            // mid(7) drops "--root=". A bare "--root" with nothing after it leaves root empty,
            // which is an error.
            a.root = arg == u"--root" ? (i + 1 < arguments.size() ? arguments[++i] : QString()) : arg.mid(7);
            if (a.root.isEmpty())
                a.error = QString::fromUtf16(clitexts::MissingRootFolder);
        } else if (arg == u"--boxes" || arg.startsWith(u"--boxes=")) {
            // mid(8) drops "--boxes=", with the same empty check as --root.
            a.boxes = arg == u"--boxes" ? (i + 1 < arguments.size() ? arguments[++i] : QString()) : arg.mid(8);
            if (a.boxes.isEmpty())
                a.error = QString::fromUtf16(clitexts::MissingBoxesFile);
        } else if ((arg == u"build" || arg == u"pages" || arg == u"render") && a.command.isEmpty()) {
            a.command = arg;
        } else if (a.command == u"render" && a.operands.size() < 2) {
            a.operands << arg;
        } else {
            a.error = QString::fromUtf16(clitexts::UnknownArgument) + arg;
        }
    }
    // --help alone passes without a command.
    if (a.error.isEmpty() && !a.help && a.command.isEmpty())
        a.error = QString::fromUtf16(clitexts::NoCommand);
    if (a.error.isEmpty() && !a.help && a.command == u"render") {
        bool number = false;
        // value(0) yields an empty string when there are no operands, so toInt fails and the check
        // reports the operands error.
        const int page = a.operands.value(0).toInt(&number);
        if (a.operands.size() < 2 || !number || page < 1 || page > 32767)
            a.error = QString::fromUtf16(clitexts::RenderOperands);
    }
    // --boxes is accepted only together with render.
    if (a.error.isEmpty() && !a.boxes.isEmpty() && a.command != u"render")
        a.error = QString::fromUtf16(clitexts::UnknownArgument) + QStringLiteral("--boxes");
    return a;
}

QString t(const char16_t *text)
{
    return QString::fromUtf16(text);
}

QString describe(const PageBuild &page)
{
    QString what;
    switch (page.status) {
    case PageBuild::Status::Published: what = t(clitexts::Published).arg(SitePaths::htmlFileName(page.number)); break;
    case PageBuild::Status::Draft: what = t(clitexts::Draft).arg(page.draftReasons.join(u' ')); break;
    // Refused messages are flattened to one line; damaged messages are passed on as they are.
    case PageBuild::Status::Refused: what = t(clitexts::Refused).arg(QString(page.message).replace("\r\n", " ")); break;
    case PageBuild::Status::Damaged: what = t(clitexts::Damaged).arg(page.message); break;
    case PageBuild::Status::NoPageFile: what = t(clitexts::NoPageFile).arg(page.message); break;
    }
    // Each line reads as the number, a space, the name, ": " and the outcome, for example "3
    // Contacts: " followed by the outcome.
    return QString::number(page.number) + u' ' + page.name + QStringLiteral(": ") + what;
}

int build(const SitePaths &site, QTextStream &out, QTextStream &err)
{
    // buildSite calls the lambda for each page as it goes, so report lines appear during the build
    // rather than at its end.
    const SiteBuild result = buildSite(site, [&out](const PageBuild &page) { out << describe(page) << Qt::endl; });
    int published = 0, drafts = 0;
    for (const PageBuild &page : result.pages) {
        // Adding a bool adds 1 or 0, counting the pages by status.
        published += page.status == PageBuild::Status::Published;
        drafts += page.status == PageBuild::Status::Draft;
    }
    // "Not saved" is every page that is neither published nor a draft: 10 pages, 7 published and 2
    // drafts give 1.
    out << t(clitexts::Summary)
               .arg(result.pages.size())
               .arg(published)
               .arg(drafts)
               .arg(result.pages.size() - published - drafts)
        << Qt::endl;
    if (!result.failure.isEmpty())
        err << t(clitexts::Program) << t(clitexts::Stopped).arg(QString(result.failure).replace("\r\n", " "))
            << Qt::endl;
    // The exit code follows SiteBuild::complete(), not the counts.
    return result.complete() ? 0 : 1;
}

int pages(const SitePaths &site, QTextStream &out, QTextStream &err)
{
    MenuLists lists;
    // Pages are printed as tab-separated number and name before any damage is reported, so a
    // damaged menu still lists what could be read.
    const PageListing listing = LoadList(site.menuFile(), lists);
    for (const PageListing::Page &page : listing.pages)
        out << page.number << '\t' << page.name << Qt::endl;
    if (!listing.damage.isEmpty()) {
        err << t(clitexts::Program) << QString(listing.damage).replace("\r\n", " ") << Qt::endl;
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    // Text is measured with the platform's fonts; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The raw argv is scanned before any application object exists, because the application class
    // depends on it. Any argument equal to "render", even the value of --root, selects
    // QApplication.
    const bool rendering =
        std::any_of(argv + 1, argv + argc, [](const char *a) { return std::strcmp(a, "render") == 0; });
    // The application must exist before QCoreApplication::arguments is read.
    const auto app = siteToolApplication(argc, argv, rendering);
    QTextStream out(stdout);
    QTextStream err(stderr);

    // mid(1) drops the program's own path.
    const Arguments args = parse(QCoreApplication::arguments().mid(1));
    if (!args.error.isEmpty()) {
        err << t(clitexts::Program) << args.error << "\n\n" << t(clitexts::Usage);
        // Exit code 2 marks an argument error; 1 marks a failure while running.
        return 2;
    }
    if (args.help) {
        out << t(clitexts::Usage);
        return 0;
    }

    const SitePaths program(QCoreApplication::applicationDirPath());
    // A relative --root is made absolute against the current folder. Without --root, the program's
    // own folder is the site.
    const SitePaths site(args.root.isEmpty() ? program.programFolder() : QDir(args.root).absolutePath());
    if (!textfile::isFolder(site.programFolder())) {
        err << t(clitexts::Program) << t(clitexts::NoSiteFolder) << site.programFolder() << Qt::endl;
        return 1;
    }
    // pages and render only read the site, so they run without the single-instance lock and
    // without seeding.
    if (args.command == u"pages")
        return pages(site, out, err);
    if (args.command == u"render")
        return renderPage(site, args.operands[0].toInt(), args.operands[1], args.boxes, err);

    // The desktop program must not save the same site meanwhile.
    SingleInstance instance(site.programFolder());
    // When another instance holds the lock, the tool exits with 1 before changing anything.
    if (!instance.acquire()) {
        err << t(clitexts::Program) << t(clitexts::SiteInUse) << site.programFolder() << Qt::endl;
        return 1;
    }
    // Missing service files are copied from the program's folder before the build starts.
    seedSite(program, site);
    return build(site, out, err);
}
