/*
 * Wraps QtKeychain's asynchronous jobs into blocking calls under one service name. Each call runs
 * its job to the end in a local event loop before reading the result.
 */
#include "upload/ui/secretstore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace secretstore {
namespace {

const QString Service = QStringLiteral("Velorin_FTP");

// Runs a keychain job to its end.
void finish(QKeychain::Job &job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    // Auto-delete is off because every job lives on the caller's stack.
    job.setAutoDelete(false);
    job.start();
    // Other events of the calling thread keep being handled while the job runs.
    loop.exec();
}

}  // namespace

QString key(const QString &siteFolder, const QString &user, const QString &host)
{
    return siteFolder + u'|' + user + u'@' + host;
}

QString read(const QString &key)
{
    QKeychain::ReadPasswordJob job(Service);
    job.setKey(key);
    finish(job);
    return job.error() == QKeychain::NoError ? job.textData() : QString();
}

QString write(const QString &key, const QString &password)
{
    QKeychain::WritePasswordJob job(Service);
    job.setKey(key);
    job.setTextData(password);
    finish(job);
    return job.error() == QKeychain::NoError ? QString() : job.errorString();
}

void forget(const QString &key)
{
    QKeychain::DeletePasswordJob job(Service);
    job.setKey(key);
    finish(job);
}

}  // namespace secretstore
