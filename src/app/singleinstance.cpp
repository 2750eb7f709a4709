/*
 * Works out one lock file per site folder and holds a QLockFile on it, so that acquire succeeds
 * for only one running program per site.
 */
#include "app/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

SingleInstance::SingleInstance(const QString &siteFolder) : m_path(lockFilePathFor(siteFolder)) { }

QString SingleInstance::lockFilePathFor(const QString &siteFolder)
{
    const QFileInfo info(siteFolder);
    // The canonical path is empty when the folder does not exist; the cleaned absolute path then
    // serves as the key.
    QString key = info.canonicalFilePath();
    if (key.isEmpty())
        key = QDir::cleanPath(info.absoluteFilePath());
    // The first 24 hex digits of the SHA-256 digest are kept, which is 96 bits of the hash.
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QDir::tempPath() + "/velorin-" + QString::fromLatin1(hash) + ".lock";
}

bool SingleInstance::acquire()
{
    // A repeated call while the lock is held returns true at once.
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(m_path);
    // A running holder keeps the lock however old it is; a dead one loses it.
    m_lock->setStaleLockTime(0);
    // A timeout of 0 makes the attempt return at once.
    return m_lock->tryLock(0);
}

void SingleInstance::release()
{
    if (m_lock)
        m_lock->unlock();
}
