#pragma once

#include "upload/publishplan.h"
#include "upload/target.h"
#include "upload/trust.h"

#include <QMetaType>
#include <QSet>
#include <QString>

struct PublishProgress
{
    int filesDone = 0;
    int filesTotal = 0;
    qint64 bytesDone = 0;
    qint64 bytesTotal = 0;
};

enum class FileAction { Uploaded, Skipped, Removed };

// The window or the command line: told what happens, asked what to do.
class PublishObserver : public TrustQuestions
{
public:
    virtual void fileDone(FileAction action, const QString &serverName) = 0;
    virtual void note(const QString &line) = 0;  // a line for the log
    virtual void progress(const PublishProgress &progress) = 0;
    // Files on the server this program did not put there and that the publish would replace.
    virtual bool allowOverwrite(const QStringList &names) = 0;
    virtual bool cancelRequested() = 0;
};

struct PublishResult
{
    TransferStatus status;
    int uploaded = 0;
    int skipped = 0;
    int removed = 0;
    // The server holds the whole site as it is in the web folder.
    bool siteWhole = false;
};

struct PublishOptions
{
    QString webFolder;
    QString localManifest;  // the local copy of the server's manifest
    bool dryRun = false;
    int retryPauseMs = 1000;  // first pause before another try; doubles each time
    QString hashCache;        // the site files' hashes as last read (see hashcache.h)
};

// One publish: lock the server, clean up what an interrupted publish left, upload
// new and changed files under temporary names, switch them over by renaming
// (pictures and scripts, then pages, the manifest last), remove files this program
// put up earlier that are gone, unlock. Until the switch-over the site on the
// server stays as it was, whatever fails or is cancelled.
class Publisher
{
public:
    Publisher(Target &target, PublishObserver &observer, PublishOptions options);

    PublishResult run();

private:
    template <typename Operation>
    TransferStatus withRetries(Operation operation);
    TransferStatus takeLock();
    void releaseLock();
    TransferStatus cleanLeftovers(QList<RemoteFile> *server);
    TransferStatus uploadAll(const PublishPlan &plan, QStringList *sent);
    TransferStatus checkSizes(const PublishPlan &plan);
    TransferStatus switchOver(const QString &temporary, const QString &name, bool existed);
    TransferStatus switchGroup(const QList<SiteFile> &files, const QSet<QString> &existing);
    void dropTemporaries(const QStringList &temporaries);

    Target &m_target;
    PublishObserver &m_observer;
    PublishOptions m_options;
    bool m_renameReplaces = true;  // cleared once the server refuses to rename onto a file
    bool m_locked = false;
};

Q_DECLARE_METATYPE(FileAction)
Q_DECLARE_METATYPE(PublishProgress)
Q_DECLARE_METATYPE(PublishResult)
