#pragma once

#include <QString>

enum class Protocol { Sftp, Ftps, Ftp, Folder };

// Where and how a site is published. The password is never written to a file:
// settings files hold everything else (see uploadsettings.h).
struct Connection
{
    Protocol protocol = Protocol::Sftp;
    QString host;
    int port = 0;  // 0: the protocol's usual port
    QString user;
    QString password;
    QString keyFile;  // SFTP: private key file used in place of the password
    QString remote;   // remote folder; for Protocol::Folder the target folder itself
    QString address;  // the site's public address, optional

    bool tlsImplicit = false;  // FTPS: TLS from the first byte on any port, not only on 990

    QString certificatePin;  // FTPS: "sha256//<base64>" of the key the user trusted
    QString knownHostsFile;  // SFTP: host keys trusted on first use

    int effectivePort() const;
    // FTPS on port 990 speaks TLS from the first byte (implicit TLS), elsewhere when chosen.
    bool implicitTls() const { return protocol == Protocol::Ftps && (tlsImplicit || effectivePort() == 990); }
    bool sendsPasswordInClear() const { return protocol == Protocol::Ftp; }
};

QString protocolName(Protocol p);  // "sftp", "ftps", "ftp", "folder"
bool parseProtocol(const QString &name, Protocol *p);
