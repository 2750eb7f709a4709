/*
 * Reads the program's arguments in one pass. The result keeps the last site folder named, or the
 * first error; the help options are skipped here because help is checked separately.
 */
#include "app/commandline.h"

#include "app/apptexts.h"

bool CommandLine::asksForHelp(const QStringList &arguments)
{
    // Only whole arguments match, so "--helpme" is not a request for help.
    return arguments.contains(u"--help") || arguments.contains(u"-h");
}

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine cl;
    // The loop stops at the first error, so later arguments are not examined.
    for (qsizetype i = 0; i < arguments.size() && cl.error.isEmpty(); ++i) {
        const QString &arg = arguments[i];
        if (asksForHelp({arg}))
            continue;  // answered before parsing
        if (arg == u"--root") {
            // The following argument is taken as the folder whatever it looks like, so "--root
            // --help" names a folder called "--help"; ++i consumes it.
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
                cl.error = QString::fromUtf16(apptexts::MissingRootFolder);
            else
                cl.root = arguments[++i];
        } else if (arg.startsWith(u"--root=")) {
            // Seven is the length of "--root=", so "--root=D:/site" gives "D:/site".
            cl.root = arg.mid(7);
            if (cl.root.isEmpty())
                cl.error = QString::fromUtf16(apptexts::MissingRootFolder);
        } else {
            cl.error = QString::fromUtf16(apptexts::UnknownArgument) + arg;
        }
    }
    return cl;
}
