// Which files a publish sends, keeps and removes, decided from the web folder,
// the last manifest and the server's listing.
#include "upload/ftptarget.h"
#include "upload/manifest.h"
#include "upload/publishplan.h"

#include <gtest/gtest.h>

namespace {

// A local file under a fixed /site/WF path, its size, hash and role all taken from the content and
// name given.
SiteFile local(const QString &name, const QByteArray &content)
{
    return {"/site/WF/" + name, name, content.size(), sha256Hex(content), roleOf(name)};
}
// What the last manifest recorded for a file: its size and hash.
ManifestEntry entry(const QByteArray &content)
{
    return {content.size(), sha256Hex(content)};
}

// Server names in the plan's order, so the order itself is compared.
QStringList names(const QList<SiteFile> &files)
{
    QStringList n;
    for (const SiteFile &f : files)
        n << f.serverName;
    return n;
}

TEST(PublishPlan, SendsWhatChangedKeepsServerDataAndRemovesOnlyItsOwnFiles)
{
    Manifest last;
    last.files = {{"index.html", entry("home")},   {"2.html", entry("old two")}, {"Pic1.1", entry("pic")},
                  {"passwd.php", entry("pw one")}, {"gbdat.php", entry("")},     {"3.html", entry("three")},
                  {"Pic2.1", entry("cut short")}};
    const QList<SiteFile> site{
        local("index.html", "home"),  local("2.html", "new two"),    local("Pic1.1", "pic"),
        local("Pic2.1", "cut short"), local("passwd.php", "pw one"), local("gbdat.php", ""),
        local("counter.php", "0"),    local("4.html", "four"),       local("notes.txt", "ours now")};
    const QList<RemoteFile> server{{"index.html", 4},  {"2.html", 7},      {"Pic1.1", 3},      {"Pic2.1", 3},
                                   {"passwd.php", 40}, {"gbdat.php", 900}, {"counter.php", 3}, {"3.html", 5},
                                   {"notes.txt", 6},   {"theirs.html", 9}};
    const PublishPlan plan = makePlan(site, last, server);
    // Pictures before pages; Pic2.1 is cut short on the server; a server-changed password stays.
    EXPECT_EQ(names(plan.upload), (QStringList{"Pic2.1", "notes.txt", "2.html", "4.html"}));
    // Skipped files keep the order they have in the local list.
    EXPECT_EQ(names(plan.skip), (QStringList{"index.html", "Pic1.1", "passwd.php", "gbdat.php", "counter.php"}));
    EXPECT_EQ(plan.remove, QStringList{"3.html"});
    EXPECT_EQ(plan.overwrite, QStringList{"notes.txt"});
    // The next manifest lists every local file except counter.php, sorted by QString order,
    // uppercase before lowercase.
    EXPECT_EQ(plan.next.files.keys(), (QStringList{"2.html", "4.html", "Pic1.1", "Pic2.1", "gbdat.php", "index.html",
                                                   "notes.txt", "passwd.php"}));
    EXPECT_EQ(plan.next.files.value("2.html"), entry("new two"));
}

TEST(PublishPlan, APasswordFileGoesUpWhenItsLocalTextChangedOrTheServerHasNone)
{
    Manifest last;
    last.files = {{"passwd.php", entry("pw one")}};
    const QList<RemoteFile> withPassword{{"passwd.php", 6}};
    // Local text changed against the manifest: sent despite a password on the server.
    EXPECT_EQ(names(makePlan({local("passwd.php", "pw two")}, last, withPassword).upload), QStringList{"passwd.php"});
    // No password file in the server listing: sent even though the local text is unchanged.
    EXPECT_EQ(names(makePlan({local("passwd.php", "pw one")}, last, {}).upload), QStringList{"passwd.php"});
    // Unchanged locally and present on the server: left alone.
    EXPECT_TRUE(makePlan({local("passwd.php", "pw one")}, last, withPassword).upload.isEmpty());
    // Gone from the site: the server's data files are never removed, the password file is.
    Manifest data;
    data.files = {{"gbdat.php", entry("")}, {"counter.php", entry("0")}, {"passwd.php", entry("pw")}};
    // All three were recorded and left the site, yet only the password file is removed.
    EXPECT_EQ(makePlan({}, data, {{"gbdat.php", 1}, {"counter.php", 1}, {"passwd.php", 2}}).remove,
              QStringList{"passwd.php"});
}

TEST(PublishPlan, GuestbookScriptsTakeTheirServerNames)
{
    // A guestbook script loses its scr-and-number prefix; other names are kept as they are.
    EXPECT_EQ(serverNameOf("scr447gb.php"), "gb.php");
    EXPECT_EQ(serverNameOf("scr667config.php"), "config.php");
    EXPECT_EQ(serverNameOf("Pic1.3"), "Pic1.3");
    // The role follows the extension whatever its case.
    EXPECT_EQ(roleOf("5.HTML"), FileRole::Page);
}

TEST(Manifest, ReadsBackWhatItWroteAndRejectsOtherText)
{
    Manifest m;
    m.files = {{"index.html", entry("a")}, {"name with blanks.gif", entry("bb")}};
    const std::optional<Manifest> back = Manifest::fromBytes(m.toBytes());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->files, m.files);
    // Text without the manifest header line is rejected.
    EXPECT_FALSE(Manifest::fromBytes("<html>not ours</html>"));
    // An entry whose fields do not parse rejects the whole manifest.
    EXPECT_FALSE(Manifest::fromBytes("velorin-manifest 1\nshort 12 x\n"));
    // The header alone is a valid, empty manifest.
    EXPECT_TRUE(Manifest::fromBytes("velorin-manifest 1\n")->files.isEmpty());
}

TEST(FtpListing, ReadsMlsdAndUnixListings)
{
    // Directory entries (cdir, dir) are dropped; fact names match in any case, and a name after
    // the fact list keeps its blanks.
    const QList<RemoteFile> mlsd = parseMlsd("type=cdir;perm=el; .\r\ntype=dir;modify=1; sub\r\n"
                                             "type=file;size=12;modify=20260101; index.html\r\n"
                                             "Type=File;Size=3; a b.gif\r\n");
    ASSERT_EQ(mlsd.size(), 2);
    EXPECT_EQ(mlsd[0].name, "index.html");
    EXPECT_EQ(mlsd[0].size, 12);
    EXPECT_EQ(mlsd[1].name, "a b.gif");
    // Directories are dropped; a name with blanks and a dot-file survive, with either a time or a
    // year in the date columns.
    const QList<RemoteFile> list = parseUnixList("drwxr-xr-x 2 u g 4096 Jan  1 12:00 sub\r\n"
                                                 "-rw-r--r-- 1 u g 1234 Jan  1 12:00 a b.html\r\n"
                                                 "-rw-r--r-- 1 owner group 7 Dec 31  2025 .htvelorin\r\n");
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].name, "a b.html");
    EXPECT_EQ(list[0].size, 1234);
    EXPECT_EQ(list[1].name, ".htvelorin");
}

}  // namespace
