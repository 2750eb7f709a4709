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
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

size_t appendTo(char *data, size_t size, size_t count, void *target)
{
    static_cast<QByteArray *>(target)->append(data, qsizetype(size * count));
    return size * count;
}

struct Upload
{
    QIODevice *device;
    bool *readFailed;
    const TransferProgress *progress;
};

size_t readFrom(char *buffer, size_t size, size_t count, void *source)
{
    auto *upload = static_cast<Upload *>(source);
    const qint64 n = upload->device->read(buffer, qint64(size * count));
    if (n < 0) {
        *upload->readFailed = true;
        return CURL_READFUNC_ABORT;
    }
    return size_t(n);
}

int uploadProgress(void *source, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent)
{
    auto *upload = static_cast<Upload *>(source);
    return (*upload->progress)(qint64(sent)) ? 0 : 1;
}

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
    if (folder.isEmpty() || folder == u"/")
        return folder + name;
    return folder + '/' + name;
}

}  // namespace

FtpTarget::FtpTarget(Connection connection, TrustQuestions *questions)
    : m_connection(std::move(connection)), m_questions(questions)
{
    static CurlGlobal global;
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
    if (name.isEmpty() && !parts.isEmpty())
        u += '/';
    return u;
}

void FtpTarget::prepare(const QByteArray &address, bool probe)
{
    curl_easy_reset(m_curl);
    curl_easy_setopt(m_curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, m_error);
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(m_curl, CURLOPT_FTP_RESPONSE_TIMEOUT, 60L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(m_curl, CURLOPT_TCP_KEEPALIVE, 1L);
    // The probe only fetches the certificate: it must not send the real login.
    const QByteArray user = probe ? QByteArray("anonymous") : m_connection.user.toUtf8();
    const QByteArray password = probe ? QByteArray() : m_connection.password.toUtf8();
    curl_easy_setopt(m_curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(m_curl, CURLOPT_PASSWORD, password.constData());
    if (m_connection.protocol != Protocol::Ftps)
        return;
    if (!m_connection.implicitTls())
        curl_easy_setopt(m_curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (probe) {
        curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(m_curl, CURLOPT_CERTINFO, 1L);
    } else if (!m_connection.certificatePin.isEmpty()) {
        // The user trusted this very key for this site: the pin replaces the authority check.
        curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(m_curl, CURLOPT_PINNEDPUBLICKEY, m_connection.certificatePin.toLatin1().constData());
    }
}

TransferStatus FtpTarget::perform()
{
    m_error[0] = 0;
    const CURLcode code = curl_easy_perform(m_curl);
    if (code == CURLE_OK)
        return {};
    long response = 0;
    curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &response);
    Failure failure = failureOf(code, response);
    if (m_localReadFailed)
        failure = Failure::LocalFileVanished;
    QString detail = QString::fromUtf8(m_error[0] ? m_error : curl_easy_strerror(code));
    if (response)
        detail += QStringLiteral(" (%1)").arg(response);
    return TransferStatus::fail(failure, detail);
}

TransferStatus FtpTarget::open()
{
    close();
    m_curl = curl_easy_init();
    if (!m_curl)
        return TransferStatus::fail(Failure::Other, QStringLiteral("curl_easy_init"));
    // Log in, then create the remote folder step by step (existing steps fail harmlessly).
    QStringList makeFolders;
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
    prepare(serverUrl(), true);
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    curl_easy_perform(m_curl);  // the handshake alone yields the certificate
    curl_certinfo *certificates = nullptr;
    curl_easy_getinfo(m_curl, CURLINFO_CERTINFO, &certificates);
    QByteArray pem;
    if (certificates && certificates->num_of_certs > 0)
        for (curl_slist *field = certificates->certinfo[0]; field; field = field->next)
            if (qstrncmp(field->data, "Cert:", 5) == 0)
                pem = QByteArray(field->data + 5);
    CertificateInfo info = describeCertificate(pem);
    info.problem = failure.detail;
    if (info.pin.isEmpty() || !m_questions || !m_questions->trustCertificate(info))
        return failure;
    m_connection.certificatePin = info.pin;
    return open();
}

void FtpTarget::close()
{
    if (m_curl)
        curl_easy_cleanup(m_curl);
    m_curl = nullptr;
}

TransferStatus FtpTarget::commands(const QStringList &list)
{
    prepare(serverUrl());
    std::vector<QByteArray> keep;
    curl_slist *quote = nullptr;
    for (const QString &c : list) {
        keep.push_back(c.toUtf8());
        quote = curl_slist_append(quote, keep.back().constData());
    }
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(m_curl, CURLOPT_QUOTE, quote);
    const TransferStatus status = perform();
    curl_slist_free_all(quote);
    return status;
}

TransferStatus FtpTarget::listWith(const char *command, QList<RemoteFile> *files)
{
    QByteArray listing;
    prepare(url());
    curl_easy_setopt(m_curl, CURLOPT_CUSTOMREQUEST, command);
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &listing);
    const TransferStatus status = perform();
    if (status.ok())
        *files = qstrcmp(command, "MLSD") == 0 ? parseMlsd(listing) : parseUnixList(listing);
    return status;
}

TransferStatus FtpTarget::list(QList<RemoteFile> *files)
{
    const TransferStatus status = listWith("MLSD", files);
    long response = 0;
    curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &response);
    // Servers without MLSD answer 500 or 502; fall back to the classic listing.
    if (!status.ok() && (response == 500 || response == 502 || response == 504))
        return listWith("LIST", files);
    return status;
}

TransferStatus FtpTarget::putDevice(QIODevice &device, const QString &name, const TransferProgress &progress)
{
    m_localReadFailed = false;
    Upload upload{&device, &m_localReadFailed, &progress};
    prepare(url(name));
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, readFrom);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(device.size()));
    if (progress) {
        curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, uploadProgress);
        curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, &upload);
    }
    const TransferStatus status = perform();
    m_localReadFailed = false;
    return status;
}

TransferStatus FtpTarget::put(const QString &localPath, const QString &name, const TransferProgress &progress)
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return TransferStatus::fail(Failure::LocalFileVanished, localPath);
    return putDevice(file, name, progress);
}

TransferStatus FtpTarget::putBytes(const QByteArray &bytes, const QString &name)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return putDevice(buffer, name, {});
}

TransferStatus FtpTarget::get(const QString &name, QByteArray *bytes)
{
    bytes->clear();
    prepare(url(name));
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, bytes);
    return perform();
}

TransferStatus FtpTarget::rename(const QString &from, const QString &to)
{
    return commands({QStringLiteral("RNFR ") + path(from), QStringLiteral("RNTO ") + path(to)});
}

TransferStatus FtpTarget::renameAll(const QList<QPair<QString, QString>> &pairs)
{
    QStringList list;
    for (const auto &[from, to] : pairs)
        list << QStringLiteral("RNFR ") + path(from) << QStringLiteral("RNTO ") + path(to);
    return list.isEmpty() ? TransferStatus{} : commands(list);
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
        if (!line.startsWith('-'))
            continue;
        qsizetype at = 0;
        QList<QByteArray> fields;
        for (int i = 0; i < 8 && at < line.size(); ++i) {
            while (at < line.size() && line[at] == ' ')
                ++at;
            const qsizetype end = line.indexOf(' ', at);
            fields << line.mid(at, end < 0 ? -1 : end - at);
            at = end < 0 ? line.size() : end;
        }
        if (fields.size() < 8 || at >= line.size())
            continue;
        files << RemoteFile{QString::fromUtf8(line.mid(at + 1)), fields[4].toLongLong()};
    }
    return files;
}
