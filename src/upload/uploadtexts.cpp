/*
 * Turns a TransferStatus into the text shown to the user: one fixed sentence from uploadtexts for
 * each Failure, followed by the status detail in parentheses.
 */
#include "upload/uploadtexts.h"

namespace {

const char16_t *sentence(Failure failure)
{
    using namespace uploadtexts;
    switch (failure) {
    case Failure::None: return u"";
    case Failure::LoginRefused: return LoginRefused;
    case Failure::HostNotFound: return HostNotFound;
    case Failure::ConnectionRefused: return ConnectionRefused;
    case Failure::Timeout: return Timeout;
    case Failure::Tls: return Tls;
    case Failure::CertificateUntrusted: return CertificateUntrusted;
    case Failure::CertificateChanged: return CertificateChanged;
    case Failure::HostKeyUnknown: return HostKeyUnknown;
    case Failure::HostKeyChanged: return HostKeyChanged;
    case Failure::DiskFull: return DiskFull;
    case Failure::PermissionDenied: return PermissionDenied;
    case Failure::NotFound: return NotFound;
    case Failure::LocalFileVanished: return LocalFileVanished;
    case Failure::Network: return Network;
    case Failure::Cancelled: return Cancelled;
    case Failure::Locked: return Locked;
    case Failure::Declined: return Declined;
    case Failure::SiteMissing: return SiteMissing;
    case Failure::Other: return Other;
    }
    // Reached only for a value outside the listed enumerators, which then reads as the general
    // failure.
    return Other;
}

}  // namespace

QString describeFailure(const TransferStatus &status)
{
    QString text = QString::fromUtf16(sentence(status.failure));
    // Example: Timeout with detail "d" gives the timeout sentence plus " (d)"; Failure::None with
    // a detail gives " (d)" alone, leading space included.
    if (!status.detail.isEmpty())
        text += QStringLiteral(" (") + status.detail + u')';
    return text;
}
