#pragma once

#include "upload/transferstatus.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// A file in the remote folder.
struct RemoteFile
{
    QString name;
    qint64 size = 0;
};

// Called while a file travels with the bytes sent so far; false asks to stop.
using TransferProgress = std::function<bool(qint64 sent)>;

// A local file to write under a name in the remote folder.
struct PutItem
{
    QString localPath;
    QString name;
};
// Called for an item of a batch when it starts (sent 0), while it travels (the bytes
// sent so far) and once it has fully arrived (done, sent unused); false asks to stop
// the whole batch.
using BatchProgress = std::function<bool(qsizetype item, qint64 sent, bool done)>;

// One place a site is published to: an FTP, FTPS or SFTP server or a local
// folder. All names are plain file names inside the target's remote folder.
class Target
{
public:
    virtual ~Target() = default;

    // Connects, logs in and makes sure the remote folder exists.
    virtual TransferStatus open() = 0;
    virtual void close() = 0;

    // The plain files of the remote folder with their sizes.
    virtual TransferStatus list(QList<RemoteFile> *files) = 0;
    // Writes a local file under `name`, replacing a file of that name.
    virtual TransferStatus put(const QString &localPath, const QString &name, const TransferProgress &progress) = 0;
    // Writes each item, several at once where the protocol allows; stops at the
    // first failure, after which the items reported done have arrived.
    virtual TransferStatus putAll(const QList<PutItem> &items, const BatchProgress &progress)
    {
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (!progress(i, 0, false))
                return TransferStatus::fail(Failure::Cancelled);
            const TransferStatus status =
                put(items[i].localPath, items[i].name, [&](qint64 sent) { return progress(i, sent, false); });
            if (!status.ok())
                return status;
            progress(i, 0, true);
        }
        return {};
    }
    virtual TransferStatus putBytes(const QByteArray &bytes, const QString &name) = 0;
    virtual TransferStatus get(const QString &name, QByteArray *bytes) = 0;
    // Renames; may fail when `to` exists (SFTP servers refuse that).
    virtual TransferStatus rename(const QString &from, const QString &to) = 0;
    // Renames each pair in order, in one request where the protocol allows; stops
    // at the first failure, after which some pairs may have been renamed.
    virtual TransferStatus renameAll(const QList<QPair<QString, QString>> &pairs)
    {
        for (const auto &[from, to] : pairs)
            if (const TransferStatus status = rename(from, to); !status.ok())
                return status;
        return {};
    }
    virtual TransferStatus remove(const QString &name) = 0;
};
