// A publish cancelled before its switch-over leaves the server as it was.
#include "app/textfile.h"
#include "upload/foldertarget.h"
#include "upload/publisher.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Cancels once the given number of files is up; trusts nothing, allows no overwrite.
struct CancellingObserver : PublishObserver
{
    // Files done at which the flag trips; the default 1 cancels on the first report that shows a
    // file finished, and the complete first publish raises it to 100 so a three-file site never
    // reaches it.
    int cancelAfterFiles = 1;
    bool cancel = false;
    void fileDone(FileAction, const QString &) override { }
    void note(const QString &) override { }
    // The flag latches: once a report reaches the threshold, every later cancelRequested() answers
    // true.
    void progress(const PublishProgress &p) override { cancel = cancel || p.filesDone >= cancelAfterFiles; }
    bool allowOverwrite(const QStringList &) override { return false; }
    bool cancelRequested() override { return cancel; }
    bool trustCertificate(const CertificateInfo &) override { return false; }
    bool trustHostKey(const QString &, const QString &) override { return false; }
};

// A complete first publish sets the baseline; the second, with new contents in all three files, is
// cancelled and must leave that baseline exactly as it was.
TEST(CancelledPublish, LeavesTheOldSiteWithoutLeftoversOrLock)
{
    QTemporaryDir site, server;
    const QString wf = site.filePath("WF");
    QDir().mkpath(wf);
    for (const char *name : {"Pic1.1", "Pic2.1", "index.html"})
        ASSERT_TRUE(textfile::writeAtomic(wf + '/' + name, QByteArray("first ") + name));
    FolderTarget target(server.path());
    CancellingObserver everything;
    everything.cancelAfterFiles = 100;
    ASSERT_TRUE(Publisher(target, everything, {wf, {}, false, 0, {}}).run().siteWhole);
    // QDir::Hidden brings dot-files into the listing, so a temporary file or lock left behind
    // would show up in the later comparison.
    const QStringList before = QDir(server.path()).entryList(QDir::Files | QDir::Hidden);

    for (const char *name : {"Pic1.1", "Pic2.1", "index.html"})
        ASSERT_TRUE(textfile::writeAtomic(wf + '/' + name, QByteArray("second ") + name));
    CancellingObserver observer;
    // A fresh observer with the default threshold, so this run is cancelled after its first file.
    const PublishResult result = Publisher(target, observer, {wf, {}, false, 0, {}}).run();
    EXPECT_EQ(result.status.failure, Failure::Cancelled);
    EXPECT_FALSE(result.siteWhole);
    // Nothing counts as uploaded, even though a file had finished when the cancel came.
    EXPECT_EQ(result.uploaded, 0);
    EXPECT_EQ(QDir(server.path()).entryList(QDir::Files | QDir::Hidden), before) << "no temporary file, no lock";
    for (const char *name : {"Pic1.1", "Pic2.1", "index.html"})
        EXPECT_EQ(textfile::readBytes(server.filePath(name)), QByteArray("first ") + name);
}

}  // namespace
