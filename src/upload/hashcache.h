#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// What shows that a file changed without reading it: its size, modification and
// change times (nanoseconds) and inode. Any write or rename changes one of them.
struct FileStamp
{
    qint64 size = -1;  // -1: the file cannot be read
    qint64 modified = 0;
    qint64 changed = 0;
    qint64 inode = 0;
    bool operator==(const FileStamp &) const = default;
};
FileStamp stampOf(const QString &path);

// The SHA-256 of the web folder's files as last read, kept in a file below TLS, so
// that a publish with nothing changed reads no file of the site. Files stamped in
// the last seconds are not kept: a write in the same clock tick would go unseen.
class HashCache
{
public:
    explicit HashCache(QString path);  // an empty path keeps nothing

    // The hash of the file when its stamp is the one kept with it, else empty.
    QByteArray find(const QString &name, const FileStamp &stamp) const;
    // Keeps the hash for the next time; files not kept now are forgotten then.
    void keep(const QString &name, const FileStamp &stamp, const QByteArray &sha256);
    // Writes the file when what is kept differs from what was read.
    void save() const;

private:
    struct Entry
    {
        FileStamp stamp;
        QByteArray sha256;
        bool operator==(const Entry &) const = default;
    };
    QString m_path;
    QHash<QString, Entry> m_read;
    QHash<QString, Entry> m_kept;
};
