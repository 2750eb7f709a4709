// The hashes of unchanged site files come from the cache; any write to a file,
// even one that keeps its size, makes it read again.
#include "app/textfile.h"
#include "upload/hashcache.h"
#include "upload/sitefiles.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray Claimed(64, 'a');  // a hash no file has: seen only when the cache answered

QByteArray hashOf(const QList<SiteFile> &files, const QString &serverName)
{
    for (const SiteFile &f : files)
        if (f.serverName == serverName)
            return f.sha256;
    return {};
}

TEST(HashCache, AnswersForAnUnchangedFileAndReadsAChangedOneAgain)
{
    QTemporaryDir dir;
    const QString wf = dir.filePath("WF"), cache = dir.filePath("TLS/hashes");
    QDir().mkpath(wf);
    ASSERT_TRUE(textfile::writeAtomic(wf + "/index.html", "first text"));
    ASSERT_TRUE(textfile::writeAtomic(wf + "/scr447gb.php", "<?php ?>"));
    // A cache written when index.html was last read, claiming a hash for it.
    HashCache written(cache);
    FileStamp old = stampOf(wf + "/index.html");
    ASSERT_EQ(old.size, 10);
    old.modified -= 10'000'000'000;  // kept only when older than a clock tick or two
    old.changed -= 10'000'000'000;
    written.keep("index.html", old, Claimed);
    written.save();
    {
        // What keep() stored is read back for exactly that stamp.
        const HashCache read(cache);
        EXPECT_EQ(read.find("index.html", old), Claimed);
        FileStamp other = old;
        other.inode += 1;
        EXPECT_TRUE(read.find("index.html", other).isEmpty());
    }

    // The real file's stamp differs from the one kept: it is read, and its real hash kept.
    QList<SiteFile> files;
    ASSERT_TRUE(readSiteFiles(wf, &files, cache).ok());
    EXPECT_EQ(hashOf(files, "index.html"), sha256Hex("first text"));
    EXPECT_EQ(hashOf(files, "gb.php"), sha256Hex("<?php ?>"));

    // With the file's present stamp in the cache, the file is not read.
    HashCache current(cache);
    current.keep("index.html", stampOf(wf + "/index.html"), Claimed);  // just written: too new to keep
    current.save();
    EXPECT_TRUE(HashCache(cache).find("index.html", stampOf(wf + "/index.html")).isEmpty());
    QByteArray text = "velorin-hashes 1\n" + Claimed;
    const FileStamp now = stampOf(wf + "/index.html");
    for (const qint64 n : {now.size, now.modified, now.changed, now.inode})
        text += ' ' + QByteArray::number(n);
    ASSERT_TRUE(textfile::writeAtomic(cache, text + " index.html\n"));
    ASSERT_TRUE(readSiteFiles(wf, &files, cache).ok());
    EXPECT_EQ(hashOf(files, "index.html"), Claimed);

    // Rewritten in place with text of the same size: read again.
    QFile same(wf + "/index.html");
    ASSERT_TRUE(same.open(QIODevice::ReadWrite));
    same.write("other text");
    same.close();
    ASSERT_TRUE(readSiteFiles(wf, &files, cache).ok());
    EXPECT_EQ(hashOf(files, "index.html"), sha256Hex("other text"));
}

}  // namespace
