#include "upload/sitefiles.h"

#include "upload/hashcache.h"
#include "upload/manifest.h"

#include <QDir>
#include <QFile>

#include <openssl/evp.h>

#include <memory>

QString serverNameOf(const QString &localName)
{
    if (localName == u"scr447gb.php")
        return QStringLiteral("gb.php");
    if (localName == u"scr667config.php")
        return QStringLiteral("config.php");
    return localName;
}

FileRole roleOf(const QString &serverName)
{
    if (serverName == u"gbdat.php" || serverName == u"counter.php")
        return FileRole::ServerData;
    if (serverName == u"passwd.php")
        return FileRole::Password;
    if (serverName.endsWith(u".html", Qt::CaseInsensitive) || serverName.endsWith(u".htm", Qt::CaseInsensitive))
        return FileRole::Page;
    return FileRole::Picture;
}

// OpenSSL's SHA-256 uses the processor's SHA instructions: several times faster
// than Qt's own, which matters when a publish with nothing changed hashes the whole site.
QByteArray sha256Hex(const QByteArray &bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.constData(), size_t(bytes.size()), digest, &length, EVP_sha256(), nullptr);
    return QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex();
}

namespace {

// Size and SHA-256 of an open file, read in blocks so that large pictures need little memory.
bool hashFile(QFile &f, SiteFile *file)
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr);
    char block[256 * 1024];
    qint64 n = 0;
    file->size = 0;
    while ((n = f.read(block, sizeof block)) > 0) {
        EVP_DigestUpdate(context.get(), block, size_t(n));
        file->size += n;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), digest, &length);
    file->sha256 = QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex();
    return n == 0;
}

}  // namespace

TransferStatus readSiteFiles(const QString &webFolder, QList<SiteFile> *files, const QString &hashCache)
{
    files->clear();
    const QDir dir(webFolder);
    if (!dir.exists())
        return TransferStatus::fail(Failure::SiteMissing, webFolder);
    HashCache cache(hashCache);
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        SiteFile file;
        file.localPath = info.filePath();
        file.serverName = serverNameOf(info.fileName());
        if (servernames::isOwn(file.serverName))
            continue;
        file.role = roleOf(file.serverName);
        // The stamp is taken before reading: a write meanwhile changes it and the next run reads again.
        const FileStamp stamp = stampOf(file.localPath);
        file.size = stamp.size;
        file.sha256 = cache.find(info.fileName(), stamp);
        if (file.sha256.isEmpty()) {
            QFile f(file.localPath);
            if (stamp.size < 0 || !f.open(QIODevice::ReadOnly) || !hashFile(f, &file))
                return TransferStatus::fail(Failure::LocalFileVanished, file.localPath);
        }
        if (file.size == stamp.size)
            cache.keep(info.fileName(), stamp, file.sha256);
        *files << file;
    }
    cache.save();
    return {};
}
