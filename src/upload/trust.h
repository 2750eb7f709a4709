#pragma once

#include <QString>

// What the user is shown before trusting a certificate that the system's
// authorities do not vouch for.
struct CertificateInfo
{
    QString subject;
    QString issuer;
    QString expires;      // ISO date and time, UTC
    QString fingerprint;  // SHA-256 of the certificate, hex pairs with colons
    QString pin;          // "sha256//<base64>" of its public key, kept per site once trusted
    QString problem;      // why the check failed, from the TLS library
};

// Questions a connection asks the user; answered by the window or the command line.
class TrustQuestions
{
public:
    virtual ~TrustQuestions() = default;
    // On yes the caller keeps info.pin for this site.
    virtual bool trustCertificate(const CertificateInfo &info) = 0;
    // An SFTP host key seen for the first time ("SHA256:..." fingerprint and key type).
    virtual bool trustHostKey(const QString &fingerprint, const QString &keyType) = 0;
};
