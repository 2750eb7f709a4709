#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

// The record of every file this program put on a server: server name, size and
// SHA-256. It is kept on the server as ".htvelorin" (web servers never serve
// ".ht" files) and a copy locally. Only files named in it are ever replaced
// or removed without asking.
struct ManifestEntry
{
    qint64 size = 0;
    QByteArray sha256;  // lower-case hex
    bool operator==(const ManifestEntry &) const = default;
};

struct Manifest
{
    QMap<QString, ManifestEntry> files;

    QByteArray toBytes() const;
    // Nothing when the text is not a manifest of this program.
    static std::optional<Manifest> fromBytes(const QByteArray &bytes);
};

// Names this program uses on the server for its own bookkeeping; all begin
// with ".htvelorin", so the web server serves none of them.
namespace servernames {
inline const QString Manifest = QStringLiteral(".htvelorin");
inline const QString Lock = QStringLiteral(".htvelorin.lock");
inline const QString NewPrefix = QStringLiteral(".htvelorin.new.");  // a file on its way up
inline const QString OldPrefix = QStringLiteral(".htvelorin.old.");  // a file moved aside during the switch
inline bool isOwn(const QString &name)
{
    return name.startsWith(Manifest);
}
}  // namespace servernames
