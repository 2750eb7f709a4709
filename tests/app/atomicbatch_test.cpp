// Replacing many files at once: nothing before the commit, each file whole
// after it, its permissions kept.

#include "app/textfile.h"
#include "testsite.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(AtomicBatch, FilesAreReplacedOnlyAtTheCommitAndKeepTheirPermissions)
{
    TestSite site;
    site.writeBytes("WF/a.html", "old a");
    site.writeBytes("WF/b.html", "old b");
    // Giving b owner-only permissions makes it differ from the default that a and c carry, so the
    // later check can tell kept permissions from fresh ones.
    QFile::setPermissions(site.path("WF/b.html"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QFileDevice::Permissions ownerOnly = QFile::permissions(site.path("WF/b.html"));  // with the user's bits
    {
        textfile::AtomicBatch batch;
        ASSERT_TRUE(batch.add(site.path("WF/a.html"), "new a"));
        ASSERT_TRUE(batch.add(site.path("WF/b.html"), "new b"));
        ASSERT_TRUE(batch.add(site.path("WF/c.html"), "new c"));
        // Before the commit nothing staged is visible: a still holds its old bytes and c has not
        // been created.
        EXPECT_EQ(site.readBytes("WF/a.html"), "old a");
        EXPECT_FALSE(textfile::exists(site.path("WF/c.html")));
        ASSERT_TRUE(batch.commit());
    }
    EXPECT_EQ(site.readBytes("WF/a.html"), "new a");
    EXPECT_EQ(site.readBytes("WF/b.html"), "new b");
    EXPECT_EQ(site.readBytes("WF/c.html"), "new c");
    EXPECT_EQ(QFile::permissions(site.path("WF/b.html")), ownerOnly);
    // a keeps its own default permissions, and c, created by the commit, gets the same default.
    EXPECT_EQ(QFile::permissions(site.path("WF/a.html")), QFile::permissions(site.path("WF/c.html")));
    // Only the three target files remain in the folder, so no staging file is left behind.
    EXPECT_EQ(textfile::listFiles(site.path("WF")), (QStringList{"a.html", "b.html", "c.html"}));
}

TEST(AtomicBatch, AFailedWriteReplacesNothingAndLeavesNoTemporaryFile)
{
    TestSite site;
    site.writeBytes("WF/a.html", "old a");
    {
        textfile::AtomicBatch batch;
        ASSERT_TRUE(batch.add(site.path("WF/a.html"), "new a"));
        // The add fails because the parent folder does not exist; the batch records that path and
        // refuses to commit.
        EXPECT_FALSE(batch.add(site.path("WF/missing/b.html"), "new b"));
        EXPECT_EQ(batch.failedPath(), site.path("WF/missing/b.html"));
        EXPECT_FALSE(batch.commit());
    }
    EXPECT_EQ(site.readBytes("WF/a.html"), "old a");
    // The staged copy of a is discarded as well, leaving only the original file.
    EXPECT_EQ(textfile::listFiles(site.path("WF")), QStringList{"a.html"});
}

}  // namespace
