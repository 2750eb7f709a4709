/*
 * Tests seedSite, which copies files shipped in a program folder into a site folder and returns
 * the copied paths relative to the site. The cases show that missing files under TLS, PIC, Buttons
 * and SCR are copied, a file the site already has is kept, and TLS/UsFrm1 and TLS/Mnu are not
 * copied. A second run copies nothing, and a site that is the program folder itself gets nothing.
 */
#include "app/siteseed.h"

#include "app/sitepaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    // Creates the parent folders first, since each test builds its folder trees from nothing.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString &path)
{
    QFile f(path);
    // A missing file reads as "<missing>", so a comparison failure shows that the file is absent.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

TEST(SiteSeedTest, CopiesMissingShippedFilesAndKeepsTheSitesOwn)
{
    QTemporaryDir programDir, siteDir;
    const QString program = programDir.path();
    // The site path contains a space, and the site starts with only its own hint file.
    const QString site = siteDir.path() + "/new site";
    write(program + "/TLS/GREEN.bmp", "green");
    write(program + "/TLS/H00.rtf", "shipped hint");
    write(program + "/TLS/Tmp0_0", "template");
    write(program + "/TLS/UsFrm1", "the program folder's own page");
    write(program + "/TLS/Mnu", "the program folder's own menu");
    write(program + "/PIC/Shablon/a.jpg", "picture");
    write(program + "/Buttons/Set1/b.bmp", "button");
    write(program + "/SCR/gb.gif", "support");
    write(site + "/TLS/H00.rtf", "the site's hint");

    const QStringList copied = seedSite(SitePaths(program), SitePaths(site));

    EXPECT_EQ(read(site + "/TLS/GREEN.bmp"), "green");
    EXPECT_EQ(read(site + "/TLS/Tmp0_0"), "template");
    EXPECT_EQ(read(site + "/TLS/H00.rtf"), "the site's hint");
    EXPECT_FALSE(QFile::exists(site + "/TLS/UsFrm1"));
    EXPECT_FALSE(QFile::exists(site + "/TLS/Mnu"));
    EXPECT_EQ(read(site + "/PIC/Shablon/a.jpg"), "picture");
    EXPECT_EQ(read(site + "/Buttons/Set1/b.bmp"), "button");
    EXPECT_EQ(read(site + "/SCR/gb.gif"), "support");
    QStringList sorted = copied;
    sorted.sort();
    EXPECT_EQ(sorted,
              QStringList({"Buttons/Set1/b.bmp", "PIC/Shablon/a.jpg", "SCR/gb.gif", "TLS/GREEN.bmp", "TLS/Tmp0_0"}));

    // A second run finds nothing missing.
    EXPECT_TRUE(seedSite(SitePaths(program), SitePaths(site)).isEmpty());
}

TEST(SiteSeedTest, TheProgramFolderItselfIsLeftAlone)
{
    QTemporaryDir programDir;
    write(programDir.path() + "/TLS/GREEN.bmp", "green");
    // The trailing "/." names the same folder, which must still be recognised as the program
    // folder.
    EXPECT_TRUE(seedSite(SitePaths(programDir.path()), SitePaths(programDir.path() + "/.")).isEmpty());
}
