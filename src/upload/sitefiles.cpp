#include "upload/sitefiles.h"

#include "upload/manifest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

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

QByteArray sha256Hex(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

TransferStatus readSiteFiles(const QString &webFolder, QList<SiteFile> *files)
{
    files->clear();
    const QDir dir(webFolder);
    if (!dir.exists())
        return TransferStatus::fail(Failure::SiteMissing, webFolder);
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        SiteFile file;
        file.localPath = info.filePath();
        file.serverName = serverNameOf(info.fileName());
        if (servernames::isOwn(file.serverName))
            continue;
        file.role = roleOf(file.serverName);
        QFile f(file.localPath);
        if (!f.open(QIODevice::ReadOnly))
            return TransferStatus::fail(Failure::LocalFileVanished, file.localPath);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&f);
        file.size = f.size();
        file.sha256 = hash.result().toHex();
        *files << file;
    }
    return {};
}
