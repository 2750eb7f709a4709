/*
 * Starts the program. A help request is answered before the window system opens; after that the
 * command line is parsed, the site folder is chosen and created if needed, a second instance on
 * the same site exits, and the site is seeded. The chooser and the editor session are then wired
 * to each other, and either one can end the program through endProgram, since closing the last
 * window does not. The splash runs first, and only when it finishes is the tool window loaded and
 * the chooser opened.
 */
#include "app/appstate.h"
#include "app/apptexts.h"
#include "app/commandline.h"
#include "app/singleinstance.h"
#include "app/siteseed.h"
#include "app/sitepaths.h"
#include "app/textfile.h"
#include "app/ui/asker.h"
#include "app/ui/hintsswitch.h"
#include "app/ui/picturebutton.h"
#include "app/ui/qttranslations.h"
#include "app/ui/splashwindow.h"
#include "panels/ui/toolwindow.h"
#include "site/ui/editorsession.h"
#include "site/ui/pagechooser.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char **argv)
{
    // Help needs no screen: answer it before the window system is opened.
    QStringList rawArguments;
    for (int i = 1; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    // Asking for help prints the usage and exits with 0 without creating QApplication.
    if (CommandLine::asksForHelp(rawArguments)) {
        QTextStream(stdout) << QString::fromUtf16(apptexts::Usage);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velorin"));
    installRussianQtTexts(app);
    // The chooser hides while the editor is open: only an answered question ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    // Arguments are parsed again from QApplication, which takes its own options out of argv; a
    // parse error prints the error and the usage and exits with 2.
    const CommandLine options = CommandLine::parse(QApplication::arguments().mid(1));
    QTextStream err(stderr);
    if (!options.error.isEmpty()) {
        err << options.error << "\n\n" << QString::fromUtf16(apptexts::Usage);
        return 2;
    }

    const SitePaths program(QApplication::applicationDirPath());
    // With no root given, the site is the program's own folder; a relative root is made absolute
    // against the current folder.
    const SitePaths site(options.root.isEmpty() ? program.programFolder() : QDir(options.root).absolutePath());
    // A site folder that cannot be created ends the program with 1 before the instance lock is
    // taken.
    if (!textfile::makeFolder(site.programFolder())) {
        err << QString::fromUtf16(apptexts::SiteFolderUnusable) << site.programFolder() << '\n';
        return 1;
    }

    // A second program on the same site ends at once, without a word.
    SingleInstance instance(site.programFolder());
    if (!instance.acquire())
        return 0;
    // Seeding runs only in the instance that acquired the site.
    seedSite(program, site);

    AppState state(site);
    MessageBoxAsker asker;
    ToolWindow toolWindow(state);
    HintsSwitch hints(state);
    EditorSession editors(state, asker, toolWindow, hints);
    PageChooser chooser(state, asker, &editors);
    // The chooser and the editors refer to each other, so the chooser is handed over only after
    // both exist.
    editors.setChooser(&chooser);
    QObject::connect(&chooser, &PageChooser::endProgram, &app, &QApplication::quit);
    QObject::connect(&editors, &EditorSession::endProgram, &app, &QApplication::quit);

    SplashWindow splash(site.tls());
    QObject::connect(&splash, &SplashWindow::finished, &app, [&] {
        toolWindow.load();
        chooser.openChooser();
    });
    splash.start();
    return app.exec();
}
