/*
 * Remembers each site file's SHA-256 with a stat stamp, so a later run can skip hashing any file
 * whose stamp has not changed. The constructor parses the saved text into m_read. find answers
 * only from m_read and only on an exact stamp match. keep gathers this run's entries into m_kept,
 * and save rewrites the file from m_kept alone, so any entry not kept during this run is dropped.
 */
#include "upload/hashcache.h"

#include "app/textfile.h"

#include <QDateTime>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

constexpr char Header[] = "velorin-hashes 1";
constexpr qint64 SettleNs = 2'000'000'000;

qint64 nanoseconds(const timespec &t)
{
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace

FileStamp stampOf(const QString &path)
{
    struct stat st;
    // A missing path, or anything other than a regular file, gives the default stamp, and keep
    // refuses that stamp because its size is -1.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {qint64(st.st_size), nanoseconds(st.st_mtim), nanoseconds(st.st_ctim), qint64(st.st_ino)};
}

// One line per file: "<sha256> <size> <modified> <changed> <inode> <name>".
HashCache::HashCache(QString path) : m_path(std::move(path))
{
    if (m_path.isEmpty())
        return;
    const QList<QByteArray> lines = textfile::readBytes(m_path).value_or(QByteArray()).split('\n');
    if (lines.isEmpty() || lines.first() != Header)
        return;
    for (const QByteArray &line : lines.mid(1)) {
        QList<QByteArray> fields;
        qsizetype at = 0;
        // Splits off at most five space-separated fields and leaves at just past the fifth space,
        // so the rest of the line is the name even when the name contains spaces.
        for (qsizetype space = 0; fields.size() < 5 && (space = line.indexOf(' ', at)) >= 0; at = space + 1)
            fields << line.mid(at, space - at);
        // A line is skipped when it has fewer than five fields, a hash that is not 64 characters
        // long, or nothing after the fifth space. A number field that fails to parse becomes 0
        // through toLongLong.
        if (fields.size() < 5 || fields[0].size() != 64 || at >= line.size())
            continue;
        const FileStamp stamp{fields[1].toLongLong(), fields[2].toLongLong(), fields[3].toLongLong(),
                              fields[4].toLongLong()};
        m_read.insert(QString::fromUtf8(line.mid(at)), {stamp, fields[0]});
    }
}

QByteArray HashCache::find(const QString &name, const FileStamp &stamp) const
{
    const auto it = m_read.constFind(name);
    return it != m_read.cend() && it->stamp == stamp ? it->sha256 : QByteArray();
}

void HashCache::keep(const QString &name, const FileStamp &stamp, const QByteArray &sha256)
{
    // Milliseconds are scaled to nanoseconds to match the stamp. For example, a file modified one
    // second ago is newer than now minus SettleNs, so it is not kept.
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
    if (stamp.size < 0 || stamp.modified > now - SettleNs || stamp.changed > now - SettleNs)
        return;
    m_kept.insert(name, {stamp, sha256});
}

void HashCache::save() const
{
    // When the kept entries equal what was read, nothing is written, so an unchanged run does not
    // touch the disk.
    if (m_path.isEmpty() || m_kept == m_read)
        return;
    QByteArray out = QByteArray(Header) + '\n';
    for (auto it = m_kept.cbegin(); it != m_kept.cend(); ++it) {
        const FileStamp &s = it->stamp;
        out += it->sha256 + ' ' + QByteArray::number(s.size) + ' ' + QByteArray::number(s.modified) + ' '
               + QByteArray::number(s.changed) + ' ' + QByteArray::number(s.inode) + ' ' + it.key().toUtf8() + '\n';
    }
    textfile::makeFolder(QFileInfo(m_path).path());
    textfile::writeAtomic(m_path, out);
}
