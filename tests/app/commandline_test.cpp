/*
 * Checks CommandLine::parse and CommandLine::asksForHelp against a table of argument lists, each
 * with the expected root, help request and error flag.
 */
#include "app/commandline.h"

#include <gtest/gtest.h>

TEST(CommandLineTest, Arguments)
{
    struct Case
    {
        QStringList args;
        QString root;
        bool help;  // asked for anywhere
        bool error;
    };
    // Errors come from a missing or empty --root value, an unknown option, a bare word and
    // -platform; -h or --help anywhere still requests help, even alongside an error.
    const Case cases[] = {
        {{}, "", false, false},
        {{"--root", "/tmp/site"}, "/tmp/site", false, false},
        {{"--root=/tmp/my site"}, "/tmp/my site", false, false},
        {{"--help"}, "", true, false},
        {{"-h", "--root", "x"}, "x", true, false},
        {{"--root"}, "", false, true},
        {{"--root="}, "", false, true},
        {{"--root", ""}, "", false, true},
        {{"--rot", "x"}, "", false, true},
        {{"site"}, "", false, true},
        {{"-platform", "offscreen", "--help"}, "", true, true},
    };
    for (const Case &c : cases) {
        const CommandLine cl = CommandLine::parse(c.args);
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(cl.root, c.root);
        EXPECT_EQ(CommandLine::asksForHelp(c.args), c.help);
        EXPECT_EQ(!cl.error.isEmpty(), c.error);
    }
}
