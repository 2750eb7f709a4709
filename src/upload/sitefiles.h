#pragma once

#include "upload/transferstatus.h"

#include <QByteArray>
#include <QList>
#include <QString>

// How a file of the web folder is treated on the server.
enum class FileRole {
    Picture,     // pictures, scripts and everything else: switched over first
    Page,        // HTML pages: switched over after everything they refer to
    ServerData,  // written by the guestbook on the server: put up only where missing, never replaced or removed
    Password,    // the guestbook's password file: put up only when its local text changed
};

struct SiteFile
{
    QString localPath;
    QString serverName;
    qint64 size = 0;
    QByteArray sha256;  // lower-case hex
    FileRole role = FileRole::Picture;
};

// The server name of a file of the web folder: the guestbook's two scripts lose
// their local prefixes (scr447gb.php -> gb.php, scr667config.php -> config.php).
QString serverNameOf(const QString &localName);
FileRole roleOf(const QString &serverName);

// Reads every plain file of the web folder with its size and SHA-256. Files whose
// names the program keeps for itself on the server are left out. With a hash
// cache file (see hashcache.h), unchanged files are not read again.
TransferStatus readSiteFiles(const QString &webFolder, QList<SiteFile> *files, const QString &hashCache = {});

QByteArray sha256Hex(const QByteArray &bytes);
