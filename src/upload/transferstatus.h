#pragma once

#include <QString>

// The outcome of one operation on a publishing target. The kinds are the
// failures the user is told about in plain words; `detail` keeps the library's
// own text for the log.
enum class Failure {
    None,
    LoginRefused,
    HostNotFound,
    ConnectionRefused,
    Timeout,
    Tls,
    CertificateUntrusted,  // not signed by a known authority or for another host name
    CertificateChanged,    // differs from the certificate the user trusted
    HostKeyUnknown,        // SFTP host key seen for the first time and not trusted
    HostKeyChanged,
    DiskFull,
    PermissionDenied,
    NotFound,
    LocalFileVanished,
    Network,  // connection lost or reset: worth another try
    Cancelled,
    Locked,    // another publish holds the server's lock file
    Declined,  // the user did not allow overwriting files found on the server
    SiteMissing,
    Other,
};

struct TransferStatus
{
    Failure failure = Failure::None;
    QString detail;

    bool ok() const { return failure == Failure::None; }
    // Network trouble that another try after a pause may overcome.
    bool retryable() const
    {
        return failure == Failure::Network || failure == Failure::Timeout || failure == Failure::ConnectionRefused;
    }
    static TransferStatus fail(Failure f, QString detail = {}) { return {f, std::move(detail)}; }
};
