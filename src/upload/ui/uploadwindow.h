#pragma once

#include "upload/publisher.h"
#include "upload/uploadsettings.h"

#include <QWidget>

#include <memory>

class Asker;
class PublishWorker;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

// The upload program's window: the connection of the site (kept per site, the
// password only in the secret store and only when asked), a publish with
// progress, cancel and log, and the site's address to open at the end.
class UploadWindow : public QWidget
{
    Q_OBJECT
public:
    UploadWindow(const QString &siteFolder, Asker &asker, QWidget *parent = nullptr);
    ~UploadWindow() override;

    // Starts a publish with what the fields hold; false when it did not start.
    bool publish();
    void cancel();
    bool busy() const;

    QComboBox *protocol() const { return m_protocol; }
    QLineEdit *host() const { return m_host; }
    QSpinBox *port() const { return m_port; }
    QCheckBox *implicitTls() const { return m_implicitTls; }
    QLineEdit *user() const { return m_user; }
    QLineEdit *password() const { return m_password; }
    QCheckBox *remember() const { return m_remember; }
    QLineEdit *keyFile() const { return m_keyFile; }
    QLineEdit *remote() const { return m_remote; }
    QLineEdit *address() const { return m_address; }
    QProgressBar *progressBar() const { return m_progress; }
    QPlainTextEdit *log() const { return m_log; }
    QPushButton *openSiteButton() const { return m_openSite; }
    QPushButton *publishButton() const { return m_publish; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *forgetKeysButton() const { return m_forgetKeys; }

signals:
    // After a publish (and the check of the live site, when its address is set).
    void publishFinished(bool siteWhole);

protected:
    void closeEvent(class QCloseEvent *event) override;

private:
    void buildFields();
    void showConnection(const Connection &connection, bool remember);
    Connection connectionFromFields() const;
    void protocolChanged();
    void showProgress(const PublishProgress &progress);
    void logLine(const QString &line);
    void finished(const PublishResult &result);
    bool yes(const QString &text, bool warning);
    // Checks the published site at its address, reports in the log, offers the .htaccess fix.
    void checkLiveSite();
    // Asks, then forgets the keys trusted for the server in the fields.
    void forgetKeys();

    UploadFiles m_files;
    QString m_siteFolder;
    Asker &m_asker;
    std::unique_ptr<PublishWorker> m_worker;

    QComboBox *m_protocol;
    QLineEdit *m_host;
    QSpinBox *m_port;
    QCheckBox *m_implicitTls;
    QLineEdit *m_user;
    QLineEdit *m_password;
    QCheckBox *m_remember;
    QLineEdit *m_keyFile;
    QLineEdit *m_remote;
    QLineEdit *m_address;
    QPushButton *m_chooseKey;
    QPushButton *m_chooseFolder;
    QProgressBar *m_progress;
    QLabel *m_progressText;
    QPlainTextEdit *m_log;
    QPushButton *m_publish;
    QPushButton *m_cancel;
    QPushButton *m_openSite;
    QPushButton *m_forgetKeys;
};

// Opens the window on the site in the working folder and runs until it closes.
int runUploadWindow(int argc, char **argv);
