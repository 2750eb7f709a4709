#pragma once

#include "upload/connection.h"

#include <QString>

// The upload program's files below a site folder: the connection settings
// (never the password), the trusted FTPS keys, the trusted SFTP host keys and
// the local copy of the server's manifest, all in TLS.
class UploadFiles
{
public:
    explicit UploadFiles(const QString &siteFolder);

    QString webFolder() const;
    QString settings() const;    // TLS/Velorin_FTP.ini
    QString knownHosts() const;  // TLS/Velorin_FTP.known_hosts
    QString manifest() const;    // TLS/Velorin_FTP.manifest
    QString hashCache() const;   // TLS/Velorin_FTP.hashes

    // The saved connection (password left empty) and whether to remember the password.
    Connection load(bool *rememberPassword = nullptr) const;
    bool save(const Connection &connection, bool rememberPassword) const;

    // The FTPS key the user trusted for host:port, "" when none.
    QString pin(const Connection &connection) const;
    bool savePin(const Connection &connection, const QString &pin) const;
    // Forgets the FTPS key and the SFTP host keys trusted for host:port, so that the
    // next connection shows the server's fingerprint and asks again. False when
    // none was kept.
    bool forgetServerKeys(const Connection &connection) const;

private:
    QString m_site;
};
