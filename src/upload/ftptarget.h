#pragma once

#include "upload/connection.h"
#include "upload/target.h"

typedef void CURL;
class TrustQuestions;

// FTP and FTPS (explicit, or implicit on port 990) through libcurl. One handle
// is kept for the whole publish, so its control connection is reused. Paths are
// sent whole (no CWD), relative to the login folder unless the remote folder
// starts with "/".
class FtpTarget : public Target
{
public:
    FtpTarget(Connection connection, TrustQuestions *questions);
    ~FtpTarget() override;

    TransferStatus open() override;
    void close() override;
    TransferStatus list(QList<RemoteFile> *files) override;
    TransferStatus put(const QString &localPath, const QString &name, const TransferProgress &progress) override;
    TransferStatus putBytes(const QByteArray &bytes, const QString &name) override;
    TransferStatus get(const QString &name, QByteArray *bytes) override;
    TransferStatus rename(const QString &from, const QString &to) override;
    TransferStatus renameAll(const QList<QPair<QString, QString>> &pairs) override;
    TransferStatus remove(const QString &name) override;

private:
    QByteArray serverUrl() const;
    QByteArray url(const QString &name = {}) const;
    QString path(const QString &name) const;
    void prepare(const QByteArray &url, bool probe = false);
    TransferStatus perform();
    TransferStatus commands(const QStringList &commands);
    TransferStatus putDevice(class QIODevice &device, const QString &name, const TransferProgress &progress);
    TransferStatus listWith(const char *command, QList<RemoteFile> *files);
    TransferStatus askAboutCertificate(const TransferStatus &failure);

    Connection m_connection;
    TrustQuestions *m_questions;
    CURL *m_curl = nullptr;
    char m_error[256] = {};
    bool m_localReadFailed = false;
};

// Parses an MLSD listing (RFC 3659) or, failing that, a Unix-style LIST listing.
QList<RemoteFile> parseMlsd(const QByteArray &listing);
QList<RemoteFile> parseUnixList(const QByteArray &listing);
