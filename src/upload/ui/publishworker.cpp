/*
 * Runs a Publisher on the worker's own QThread and serves as its observer. It turns the callbacks
 * into signals and carries each trust or overwrite question over to the window's thread.
 */
#include "upload/ui/publishworker.h"

#include "upload/targets.h"

PublishWorker::PublishWorker(Connection connection, PublishOptions options, Askers askers, QObject *window)
    : m_connection(std::move(connection)), m_options(std::move(options)), m_askers(std::move(askers)), m_window(window)
{
    // Registering these types lets queued signal connections copy their values across threads.
    qRegisterMetaType<FileAction>();
    qRegisterMetaType<PublishProgress>();
    qRegisterMetaType<PublishResult>();
}

PublishWorker::~PublishWorker()
{
    // The cancel flag is set first, so a running publish stops at its next check; then the
    // destructor waits for the thread to end.
    m_cancel = true;
    m_thread.quit();
    m_thread.wait();
}

void PublishWorker::start()
{
    m_cancel = false;
    // With no context object the lambda runs directly on the new thread that emits started, so the
    // target is made, used and destroyed there.
    QObject::connect(&m_thread, &QThread::started, [this] {
        const std::unique_ptr<Target> target = makeTarget(m_connection, this);
        const PublishResult result = Publisher(*target, *this, m_options).run();
        emit done(result);
        m_thread.quit();
    });
    m_thread.start();
}

bool PublishWorker::askOnWindow(const std::function<bool()> &question)
{
    bool answer = false;
    // BlockingQueuedConnection runs the question on m_window's thread and holds this thread until
    // it returns, which is why answer can be captured by reference. It must only be called from
    // the worker thread.
    QMetaObject::invokeMethod(
        m_window, [&] { answer = question(); }, Qt::BlockingQueuedConnection);
    return answer;
}

bool PublishWorker::allowOverwrite(const QStringList &names)
{
    return askOnWindow([&] { return m_askers.overwrite(names); });
}

bool PublishWorker::trustCertificate(const CertificateInfo &info)
{
    return askOnWindow([&] { return m_askers.certificate(info); });
}

bool PublishWorker::trustHostKey(const QString &fingerprint, const QString &keyType)
{
    return askOnWindow([&] { return m_askers.hostKey(fingerprint, keyType); });
}
