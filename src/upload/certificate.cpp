/*
 * Turns PEM certificate text into what the user sees when asked to trust a server. It gives the
 * subject and issuer as RFC 2253 text, the expiry as an ISO date, a colon-separated SHA-256
 * fingerprint of the whole certificate, and a "sha256//" base64 pin of its public key. Every
 * OpenSSL object sits in a unique_ptr with its own free function, so each return path releases it.
 */
#include "upload/certificate.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <QDateTime>

#include <memory>

namespace {

QString nameText(const X509_NAME *name)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    // Clearing ESC_MSB leaves non-ASCII characters unescaped, so the memory BIO holds UTF-8 that
    // fromUtf8 reads back.
    X509_NAME_print_ex(bio.get(), name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QString::fromUtf8(data, size);
}

QString hexPairs(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(':').toUpper());
}

}  // namespace

CertificateInfo describeCertificate(const QByteArray &pem)
{
    CertificateInfo info;
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), BIO_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr),
                                                     X509_free);
    // Text that holds no certificate leaves every field empty.
    if (!cert)
        return info;
    info.subject = nameText(X509_get_subject_name(cert.get()));
    info.issuer = nameText(X509_get_issuer_name(cert.get()));
    tm expiry{};
    // tm counts years from 1900 and months from 0, hence the +1900 and +1; an expiry that fails to
    // convert leaves the field empty.
    if (ASN1_TIME_to_tm(X509_get0_notAfter(cert.get()), &expiry) == 1)
        info.expires = QDateTime(QDate(expiry.tm_year + 1900, expiry.tm_mon + 1, expiry.tm_mday),
                                 QTime(expiry.tm_hour, expiry.tm_min, expiry.tm_sec), Qt::UTC)
                           .toString(Qt::ISODate);

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    X509_digest(cert.get(), EVP_sha256(), digest, &length);
    info.fingerprint = hexPairs(QByteArray(reinterpret_cast<char *>(digest), length));

    // The pin names the public key (its SubjectPublicKeyInfo), as libcurl compares it.
    unsigned char *der = nullptr;
    const int derLength = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(cert.get()), &der);
    if (derLength > 0) {
        EVP_Digest(der, size_t(derLength), digest, &length, EVP_sha256(), nullptr);
        OPENSSL_free(der);
        // The 32 SHA-256 bytes give 44 base64 characters after the prefix.
        info.pin = QStringLiteral("sha256//")
                   + QString::fromLatin1(QByteArray(reinterpret_cast<char *>(digest), length).toBase64());
    }
    return info;
}
