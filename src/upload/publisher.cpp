/*
 * Runs one publish against a Target and reports through a PublishObserver. run drives the
 * sequence: it hashes the web folder on another thread while connecting, takes the server lock,
 * lists the server and repairs leftovers, and reads the previous manifest. It then builds a plan,
 * uploads to temporary names, verifies sizes, renames into place in two groups, removes stale
 * files and writes the manifest last. withRetries wraps most server calls and reopens the
 * connection between tries. m_locked tells releaseLock whether to delete the lock, and
 * m_renameReplaces records for the rest of the run that renaming onto an existing file failed.
 */
#include "upload/publisher.h"

#include "app/textfile.h"
#include "upload/uploadtexts.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSysInfo>
#include <QThread>

#include <future>

#include <signal.h>
#include <unistd.h>

namespace {

// Up to three more tries after the first, so four attempts in all.
constexpr int Retries = 3;
// Two hours. A lock whose timestamp lies further than this from the local clock, in either
// direction, counts as stale.
constexpr qint64 LockLifetimeSeconds = 2 * 3600;

QString t(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// The lock names its holder: "velorin-lock <host> <process> <seconds since 1970>".
QByteArray lockText()
{
    return "velorin-lock " + QSysInfo::machineHostName().toUtf8() + ' ' + QByteArray::number(getpid()) + ' '
           + QByteArray::number(QDateTime::currentSecsSinceEpoch()) + '\n';
}

// A lock left by a publish that no longer runs: its process on this machine is
// gone, or it is older than any publish takes (its own clock, not the server's).
bool lockIsStale(const QByteArray &text)
{
    // Text that is not four fields with the expected tag is treated as stale, so a garbled lock
    // does not block publishing.
    const QList<QByteArray> fields = text.trimmed().split(' ');
    if (fields.size() != 4 || fields[0] != "velorin-lock")
        return true;
    const qint64 age = QDateTime::currentSecsSinceEpoch() - fields[3].toLongLong();
    if (age > LockLifetimeSeconds || age < -LockLifetimeSeconds)
        return true;
    // Only a lock from this host can be checked by process. A well-formed lock from another host
    // within its lifetime is respected.
    if (QString::fromUtf8(fields[1]) == QSysInfo::machineHostName()) {
        const pid_t pid = pid_t(fields[2].toLong());
        // A pid field that does not parse reads as 0 and counts as stale. kill with signal 0 sends
        // nothing, and only ESRCH means the process is gone; an EPERM failure leaves the lock
        // standing.
        return pid <= 0 || (kill(pid, 0) != 0 && errno == ESRCH);
    }
    return false;
}

}  // namespace

Publisher::Publisher(Target &target, PublishObserver &observer, PublishOptions options)
    : m_target(target), m_observer(observer), m_options(std::move(options))
{ }

// Runs the operation once. While the result is retryable and no cancel is requested, it waits,
// reopens the target and tries again. The pauses double, so the default 1000 ms gives waits of 1
// s, 2 s and 4 s. A failed reopen uses up an attempt, and its status is what the loop tests next.
template <typename Operation>
TransferStatus Publisher::withRetries(Operation operation)
{
    TransferStatus status = operation();
    int pause = m_options.retryPauseMs;
    for (int attempt = 1; attempt <= Retries && status.retryable() && !m_observer.cancelRequested(); ++attempt) {
        m_observer.note(t(uploadtexts::Retrying).arg(describeFailure(status)).arg(attempt).arg(pause / 1000.0));
        QThread::msleep(ulong(pause));
        pause *= 2;
        // A retryable failure may have dropped the session, so the connection is opened anew
        // before the operation is repeated.
        status = m_target.open();
        if (status.ok())
            status = operation();
    }
    return status;
}

TransferStatus Publisher::takeLock()
{
    QByteArray held;
    TransferStatus status = withRetries([&] { return m_target.get(servernames::Lock, &held); });
    // A lock held by a live publish is reported with the holder's text.
    if (status.ok() && !lockIsStale(held))
        return TransferStatus::fail(Failure::Locked, QString::fromUtf8(held.trimmed()));
    // Any other read failure stops the publish, rather than writing over a lock whose state is
    // unknown.
    if (!status.ok() && status.failure != Failure::NotFound && status.failure != Failure::PermissionDenied)
        return status;  // FTP servers answer a missing file with 550, read here as permission denied
    if (status.ok())
        m_observer.note(t(uploadtexts::StaleLock));
    // lockText is called inside the lambda, so each retry stamps the current time.
    status = withRetries([&] { return m_target.putBytes(lockText(), servernames::Lock); });
    // Set only on success, so releaseLock removes the lock only when this publish wrote it.
    m_locked = status.ok();
    return status;
}

void Publisher::releaseLock()
{
    // A failed removal is ignored. Such a lock is later judged stale by its age or by its process.
    if (m_locked)
        m_target.remove(servernames::Lock);
    m_locked = false;
}

// Repairs what an interrupted publish left, working from the listing it is given and refreshing
// that listing afterwards. names holds the listing as it was before any change, so a moved-aside
// file is restored only when its original name was absent at the start.
TransferStatus Publisher::cleanLeftovers(QList<RemoteFile> *server)
{
    QSet<QString> names;
    for (const RemoteFile &f : *server)
        names.insert(f.name);
    bool changed = false;
    for (const RemoteFile &f : *server) {
        TransferStatus status;
        if (f.name.startsWith(servernames::NewPrefix)) {
            status = m_target.remove(f.name);
        } else if (f.name.startsWith(servernames::OldPrefix)) {
            // Moved aside by a switch-over that did not finish: put it back where the
            // new file never arrived, otherwise it is no longer needed.
            const QString original = f.name.mid(servernames::OldPrefix.size());
            // For example, ".htvelorin.old.index.html" with no "index.html" in the listing is
            // renamed back to index.html; if "index.html" is listed, the aside copy is deleted.
            status = names.contains(original) ? m_target.remove(f.name) : m_target.rename(f.name, original);
        } else {
            continue;
        }
        // The first failure stops the repair, and any leftovers not yet reached stay for the next
        // publish.
        if (!status.ok())
            return status;
        m_observer.note(t(uploadtexts::LeftoverCleaned).arg(f.name));
        changed = true;
    }
    // The listing is read again only when something changed, so the later steps see the repaired
    // state.
    return changed ? withRetries([&] { return m_target.list(server); }) : TransferStatus{};
}

// Sends every planned file to its temporary name through putAll, and withRetries resends only
// files that have not arrived. sent gains each temporary name at its first callback, so run can
// delete partial uploads after a failure. bytesDone is the size of the arrived files plus the
// latest count of each file still travelling. For example, two 100-byte files with one done and 40
// bytes of the other give 140.
TransferStatus Publisher::uploadAll(const PublishPlan &plan, QStringList *sent)
{
    PublishProgress progress;
    progress.filesTotal = int(plan.upload.size());
    for (const SiteFile &f : plan.upload)
        progress.bytesTotal += f.size;
    m_observer.progress(progress);
    // Bytes on the way for each file not yet arrived; a retry sends those files again.
    QHash<qsizetype, qint64> travelling;
    QList<bool> arrived(plan.upload.size(), false), started(plan.upload.size(), false);
    auto inFlight = [&] {
        qint64 bytes = 0;
        for (const qint64 b : std::as_const(travelling))
            bytes += b;
        return bytes;
    };
    qint64 arrivedBytes = 0;
    const TransferStatus status = withRetries([&] {
        QList<PutItem> items;
        QList<qsizetype> fileOf;
        for (qsizetype i = 0; i < plan.upload.size(); ++i)
            if (!arrived[i]) {
                items.append({plan.upload[i].localPath, servernames::NewPrefix + plan.upload[i].serverName});
                fileOf.append(i);
            }
        // Cleared on each attempt because a resent file starts again from zero bytes.
        travelling.clear();
        return m_target.putAll(items, [&](qsizetype item, qint64 bytes, bool done) {
            // item indexes this attempt's items list, and fileOf maps it back to the plan's index.
            const qsizetype i = fileOf[item];
            const SiteFile &file = plan.upload[i];
            if (!started[i]) {
                started[i] = true;
                *sent << items[item].name;  // may lie on the server, maybe in part, from now on
            }
            if (done) {
                arrived[i] = true;
                travelling.remove(i);
                arrivedBytes += file.size;
                ++progress.filesDone;
            } else {
                travelling[i] = bytes;
            }
            progress.bytesDone = arrivedBytes + inFlight();
            m_observer.progress(progress);
            return !m_observer.cancelRequested();
        });
    });
    // Only a file that has not arrived and no longer exists locally is named. If no such file is
    // found, the status is returned unchanged.
    if (status.failure == Failure::LocalFileVanished) {
        // Name the file that went missing rather than the library's words.
        for (qsizetype i = 0; i < plan.upload.size(); ++i)
            if (!arrived[i] && !QFile::exists(plan.upload[i].localPath))
                return TransferStatus::fail(Failure::LocalFileVanished, plan.upload[i].localPath);
    }
    return status;
}

// Confirms that every temporary copy is on the server with exactly the local size before anything
// is renamed. A missing copy reads as size -1 and fails the check.
TransferStatus Publisher::checkSizes(const PublishPlan &plan)
{
    QList<RemoteFile> server;
    const TransferStatus status = withRetries([&] { return m_target.list(&server); });
    if (!status.ok())
        return status;
    QHash<QString, qint64> sizes;
    for (const RemoteFile &f : server)
        sizes.insert(f.name, f.size);
    for (const SiteFile &file : plan.upload) {
        const QString temporary = servernames::NewPrefix + file.serverName;
        if (sizes.value(temporary, -1) != file.size)
            return TransferStatus::fail(Failure::Network, t(uploadtexts::SizeDiffers).arg(file.serverName));
    }
    return {};
}

// Moves a temporary file onto its final name. When the name is new, or renames have so far
// replaced files, a single rename is tried. If that rename fails on an existing name,
// m_renameReplaces is cleared for the rest of the run. Otherwise the old file is moved aside, the
// new one is renamed in, and the aside copy is deleted. A failed delete still returns success and
// leaves an old-prefixed file, which cleanLeftovers removes on the next publish.
TransferStatus Publisher::switchOver(const QString &temporary, const QString &name, bool existed)
{
    if (!existed || m_renameReplaces) {
        const TransferStatus status = withRetries([&] { return m_target.rename(temporary, name); });
        // A failed rename onto a new name is returned as it is, since there is nothing to move
        // aside.
        if (status.ok() || !existed)
            return status;
        m_renameReplaces = false;
    }
    // The server refuses to rename onto an existing file: move the old one aside first.
    const QString aside = servernames::OldPrefix + name;
    TransferStatus status = withRetries([&] { return m_target.rename(name, aside); });
    if (status.ok())
        status = withRetries([&] { return m_target.rename(temporary, name); });
    if (status.ok())
        withRetries([&] { return m_target.remove(aside); });
    return status;
}

// Tries one batch renameAll first. On failure it lists the server again and finishes each pair
// whose temporary is still present, since a temporary that is gone was already renamed. A name
// counts as existing if it was in the start listing or is present now.
TransferStatus Publisher::switchGroup(const QList<SiteFile> &files, const QSet<QString> &existing)
{
    QList<QPair<QString, QString>> pairs;
    for (const SiteFile &file : files)
        pairs.append({servernames::NewPrefix + file.serverName, file.serverName});
    // Only whether the batch succeeded is used. Its failure detail is dropped, and the
    // file-by-file path reports its own status.
    if (m_renameReplaces && m_target.renameAll(pairs).ok())
        return {};
    // Some renames may have gone through: finish the rest file by file.
    QList<RemoteFile> server;
    TransferStatus status = withRetries([&] { return m_target.list(&server); });
    QSet<QString> present;
    for (const RemoteFile &f : server)
        present.insert(f.name);
    for (const auto &[temporary, name] : pairs) {
        // If the listing failed, its status is returned and no rename is tried.
        if (!status.ok())
            break;
        if (present.contains(temporary))
            status = switchOver(temporary, name, existing.contains(name) || present.contains(name));
    }
    return status;
}

void Publisher::dropTemporaries(const QStringList &temporaries)
{
    for (const QString &name : temporaries)
        m_target.remove(name);
}

// Once the connection is open, every exit goes through finish, which releases the lock and closes
// the target. The early return before that point has nothing to release.
PublishResult Publisher::run()
{
    PublishResult result;
    if (!QFileInfo(m_options.webFolder).isDir()) {
        result.status = TransferStatus::fail(Failure::SiteMissing, m_options.webFolder);
        return result;
    }
    // The site's files are read and hashed while the server is asked what it holds.
    QList<SiteFile> site;
    // The reader thread fills site while the server is being queried. If run returns before get,
    // the future's destructor still waits for the reader, so site outlives it.
    auto reading =
        std::async(std::launch::async, [&] { return readSiteFiles(m_options.webFolder, &site, m_options.hashCache); });

    m_observer.note(t(uploadtexts::Connecting));
    result.status = withRetries([&] { return m_target.open(); });
    if (!result.status.ok())
        return result;
    auto finish = [&](TransferStatus status) {
        result.status = status;
        releaseLock();
        m_target.close();
        return result;
    };

    // A dry run takes no lock and also skips the leftover repair below, so it changes nothing on
    // the server.
    if (!m_options.dryRun && !(result.status = takeLock()).ok())
        return finish(result.status);
    QList<RemoteFile> server;
    TransferStatus status = withRetries([&] { return m_target.list(&server); });
    if (status.ok() && !m_options.dryRun)
        status = cleanLeftovers(&server);
    Manifest previous;
    if (status.ok()) {
        QByteArray bytes;
        const bool hasManifest = std::any_of(server.cbegin(), server.cend(),
                                             [](const RemoteFile &f) { return f.name == servernames::Manifest; });
        if (hasManifest)
            status = withRetries([&] { return m_target.get(servernames::Manifest, &bytes); });
        // A manifest that does not parse is treated as empty. Nothing is then removed, and any
        // file on the server that an upload would replace is offered to allowOverwrite.
        if (status.ok() && hasManifest)
            previous = Manifest::fromBytes(bytes).value_or(Manifest{});
    }
    // get is called even after an earlier failure so the reader thread is joined here. A server
    // failure takes precedence over a read failure.
    if (const TransferStatus read = reading.get(); status.ok())
        status = read;
    if (!status.ok())
        return finish(status);

    const PublishPlan plan = makePlan(site, previous, server);
    for (const SiteFile &f : plan.skip)
        m_observer.fileDone(FileAction::Skipped, f.serverName);
    result.skipped = int(plan.skip.size());
    // Replacing files this program did not put up needs the observer's consent. Declining ends the
    // run before anything is sent.
    if (!plan.overwrite.isEmpty() && !m_observer.allowOverwrite(plan.overwrite))
        return finish(TransferStatus::fail(Failure::Declined));
    if (m_options.dryRun) {
        for (const SiteFile &f : plan.upload)
            m_observer.fileDone(FileAction::Uploaded, f.serverName);
        for (const QString &name : plan.remove)
            m_observer.fileDone(FileAction::Removed, name);
        result.uploaded = int(plan.upload.size());
        result.removed = int(plan.remove.size());
        // In a dry run, siteWhole says whether the server already matches the folder.
        result.siteWhole = plan.changesNothing();
        return finish({});
    }

    QStringList sent;
    status = uploadAll(plan, &sent);
    // Sizes are checked only when something was sent, so an empty plan skips the extra listing.
    if (status.ok() && !plan.upload.isEmpty())
        status = checkSizes(plan);
    if (!status.ok()) {
        // Temporaries are deleted best-effort. The live site is untouched because nothing has been
        // renamed yet.
        dropTemporaries(sent);
        return finish(status);
    }

    // The switch-over: from here on the publish completes rather than stops halfway.
    QSet<QString> existing;
    for (const RemoteFile &f : server)
        existing.insert(f.name);
    // upload is sorted with pages last, so firstPage splits it into non-page files and pages. With
    // no pages, firstPage equals the size and the second group is empty.
    const qsizetype firstPage = std::find_if(plan.upload.cbegin(), plan.upload.cend(),
                                             [](const SiteFile &f) { return f.role == FileRole::Page; })
                                - plan.upload.cbegin();
    // Non-page files switch first, so that by the time pages switch, the files they may refer to
    // are already in place.
    for (const QList<SiteFile> &group : {plan.upload.mid(0, firstPage), plan.upload.mid(firstPage)}) {
        if (group.isEmpty())
            continue;
        if (!(status = switchGroup(group, existing)).ok())
            return finish(status);
        for (const SiteFile &file : group)
            m_observer.fileDone(FileAction::Uploaded, file.serverName);
        result.uploaded += int(group.size());
    }
    Manifest next = plan.next;
    for (const QString &name : plan.remove) {
        const TransferStatus removed = withRetries([&] { return m_target.remove(name); });
        // NotFound means the file is already gone, which counts as removed.
        if (removed.ok() || removed.failure == Failure::NotFound) {
            m_observer.fileDone(FileAction::Removed, name);
            ++result.removed;
        } else {
            // Still ours: the next publish tries again.
            next.files.insert(name, previous.files.value(name));
            m_observer.note(t(uploadtexts::NotRemoved).arg(name, describeFailure(removed)));
        }
    }
    const QByteArray manifest = next.toBytes();
    const QString temporary = servernames::NewPrefix + servernames::Manifest;
    // existing is the listing after the leftover repair. The manifest is rewritten when its
    // entries changed or when the server does not yet have one.
    const bool manifestChanged = next.files != previous.files || !existing.contains(servernames::Manifest);
    if (manifestChanged)
        status = withRetries([&] { return m_target.putBytes(manifest, temporary); });
    // Like the site files, the manifest goes up under a temporary name and is renamed in, so a
    // failed upload leaves the old manifest in place.
    if (status.ok() && manifestChanged)
        status = switchOver(temporary, servernames::Manifest, existing.contains(servernames::Manifest));
    if (!status.ok())
        return finish(status);
    // Written (and synced to disk) only when it changed.
    if (!m_options.localManifest.isEmpty() && textfile::readBytes(m_options.localManifest) != manifest)
        textfile::writeAtomic(m_options.localManifest, manifest);
    result.siteWhole = true;
    return finish({});
}
