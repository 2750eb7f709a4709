#pragma once

#include "upload/connection.h"
#include "upload/target.h"

#include <array>
#include <functional>
#include <memory>

typedef void CURL;
typedef void CURLM;
class TrustQuestions;

// FTP and FTPS (explicit, or implicit TLS) through libcurl. A few handles share
// one curl multi handle for the whole publish, so control connections are reused
// and batches of uploads and renames travel over several connections at once.
// Paths are sent whole (no CWD), relative to the login folder unless the remote
// folder starts with "/".
class FtpTarget : public Target
{
public:
    FtpTarget(Connection connection, TrustQuestions *questions);
    ~FtpTarget() override;

    TransferStatus open() override;
    void close() override;
    TransferStatus list(QList<RemoteFile> *files) override;
    TransferStatus put(const QString &localPath, const QString &name, const TransferProgress &progress) override;
    TransferStatus putAll(const QList<PutItem> &items, const BatchProgress &progress) override;
    TransferStatus putBytes(const QByteArray &bytes, const QString &name) override;
    TransferStatus get(const QString &name, QByteArray *bytes) override;
    TransferStatus rename(const QString &from, const QString &to) override;
    TransferStatus renameAll(const QList<QPair<QString, QString>> &pairs) override;
    TransferStatus remove(const QString &name) override;

    struct Handle;  // a libcurl handle with what its current job needs

private:
    // Connections used at once for batches: the server's work overlaps the network's.
    static constexpr int Connections = 3;

    QByteArray serverUrl() const;
    QByteArray url(const QString &name = {}) const;
    QString path(const QString &name) const;
    void prepare(Handle &handle, const QByteArray &url, bool probe = false);
    // Runs `count` jobs over the handles, `start` setting a handle up for job i (or
    // failing it before it starts); `finished` hears of each job's end. Stops at the
    // first failure.
    TransferStatus runJobs(qsizetype count, const std::function<TransferStatus(Handle &, qsizetype)> &start,
                           const std::function<void(qsizetype, const TransferStatus &)> &finished = {});
    TransferStatus perform(const std::function<void(Handle &)> &setUp);
    TransferStatus statusOf(Handle &handle, int code) const;
    // Whether a job failed because the server refused one more connection.
    bool refusedExtraConnection(Handle &handle, const TransferStatus &status) const;
    void setCommands(Handle &handle, const QStringList &commands);
    TransferStatus commands(const QStringList &commands);
    void setUpload(Handle &handle, const QString &name, class QIODevice *device);
    TransferStatus listWith(const char *command, QList<RemoteFile> *files);
    TransferStatus askAboutCertificate(const TransferStatus &failure);

    Connection m_connection;
    TrustQuestions *m_questions;
    CURLM *m_multi = nullptr;
    std::array<std::unique_ptr<Handle>, Connections> m_handles;
    int m_parallel = Connections;  // lowered when the server refuses more connections
    bool m_connected = false;      // a job went through: the server takes at least one connection
};

// Parses an MLSD listing (RFC 3659) or, failing that, a Unix-style LIST listing.
QList<RemoteFile> parseMlsd(const QByteArray &listing);
QList<RemoteFile> parseUnixList(const QByteArray &listing);
