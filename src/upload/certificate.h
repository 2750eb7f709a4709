#pragma once

#include "upload/trust.h"

#include <QByteArray>

// Reads a PEM certificate into what the user is shown and the key pin kept for
// the site. Empty subject when the text holds no certificate.
CertificateInfo describeCertificate(const QByteArray &pem);
