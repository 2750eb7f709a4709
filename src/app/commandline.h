#pragma once

#include <QString>
#include <QStringList>

// The desktop program's arguments: "--root DIR" (or "--root=DIR") names the site
// folder, "--help" (or "-h") asks for the usage text.
struct CommandLine
{
    QString root;   // empty: the program folder is the site folder
    QString error;  // empty when the arguments were understood

    // Parses the arguments after the program name.
    static CommandLine parse(const QStringList &arguments);
    // Whether help is asked for anywhere, before the window system is reached.
    static bool asksForHelp(const QStringList &arguments);
};
