#pragma once

#include "upload/connection.h"
#include "upload/publisher.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>

// Runs one publish on a thread of its own, so the window stays alive; reports
// through signals and asks its questions through the askers, which run on the
// window's thread while the publish waits for the answer.
class PublishWorker : public QObject, private PublishObserver
{
    Q_OBJECT
public:
    struct Askers
    {
        std::function<bool(const CertificateInfo &)> certificate;
        std::function<bool(const QString &fingerprint, const QString &type)> hostKey;
        std::function<bool(const QStringList &names)> overwrite;
    };

    PublishWorker(Connection connection, PublishOptions options, Askers askers, QObject *window);
    ~PublishWorker() override;

    void start();
    void cancel() { m_cancel = true; }
    bool running() const { return m_thread.isRunning(); }
    // After `done`: lets the thread end, which it does at once.
    void wait() { m_thread.wait(); }

signals:
    void fileReported(FileAction action, const QString &serverName);
    void noteReported(const QString &line);
    void progressReported(const PublishProgress &progress);
    void done(const PublishResult &result);

private:
    void fileDone(FileAction action, const QString &serverName) override { emit fileReported(action, serverName); }
    void note(const QString &line) override { emit noteReported(line); }
    void progress(const PublishProgress &progress) override { emit progressReported(progress); }
    bool allowOverwrite(const QStringList &names) override;
    bool cancelRequested() override { return m_cancel; }
    bool trustCertificate(const CertificateInfo &info) override;
    bool trustHostKey(const QString &fingerprint, const QString &keyType) override;
    bool askOnWindow(const std::function<bool()> &question);

    Connection m_connection;
    PublishOptions m_options;
    Askers m_askers;
    QObject *m_window;
    QThread m_thread;
    std::atomic<bool> m_cancel{false};
};
