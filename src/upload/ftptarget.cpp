/*
 * Drives FTP and FTPS through libcurl's multi interface. open builds the multi handle and a fixed
 * set of easy Handles, logs in by creating the remote folder and, on an untrusted certificate,
 * probes the server and asks the user whether to pin its key. Each operation becomes one or more
 * jobs for runJobs: its start callback configures a Handle through prepare, and its loop drives
 * the handles until every job ends or one fails. A Handle owns its job's quote list, upload device
 * and progress callback until endJob releases them, and failureOf and statusOf turn curl results
 * into Failure kinds.
 */
#include "upload/ftptarget.h"

#include "upload/certificate.h"
#include "upload/trust.h"

#include <QFile>
#include <QBuffer>
#include <QUrl>

#include <curl/curl.h>

namespace {

struct CurlGlobal
{
    // Runs once per process, through the function-local static in the constructor, before any curl
    // handle is made.
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// The longest wait for network events before curl is asked again. curl's own wait
// can last a whole second in a state where it has no socket to wait on (seen with
// 7.88 after an EPSV reply), which would stall a publish now and then.
constexpr int PollMs = 5;

size_t appendTo(char *data, size_t size, size_t count, void *target)
{
    // Write callback for listings and downloads: it appends each chunk and returns the full size,
    // since curl treats any other count as an error.
    static_cast<QByteArray *>(target)->append(data, qsizetype(size * count));
    return size * count;
}

// For codes where the server refused a command, the FTP reply decides, e.g. CURLE_UPLOAD_FAILED
// with reply 552 becomes DiskFull.
Failure failureOf(CURLcode code, long response)
{
    switch (code) {
    case CURLE_OK: return Failure::None;
    case CURLE_LOGIN_DENIED: return Failure::LoginRefused;
    case CURLE_COULDNT_RESOLVE_HOST: return Failure::HostNotFound;
    case CURLE_COULDNT_CONNECT: return Failure::ConnectionRefused;
    case CURLE_OPERATION_TIMEDOUT: return Failure::Timeout;
    case CURLE_PEER_FAILED_VERIFICATION: return Failure::CertificateUntrusted;
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH: return Failure::CertificateChanged;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_SHUTDOWN_FAILED: return Failure::Tls;
    case CURLE_ABORTED_BY_CALLBACK: return Failure::Cancelled;
    case CURLE_REMOTE_FILE_NOT_FOUND: return Failure::NotFound;
    case CURLE_REMOTE_DISK_FULL: return Failure::DiskFull;
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_UPLOAD_FAILED:
    case CURLE_QUOTE_ERROR:
    case CURLE_FTP_COULDNT_RETR_FILE:
        // The server's reply tells what went wrong.
        if (response == 452 || response == 552)
            return Failure::DiskFull;
        if (response == 530)
            return Failure::LoginRefused;
        // A 550 on a retrieval means the file is absent; on other commands a 550 is treated as
        // refused permission.
        if (response == 550 && code == CURLE_FTP_COULDNT_RETR_FILE)
            return Failure::NotFound;
        if (response == 550 || response == 553 || response == 532)
            return Failure::PermissionDenied;
        return Failure::Other;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_PORT_FAILED:
    case CURLE_WEIRD_SERVER_REPLY: return Failure::Network;
    default: return Failure::Other;
    }
}

QString joinedPath(const QString &folder, const QString &name)
{
    // Avoids a doubled slash: ("/", "a") gives "/a", ("", "a") gives "a", ("site", "a") gives
    // "site/a".
    if (folder.isEmpty() || folder == u"/")
        return folder + name;
    return folder + '/' + name;
}

}  // namespace

// One easy handle and what its current job keeps alive until it ends.
struct FtpTarget::Handle
{
    CURL *curl = curl_easy_init();
    // curl writes its message here on failure; runJobs clears the first byte before each job so a
    // stale message is not reported.
    char error[CURL_ERROR_SIZE] = {};
    curl_slist *quote = nullptr;
    // curl reads from this through readFrom; the handle owns it until endJob.
    std::unique_ptr<QIODevice> device;  // the file or bytes being sent
    // Set by readFrom so that statusOf reports LocalFileVanished instead of curl's abort code.
    bool localReadFailed = false;
    std::function<bool(qint64)> progress;

    ~Handle()
    {
        endJob();
        curl_easy_cleanup(curl);
    }
    // Called before each new setup and whenever a job ends, is abandoned or fails to start.
    void endJob()
    {
        curl_slist_free_all(quote);
        quote = nullptr;
        device.reset();
        progress = nullptr;
    }
};

namespace {

// Read callback for uploads: 0 at the device's end finishes the upload, and a read error aborts
// the transfer.
size_t readFrom(char *buffer, size_t size, size_t count, void *source)
{
    auto *handle = static_cast<FtpTarget::Handle *>(source);
    const qint64 n = handle->device->read(buffer, qint64(size * count));
    if (n < 0) {
        handle->localReadFailed = true;
        return CURL_READFUNC_ABORT;
    }
    return size_t(n);
}

// The last argument is bytes uploaded so far; returning 1 makes curl abort with
// CURLE_ABORTED_BY_CALLBACK, which maps to Cancelled.
int uploadProgress(void *source, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent)
{
    auto *handle = static_cast<FtpTarget::Handle *>(source);
    return handle->progress(qint64(sent)) ? 0 : 1;
}

}  // namespace

FtpTarget::FtpTarget(Connection connection, TrustQuestions *questions)
    : m_connection(std::move(connection)), m_questions(questions)
{
    static CurlGlobal global;
    // Trailing slashes go but a lone "/" stays, e.g. "/www//" becomes "/www".
    while (m_connection.remote.size() > 1 && m_connection.remote.endsWith(u'/'))
        m_connection.remote.chop(1);
}

FtpTarget::~FtpTarget()
{
    close();
}

QString FtpTarget::path(const QString &name) const
{
    return joinedPath(m_connection.remote, name);
}

QByteArray FtpTarget::serverUrl() const
{
    // Implicit TLS needs the ftps scheme; explicit FTPS stays on ftp and is upgraded through
    // CURLOPT_USE_SSL in prepare.
    const char *scheme = m_connection.implicitTls() ? "ftps" : "ftp";
    return QByteArray(scheme) + "://" + QUrl::toAce(m_connection.host) + ':'
           + QByteArray::number(m_connection.effectivePort()) + '/';
}

QByteArray FtpTarget::url(const QString &name) const
{
    QByteArray u = serverUrl();
    // "%2F" makes a path absolute rather than relative to the login folder.
    QString p = path(name);
    if (p.startsWith(u'/'))
        u += "%2F";
    const QStringList parts = p.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i)
        u += (i ? "/" : "") + QUrl::toPercentEncoding(parts[i]);
    // A folder URL ends in "/" so that curl treats it as a directory to list.
    if (name.isEmpty() && !parts.isEmpty())
        u += '/';
    return u;
}

void FtpTarget::prepare(Handle &handle, const QByteArray &address, bool probe)
{
    CURL *curl = handle.curl;
    // The previous job's state is released, and curl_easy_reset clears every option but keeps live
    // connections, so each job starts from the same settings on a reused control connection.
    handle.endJob();
    handle.localReadFailed = false;
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, handle.error);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // NOCWD sends the whole path in one command instead of changing folder step by step.
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_FTP_RESPONSE_TIMEOUT, 60L);
    // A transfer below 1 byte per second for 60 seconds is aborted as a timeout.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
    // The probe only fetches the certificate: it must not send the real login.
    const QByteArray user = probe ? QByteArray("anonymous") : m_connection.user.toUtf8();
    const QByteArray password = probe ? QByteArray() : m_connection.password.toUtf8();
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    if (m_connection.protocol != Protocol::Ftps)
        return;
    // Explicit FTPS requires TLS on both control and data connections and fails rather than
    // falling back to plain FTP.
    if (!m_connection.implicitTls())
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (probe) {
        // Verification is off so the handshake completes even with an untrusted certificate;
        // CERTINFO keeps the chain for askAboutCertificate.
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(curl, CURLOPT_CERTINFO, 1L);
    } else if (!m_connection.certificatePin.isEmpty()) {
        // The user trusted this very key for this site: the pin replaces the authority check.
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(curl, CURLOPT_PINNEDPUBLICKEY, m_connection.certificatePin.toLatin1().constData());
    }
}

TransferStatus FtpTarget::statusOf(Handle &handle, int result) const
{
    const auto code = CURLcode(result);
    if (code == CURLE_OK)
        return {};
    long response = 0;
    curl_easy_getinfo(handle.curl, CURLINFO_RESPONSE_CODE, &response);
    Failure failure = failureOf(code, response);
    // A local read failure surfaces as a callback abort, so the flag overrides curl's mapping.
    if (handle.localReadFailed)
        failure = Failure::LocalFileVanished;
    QString detail = QString::fromUtf8(handle.error[0] ? handle.error : curl_easy_strerror(code));
    // e.g. "Access denied (550)".
    if (response)
        detail += QStringLiteral(" (%1)").arg(response);
    return TransferStatus::fail(failure, detail);
}

bool FtpTarget::refusedExtraConnection(Handle &handle, const TransferStatus &status) const
{
    long connects = 0;
    curl_easy_getinfo(handle.curl, CURLINFO_NUM_CONNECTS, &connects);
    // Servers answer 421, which curl reports as a timeout, or refuse the login or the connection.
    const bool connectionTrouble = status.failure == Failure::Timeout || status.failure == Failure::LoginRefused
                                   || status.failure == Failure::Network || status.failure == Failure::ConnectionRefused
                                   || status.failure == Failure::Other;
    // It counts as a refusal only when this job opened a new connection, more than one connection
    // is in use, and an earlier job already succeeded; a wrong password or a bad host still fails
    // outright.
    return connects > 0 && connectionTrouble && m_parallel > 1 && m_connected;
}

TransferStatus FtpTarget::runJobs(qsizetype count, const std::function<TransferStatus(Handle &, qsizetype)> &start,
                                  const std::function<void(qsizetype, const TransferStatus &)> &finished)
{
    if (!m_multi)
        return TransferStatus::fail(Failure::Other, QStringLiteral("not connected"));
    // Indexed by handle and sized for all handles, even when m_parallel is lower.
    std::array<qsizetype, Connections> jobOf{};
    std::array<bool, Connections> busy{};
    qsizetype next = 0;
    QList<qsizetype> again;  // jobs whose extra connection the server refused
    int active = 0;
    TransferStatus failure;
    auto hasJob = [&] { return !again.isEmpty() || next < count; };
    auto launch = [&](int h) {
        Handle &handle = *m_handles[size_t(h)];
        // Jobs put back after a refused connection run before new ones.
        const qsizetype job = again.isEmpty() ? next++ : again.takeFirst();
        handle.error[0] = 0;
        // A job that fails to start ends the batch: the handle is released and never added, and
        // only the first failure is kept.
        if (const TransferStatus ready = start(handle, job); !ready.ok()) {
            handle.endJob();
            if (failure.ok())
                failure = ready;
            return;
        }
        jobOf[size_t(h)] = job;
        busy[size_t(h)] = true;
        curl_multi_add_handle(m_multi, handle.curl);
        ++active;
    };
    for (int h = 0; h < m_parallel && hasJob() && failure.ok(); ++h)
        launch(h);
    while (active > 0) {
        int running = 0;
        curl_multi_perform(m_multi, &running);
        int queued = 0;
        while (CURLMsg *message = curl_multi_info_read(m_multi, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            int h = 0;
            // Finds the finished Handle by its curl pointer; every added easy handle comes from
            // m_handles.
            while (m_handles[size_t(h)]->curl != message->easy_handle)
                ++h;
            Handle &handle = *m_handles[size_t(h)];
            const TransferStatus status = statusOf(handle, message->data.result);
            curl_multi_remove_handle(m_multi, handle.curl);
            busy[size_t(h)] = false;
            --active;
            if (!status.ok() && refusedExtraConnection(handle, status)) {
                // Many hosts allow only a few connections at once: go on with fewer.
                --m_parallel;
                again << jobOf[size_t(h)];
                handle.endJob();
                continue;
            }
            m_connected = m_connected || status.ok();
            if (finished)
                finished(jobOf[size_t(h)], status);
            handle.endJob();
            if (!status.ok() && failure.ok())
                failure = status;
            // The freed handle takes the next job only while its index is below m_parallel, so
            // after a refusal the higher handles stay idle.
            if (failure.ok() && hasJob() && h < m_parallel)
                launch(h);
        }
        // If every running job was put back, handle 0 restarts the queue so the loop does not end
        // with jobs left.
        if (failure.ok() && active == 0 && hasJob())
            launch(0);
        if (!failure.ok()) {
            // Abandon the jobs still running: their connections are closed.
            for (int h = 0; h < Connections; ++h)
                if (busy[size_t(h)]) {
                    curl_multi_remove_handle(m_multi, m_handles[size_t(h)]->curl);
                    m_handles[size_t(h)]->endJob();
                    busy[size_t(h)] = false;
                }
            return failure;
        }
        if (active > 0)
            curl_multi_poll(m_multi, nullptr, 0, PollMs, nullptr);
    }
    return failure;
}

TransferStatus FtpTarget::perform(const std::function<void(Handle &)> &setUp)
{
    // A single job whose setup cannot fail.
    return runJobs(1, [&](Handle &handle, qsizetype) {
        setUp(handle);
        return TransferStatus{};
    });
}

TransferStatus FtpTarget::open()
{
    close();
    m_multi = curl_multi_init();
    for (auto &handle : m_handles)
        handle = std::make_unique<Handle>();
    if (!m_multi || !m_handles[0]->curl || !m_handles[Connections - 1]->curl) {
        close();
        return TransferStatus::fail(Failure::Other, QStringLiteral("curl init"));
    }
    // Caps connections to the host at the number of handles and keeps one extra in the cache.
    curl_multi_setopt(m_multi, CURLMOPT_MAX_HOST_CONNECTIONS, long(Connections));
    curl_multi_setopt(m_multi, CURLMOPT_MAXCONNECTS, long(Connections + 1));
    // Log in, then create the remote folder step by step (existing steps fail harmlessly).
    QStringList makeFolders;
    // Example: remote "/a/b" yields "*MKD /a" and "*MKD /a/b"; the "*" lets a command fail without
    // failing the job. The commands run after login, so this job is also the login check.
    QString made = m_connection.remote.startsWith(u'/') ? QStringLiteral("/") : QString();
    for (const QString &part : m_connection.remote.split(u'/', Qt::SkipEmptyParts)) {
        made = joinedPath(made, part);
        makeFolders << QStringLiteral("*MKD ") + made;
    }
    TransferStatus status = commands(makeFolders);
    if (status.failure == Failure::CertificateUntrusted)
        status = askAboutCertificate(status);
    return status;
}

TransferStatus FtpTarget::askAboutCertificate(const TransferStatus &failure)
{
    Handle &handle = *m_handles[0];
    prepare(handle, serverUrl(), true);
    curl_easy_setopt(handle.curl, CURLOPT_NOBODY, 1L);
    // The result is ignored; only the certificate gathered during the handshake is read.
    curl_easy_perform(handle.curl);  // the handshake alone yields the certificate
    curl_certinfo *certificates = nullptr;
    curl_easy_getinfo(handle.curl, CURLINFO_CERTINFO, &certificates);
    QByteArray pem;
    if (certificates && certificates->num_of_certs > 0)
        for (curl_slist *field = certificates->certinfo[0]; field; field = field->next)
            if (qstrncmp(field->data, "Cert:", 5) == 0)
                pem = QByteArray(field->data + 5);
    CertificateInfo info = describeCertificate(pem);
    info.problem = failure.detail;
    // Without a pin, a question object or the user's consent, the original failure stands.
    if (info.pin.isEmpty() || !m_questions || !m_questions->trustCertificate(info))
        return failure;
    // The pin lives only in this target's copy of the connection, and open runs again, now
    // checking by pin.
    m_connection.certificatePin = info.pin;
    return open();
}

void FtpTarget::close()
{
    for (auto &handle : m_handles) {
        // Each easy handle is detached from the multi handle before its destructor cleans it up.
        if (handle && m_multi)
            curl_multi_remove_handle(m_multi, handle->curl);
        handle.reset();
    }
    if (m_multi)
        curl_multi_cleanup(m_multi);
    m_multi = nullptr;
}

void FtpTarget::setCommands(Handle &handle, const QStringList &list)
{
    prepare(handle, serverUrl());
    for (const QString &c : list)
        handle.quote = curl_slist_append(handle.quote, c.toUtf8().constData());
    // NOBODY makes the job only log in and run the quoted commands, transferring no file.
    curl_easy_setopt(handle.curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(handle.curl, CURLOPT_QUOTE, handle.quote);
}

TransferStatus FtpTarget::commands(const QStringList &list)
{
    return perform([&](Handle &handle) { setCommands(handle, list); });
}

TransferStatus FtpTarget::listWith(const char *command, QList<RemoteFile> *files)
{
    QByteArray listing;
    const bool mlsd = qstrcmp(command, "MLSD") == 0;
    const TransferStatus status = perform([&](Handle &handle) {
        prepare(handle, url());
        if (mlsd) {
            // Only the facts that are read: servers that stat less answer a long folder sooner.
            handle.quote = curl_slist_append(nullptr, "*OPTS MLST type;size;");
            curl_easy_setopt(handle.curl, CURLOPT_QUOTE, handle.quote);
        }
        curl_easy_setopt(handle.curl, CURLOPT_CUSTOMREQUEST, command);
        curl_easy_setopt(handle.curl, CURLOPT_WRITEFUNCTION, appendTo);
        curl_easy_setopt(handle.curl, CURLOPT_WRITEDATA, &listing);
    });
    if (status.ok())
        *files = mlsd ? parseMlsd(listing) : parseUnixList(listing);
    return status;
}

TransferStatus FtpTarget::list(QList<RemoteFile> *files)
{
    // The reply code is read from handle 0, which carried the single listing job.
    const TransferStatus status = listWith("MLSD", files);
    long response = 0;
    if (m_handles[0])
        curl_easy_getinfo(m_handles[0]->curl, CURLINFO_RESPONSE_CODE, &response);
    // Servers without MLSD answer 500 or 502; fall back to the classic listing.
    if (!status.ok() && (response == 500 || response == 502 || response == 504))
        return listWith("LIST", files);
    return status;
}

void FtpTarget::setUpload(Handle &handle, const QString &name, QIODevice *device)
{
    prepare(handle, url(name));
    handle.device.reset(device);
    curl_easy_setopt(handle.curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle.curl, CURLOPT_READFUNCTION, readFrom);
    curl_easy_setopt(handle.curl, CURLOPT_READDATA, &handle);
    // The size is given up front so curl knows the upload's length.
    curl_easy_setopt(handle.curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(device->size()));
}

TransferStatus FtpTarget::put(const QString &localPath, const QString &name, const TransferProgress &progress)
{
    // The batch callback reduces to the single progress; the final done call always succeeds.
    return putAll({{localPath, name}},
                  [&](qsizetype, qint64 sent, bool done) { return done || !progress || progress(sent); });
}

TransferStatus FtpTarget::putAll(const QList<PutItem> &items, const BatchProgress &progress)
{
    return runJobs(
        items.size(),
        [&](Handle &handle, qsizetype i) {
            // Files are opened as their jobs start, not all up front.
            auto file = std::make_unique<QFile>(items[i].localPath);
            if (!file->open(QIODevice::ReadOnly))
                return TransferStatus::fail(Failure::LocalFileVanished, items[i].localPath);
            // The 0-byte call announces the file and lets the caller cancel before any transfer.
            if (!progress(i, 0, false))
                return TransferStatus::fail(Failure::Cancelled);
            setUpload(handle, items[i].name, file.release());
            // progress is captured by reference; runJobs finishes before putAll returns.
            handle.progress = [&progress, i](qint64 sent) { return progress(i, sent, false); };
            curl_easy_setopt(handle.curl, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(handle.curl, CURLOPT_XFERINFOFUNCTION, uploadProgress);
            curl_easy_setopt(handle.curl, CURLOPT_XFERINFODATA, &handle);
            return TransferStatus{};
        },
        [&](qsizetype i, const TransferStatus &status) {
            if (status.ok())
                progress(i, 0, true);
        });
}

TransferStatus FtpTarget::putBytes(const QByteArray &bytes, const QString &name)
{
    return perform([&](Handle &handle) {
        // setUpload hands the buffer to the handle, so endJob frees it.
        auto *buffer = new QBuffer;
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
        setUpload(handle, name, buffer);
    });
}

TransferStatus FtpTarget::get(const QString &name, QByteArray *bytes)
{
    bytes->clear();
    return perform([&](Handle &handle) {
        prepare(handle, url(name));
        curl_easy_setopt(handle.curl, CURLOPT_WRITEFUNCTION, appendTo);
        curl_easy_setopt(handle.curl, CURLOPT_WRITEDATA, bytes);
    });
}

TransferStatus FtpTarget::rename(const QString &from, const QString &to)
{
    return commands({QStringLiteral("RNFR ") + path(from), QStringLiteral("RNTO ") + path(to)});
}

TransferStatus FtpTarget::renameAll(const QList<QPair<QString, QString>> &pairs)
{
    if (pairs.isEmpty())
        return {};
    // The pairs are independent: each connection renames its share in one go.
    QList<QStringList> shares(std::min<qsizetype>(Connections, pairs.size()));
    for (qsizetype i = 0; i < pairs.size(); ++i)
        shares[i % shares.size()] << QStringLiteral("RNFR ") + path(pairs[i].first)
                                  << QStringLiteral("RNTO ") + path(pairs[i].second);
    return runJobs(shares.size(), [&](Handle &handle, qsizetype i) {
        setCommands(handle, shares[i]);
        return TransferStatus{};
    });
}

TransferStatus FtpTarget::remove(const QString &name)
{
    return commands({QStringLiteral("DELE ") + path(name)});
}

QList<RemoteFile> parseMlsd(const QByteArray &listing)
{
    QList<RemoteFile> files;
    for (QByteArray line : listing.split('\n')) {
        line = line.trimmed();
        // An MLSD line is "facts; name": the first "; " splits them, so names with blanks or
        // semicolons stay whole.
        const qsizetype space = line.indexOf("; ");
        if (space < 0)
            continue;
        RemoteFile file;
        bool isFile = false;
        for (const QByteArray &fact : line.left(space).split(';')) {
            const qsizetype eq = fact.indexOf('=');
            const QByteArray key = fact.left(eq).toLower(), value = fact.mid(eq + 1);
            if (key == "type")
                isFile = value.toLower() == "file";
            else if (key == "size")
                file.size = value.toLongLong();
        }
        file.name = QString::fromUtf8(line.mid(space + 2));
        if (isFile)
            files << file;
    }
    return files;
}

QList<RemoteFile> parseUnixList(const QByteArray &listing)
{
    // "-rw-r--r--   1 owner group   1234 Jan 01 12:00 name with blanks"
    QList<RemoteFile> files;
    for (QByteArray line : listing.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Only regular files, whose mode starts with "-", count; directories and links are
        // skipped.
        if (!line.startsWith('-'))
            continue;
        qsizetype at = 0;
        QList<QByteArray> fields;
        // Takes the first eight blank-separated fields; everything after the eighth field's
        // trailing blank is the name, so names with blanks survive.
        for (int i = 0; i < 8 && at < line.size(); ++i) {
            while (at < line.size() && line[at] == ' ')
                ++at;
            const qsizetype end = line.indexOf(' ', at);
            fields << line.mid(at, end < 0 ? -1 : end - at);
            at = end < 0 ? line.size() : end;
        }
        // Lines with fewer than eight fields or nothing after them are skipped.
        if (fields.size() < 8 || at >= line.size())
            continue;
        // Field 4 is the size, e.g. 1234 in the sample line.
        files << RemoteFile{QString::fromUtf8(line.mid(at + 1)), fields[4].toLongLong()};
    }
    return files;
}
