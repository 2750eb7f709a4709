#pragma once

#include "upload/connection.h"
#include "upload/devicetarget.h"

struct ssh_session_struct;
struct sftp_session_struct;
class TrustQuestions;

// SFTP through libssh, which speaks the ed25519 and RSA SHA-2 host keys current
// OpenSSH servers offer. Host keys are trusted on first use (after the user saw
// the fingerprint) and kept in the site's own known-hosts file; a changed key is
// refused. Logs in with the password or a private key file.
class SftpTarget : public DeviceTarget
{
public:
    SftpTarget(Connection connection, TrustQuestions *questions);
    ~SftpTarget() override;

    TransferStatus open() override;
    void close() override;
    TransferStatus list(QList<RemoteFile> *files) override;
    TransferStatus get(const QString &name, QByteArray *bytes) override;
    TransferStatus rename(const QString &from, const QString &to) override;
    TransferStatus remove(const QString &name) override;

private:
    QByteArray path(const QString &name) const;
    TransferStatus sessionFailure() const;
    TransferStatus sftpFailure(const QString &what) const;
    TransferStatus checkHostKey();
    TransferStatus logIn();
    TransferStatus makeRemoteFolder();
    TransferStatus write(QIODevice &device, const QString &name, const TransferProgress &progress) override;

    Connection m_connection;
    TrustQuestions *m_questions;
    ssh_session_struct *m_ssh = nullptr;
    sftp_session_struct *m_sftp = nullptr;
};
