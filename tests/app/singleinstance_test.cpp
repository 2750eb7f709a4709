/*
 * Tests SingleInstance, which holds one lock per site folder. Another instance for the same
 * folder, whether spelt with a trailing slash or reached through a symbolic link, cannot acquire
 * the lock until the holder releases it, while an instance for a different folder can. A lock file
 * left by a process that is no longer running is taken over, and releasing removes it.
 */
#include "app/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SingleInstanceTest, OneHolderPerSiteFolder)
{
    QTemporaryDir a, b;
    SingleInstance first(a.path());
    ASSERT_TRUE(first.acquire());

    SingleInstance second(a.path() + "/");  // the same folder, spelt differently
    EXPECT_FALSE(second.acquire());
    SingleInstance other(b.path());
    EXPECT_TRUE(other.acquire());

    first.release();
    EXPECT_TRUE(second.acquire());
}

TEST(SingleInstanceTest, ALinkToTheSiteIsTheSameSite)
{
    QTemporaryDir site, links;
    const QString link = links.path() + "/site";
    ASSERT_TRUE(QFile::link(site.path(), link));
    SingleInstance first(site.path());
    ASSERT_TRUE(first.acquire());
    EXPECT_EQ(SingleInstance::lockFilePathFor(link), first.lockFilePath());
    EXPECT_FALSE(SingleInstance(link).acquire());
}

TEST(SingleInstanceTest, ALockLeftByADeadProgramIsTakenOver)
{
    QTemporaryDir site;
    const QString lockPath = SingleInstance::lockFilePathFor(site.path());
    // QLockFile's own format: process id, application name, host name.
    QFile stale(lockPath);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // Written in QLockFile's layout with this host's name and a process id expected to belong to
    // no running process, so the lock counts as stale.
    stale.write("2147483000\nvelorin\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();

    SingleInstance instance(site.path());
    EXPECT_TRUE(instance.acquire());
    instance.release();
    EXPECT_FALSE(QFile::exists(lockPath));
}
