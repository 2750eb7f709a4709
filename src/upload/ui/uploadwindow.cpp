/*
 * Builds the publishing window: a connection form, a progress bar, a log and buttons. Publish
 * reads the fields into a Connection and saves it through the site's files and the secret store.
 * It then hands the Connection to a PublishWorker, whose signals feed the log and bar and whose
 * questions come back here as yes/no dialogs. After a whole publish with a site address, the live
 * site is checked on a separate thread. If the charset is wrong and the user agrees, the .htaccess
 * directive is added and the publish runs again.
 */
#include "upload/ui/uploadwindow.h"

#include "app/ui/asker.h"
#include "upload/ui/publishworker.h"
#include "upload/ui/secretstore.h"
#include "upload/sitecheck.h"
#include "upload/uploadtexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTranslator>
#include <QLibraryInfo>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Turns a UTF-16 literal from uploadtexts into a QString.
QString t(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// The protocols in the order the list shows them.
constexpr Protocol Protocols[] = {Protocol::Sftp, Protocol::Ftps, Protocol::Ftp, Protocol::Folder};

// Puts a line edit and its button on one row, with the edit taking the spare width. The row has no
// parent until the form takes it.
QWidget *withButton(QLineEdit *edit, QPushButton *button)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit, 1);
    layout->addWidget(button);
    return row;
}

}  // namespace

// The fields are built before loading, so showConnection has widgets to fill. A stored password is
// read only when remembering was on and a host was saved.
UploadWindow::UploadWindow(const QString &siteFolder, Asker &asker, QWidget *parent)
    : QWidget(parent), m_files(siteFolder), m_siteFolder(siteFolder), m_asker(asker)
{
    setWindowTitle(t(uploadtexts::WindowTitle));
    buildFields();
    bool remember = false;
    const Connection saved = m_files.load(&remember);
    showConnection(saved, remember);
    if (remember && !saved.host.isEmpty())
        m_password->setText(secretstore::read(secretstore::key(m_siteFolder, saved.user, saved.host)));
}

UploadWindow::~UploadWindow() = default;

void UploadWindow::buildFields()
{
    m_protocol = new QComboBox;
    // These items must stay in the order of Protocols, because the combo index is used as a
    // position in that array.
    m_protocol->addItems({"SFTP", "FTPS", "FTP", t(uploadtexts::ProtocolFolder)});
    m_host = new QLineEdit;
    m_port = new QSpinBox;
    m_port->setRange(0, 65535);
    // The minimum, zero, shows this text instead of a number.
    m_port->setSpecialValueText(t(uploadtexts::PortUsual));
    m_port->setToolTip(t(uploadtexts::PortHint));
    m_implicitTls = new QCheckBox(t(uploadtexts::ImplicitTls));
    m_implicitTls->setToolTip(t(uploadtexts::PortHint));
    m_user = new QLineEdit;
    m_password = new QLineEdit;
    m_password->setEchoMode(QLineEdit::Password);
    m_remember = new QCheckBox(t(uploadtexts::RememberPassword));
    m_keyFile = new QLineEdit;
    m_chooseKey = new QPushButton(t(uploadtexts::Choose));
    m_remote = new QLineEdit;
    m_chooseFolder = new QPushButton(t(uploadtexts::Choose));
    m_forgetKeys = new QPushButton(t(uploadtexts::ForgetKeys));
    m_address = new QLineEdit;
    m_address->setPlaceholderText(QStringLiteral("https://"));

    auto *form = new QFormLayout;
    form->addRow(t(uploadtexts::ProtocolLabel), m_protocol);
    form->addRow(t(uploadtexts::HostLabel), m_host);
    auto *portRow = new QWidget;
    auto *portLayout = new QHBoxLayout(portRow);
    portLayout->setContentsMargins(0, 0, 0, 0);
    portLayout->addWidget(m_port);
    portLayout->addStretch(1);
    portLayout->addWidget(m_forgetKeys);
    form->addRow(t(uploadtexts::PortLabel), portRow);
    form->addRow(QString(), m_implicitTls);
    form->addRow(t(uploadtexts::UserLabel), m_user);
    form->addRow(t(uploadtexts::PasswordLabel), m_password);
    form->addRow(QString(), m_remember);
    form->addRow(t(uploadtexts::KeyLabel), withButton(m_keyFile, m_chooseKey));
    form->addRow(t(uploadtexts::RemoteLabel), withButton(m_remote, m_chooseFolder));
    form->addRow(t(uploadtexts::AddressLabel), m_address);

    m_progress = new QProgressBar;
    m_progressText = new QLabel;
    m_log = new QPlainTextEdit;
    m_log->setReadOnly(true);
    m_log->setMinimumHeight(160);
    m_publish = new QPushButton(t(uploadtexts::Publish));
    m_publish->setDefault(true);
    m_cancel = new QPushButton(t(uploadtexts::Cancel));
    m_cancel->setEnabled(false);
    m_openSite = new QPushButton(t(uploadtexts::OpenSite));
    m_openSite->setEnabled(false);
    auto *close = new QPushButton(t(uploadtexts::Close));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_publish);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    buttons->addWidget(m_openSite);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_progress);
    layout->addWidget(m_progressText);
    layout->addWidget(m_log, 1);
    layout->addLayout(buttons);
    resize(620, 560);

    connect(m_protocol, &QComboBox::currentIndexChanged, this, &UploadWindow::protocolChanged);
    connect(m_publish, &QPushButton::clicked, this, &UploadWindow::publish);
    connect(m_cancel, &QPushButton::clicked, this, &UploadWindow::cancel);
    connect(m_forgetKeys, &QPushButton::clicked, this, &UploadWindow::forgetKeys);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_openSite, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromUserInput(m_address->text().trimmed())); });
    connect(m_chooseKey, &QPushButton::clicked, this, [this] {
        // The dialog opens in ~/.ssh, where private keys are usually kept.
        const QString file = QFileDialog::getOpenFileName(this, t(uploadtexts::KeyLabel), QDir::homePath() + "/.ssh");
        if (!file.isEmpty())
            m_keyFile->setText(file);
    });
    connect(m_chooseFolder, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, t(uploadtexts::RemoteLabel), m_remote->text());
        if (!folder.isEmpty())
            m_remote->setText(folder);
    });
}

void UploadWindow::showConnection(const Connection &c, bool remember)
{
    // The index is the protocol's position in Protocols; for example, Ftp gives 2.
    m_protocol->setCurrentIndex(
        int(std::find(std::begin(Protocols), std::end(Protocols), c.protocol) - std::begin(Protocols)));
    m_host->setText(c.host);
    m_port->setValue(c.port);
    m_implicitTls->setChecked(c.tlsImplicit);
    m_user->setText(c.user);
    m_keyFile->setText(c.keyFile);
    m_remote->setText(c.remote);
    m_address->setText(c.address);
    m_remember->setChecked(remember);
    // Called directly because setCurrentIndex emits no change signal when the index stays the
    // same.
    protocolChanged();
}

Connection UploadWindow::connectionFromFields() const
{
    Connection c;
    // The clamp keeps an index of -1 (no selection) from reading outside Protocols.
    c.protocol = Protocols[qBound(0, m_protocol->currentIndex(), 3)];
    c.host = m_host->text().trimmed();
    c.port = m_port->value();
    // Implicit TLS and the key file are kept only for the protocols that use them, so a leftover
    // value from another protocol is dropped.
    c.tlsImplicit = c.protocol == Protocol::Ftps && m_implicitTls->isChecked();
    c.user = m_user->text().trimmed();
    // The password is taken as typed, surrounding spaces included.
    c.password = m_password->text();
    c.keyFile = c.protocol == Protocol::Sftp ? m_keyFile->text().trimmed() : QString();
    c.remote = m_remote->text().trimmed();
    c.address = m_address->text().trimmed();
    // The known-hosts file and certificate pin come from the site's files, not from the form.
    c.knownHostsFile = m_files.knownHosts();
    c.certificatePin = m_files.pin(c);
    return c;
}

void UploadWindow::protocolChanged()
{
    // A folder target disables the server fields and enables only the folder chooser. FTPS alone
    // gets implicit TLS, SFTP alone the key file, and both of them can forget stored keys.
    const Protocol p = Protocols[qBound(0, m_protocol->currentIndex(), 3)];
    const bool server = p != Protocol::Folder;
    for (QWidget *w : {static_cast<QWidget *>(m_host), static_cast<QWidget *>(m_port), static_cast<QWidget *>(m_user),
                       static_cast<QWidget *>(m_password), static_cast<QWidget *>(m_remember)})
        w->setEnabled(server);
    m_implicitTls->setEnabled(p == Protocol::Ftps);
    m_forgetKeys->setEnabled(p == Protocol::Ftps || p == Protocol::Sftp);
    m_keyFile->setEnabled(p == Protocol::Sftp);
    m_chooseKey->setEnabled(p == Protocol::Sftp);
    m_chooseFolder->setEnabled(!server);
}

bool UploadWindow::yes(const QString &text, bool warning)
{
    // True only when the user answers Yes; warning also picks the warning icon over the question
    // icon.
    return m_asker.ask(this, {text, QMessageBox::Yes | QMessageBox::No,
                              warning ? QMessageBox::Warning : QMessageBox::Question, warning})
           == QMessageBox::Yes;
}

bool UploadWindow::busy() const
{
    return m_worker && m_worker->running();
}

bool UploadWindow::publish()
{
    // Returns false without doing anything while a publish runs, or when the user declines the
    // clear-text password warning.
    if (busy())
        return false;
    const Connection connection = connectionFromFields();
    if (connection.sendsPasswordInClear()
        && !yes(t(uploadtexts::PlainFtpWarning) + "\r\n\r\n" + t(uploadtexts::Continue), true))
        return false;

    // Remembering never applies to a local folder, which has no password.
    const bool remember = m_remember->isChecked() && connection.protocol != Protocol::Folder;
    m_files.save(connection, remember);
    const QString secretKey = secretstore::key(m_siteFolder, connection.user, connection.host);
    // With remembering on, a non-empty password is stored, and an empty one leaves any stored
    // entry as it is. With remembering off, the entry is deleted, but for a folder the store is
    // not touched.
    if (remember && !connection.password.isEmpty()) {
        // A failure to store is only logged; the publish goes on.
        if (const QString error = secretstore::write(secretKey, connection.password); !error.isEmpty())
            logLine(t(uploadtexts::NoSecretStore).arg(error));
    } else if (!remember && connection.protocol != Protocol::Folder) {
        secretstore::forget(secretKey);
    }

    PublishOptions options;
    options.webFolder = m_files.webFolder();
    options.localManifest = m_files.manifest();
    options.hashCache = m_files.hashCache();
    PublishWorker::Askers askers;
    // The askers run on the window's thread while the worker waits. The certificate asker saves
    // the pin itself once the user trusts the certificate.
    askers.certificate = [this, connection](const CertificateInfo &info) {
        const bool trusted = yes(t(uploadtexts::TrustCertificate)
                                     .arg(info.problem, info.subject, info.issuer, info.expires, info.fingerprint),
                                 true);
        if (trusted)
            m_files.savePin(connection, info.pin);
        return trusted;
    };
    askers.hostKey = [this](const QString &fingerprint, const QString &type) {
        return yes(t(uploadtexts::TrustHostKey).arg(type, fingerprint), true);
    };
    askers.overwrite = [this](const QStringList &names) {
        // At most 30 names are listed, with "..." standing for the rest, so the dialog stays a
        // usable size.
        QStringList shown = names.mid(0, 30);
        if (names.size() > shown.size())
            shown << QStringLiteral("...");
        return yes(t(uploadtexts::AllowOverwrite).arg(shown.join(QStringLiteral("\r\n"))), true);
    };
    // Replacing m_worker destroys the previous worker, whose destructor waits for its thread.
    m_worker = std::make_unique<PublishWorker>(connection, options, askers, this);
    connect(m_worker.get(), &PublishWorker::noteReported, this, &UploadWindow::logLine);
    connect(m_worker.get(), &PublishWorker::progressReported, this, &UploadWindow::showProgress);
    connect(m_worker.get(), &PublishWorker::fileReported, this, [this](FileAction action, const QString &name) {
        // Any action other than Uploaded or Skipped is logged as removed.
        const char16_t *text = action == FileAction::Uploaded  ? uploadtexts::Uploaded
                               : action == FileAction::Skipped ? uploadtexts::Skipped
                                                               : uploadtexts::Removed;
        logLine(t(text).arg(name));
    });
    connect(m_worker.get(), &PublishWorker::done, this, &UploadWindow::finished);
    m_log->clear();
    m_progress->setValue(0);
    m_publish->setEnabled(false);
    m_cancel->setEnabled(true);
    m_openSite->setEnabled(false);
    m_worker->start();
    return true;
}

void UploadWindow::cancel()
{
    if (m_worker)
        m_worker->cancel();
}

void UploadWindow::showProgress(const PublishProgress &p)
{
    // Counts in KiB so large totals fit QProgressBar's int range. The maximum is at least 1, so an
    // empty publish does not leave the bar at 0..0.
    m_progress->setMaximum(int(qMax<qint64>(1, p.bytesTotal / 1024)));
    m_progress->setValue(int(p.bytesDone / 1024));
    // The text rounds up: 1 byte done of 1500 shows as 1 of 2 KiB.
    m_progressText->setText(t(uploadtexts::ProgressText)
                                .arg(p.filesDone)
                                .arg(p.filesTotal)
                                .arg((p.bytesDone + 1023) / 1024)
                                .arg((p.bytesTotal + 1023) / 1024));
}

void UploadWindow::forgetKeys()
{
    const Connection connection = connectionFromFields();
    const QString server = QStringLiteral("%1:%2").arg(connection.host).arg(connection.effectivePort());
    // Asks only when a host is filled in. The log line then tells whether the site's files held
    // keys for that host and port.
    if (connection.host.isEmpty() || !yes(t(uploadtexts::ForgetKeysQuestion).arg(server), true))
        return;
    logLine(t(m_files.forgetServerKeys(connection) ? uploadtexts::KeysForgotten : uploadtexts::NoKeysKept).arg(server));
}

void UploadWindow::logLine(const QString &line)
{
    m_log->appendPlainText(line);
}

void UploadWindow::finished(const PublishResult &result)
{
    // The thread ends right after reporting: a publish started from here on must not find it busy.
    m_worker->wait();
    m_publish->setEnabled(true);
    m_cancel->setEnabled(false);
    // Success needs both an ok status and siteWhole; anything else goes down the failure branch.
    const bool whole = result.status.ok() && result.siteWhole;
    if (whole) {
        m_progress->setValue(m_progress->maximum());
        logLine(t(uploadtexts::Done).arg(result.uploaded).arg(result.skipped).arg(result.removed));
        m_openSite->setEnabled(!m_address->text().trimmed().isEmpty());
        // With an address, the live check takes over and emits publishFinished itself, so this
        // returns early.
        if (!m_address->text().trimmed().isEmpty()) {
            checkLiveSite();
            return;
        }
    } else {
        const QString message = describeFailure(result.status);
        logLine(message);
        // Cancelling and declining are the user's own choices and get no error dialog.
        if (result.status.failure != Failure::Cancelled && result.status.failure != Failure::Declined)
            m_asker.ask(this, {message + "\r\n" + t(uploadtexts::Failed), QMessageBox::Ok, QMessageBox::Warning, true});
    }
    emit publishFinished(whole);
}

void UploadWindow::checkLiveSite()
{
    const QString address = m_address->text().trimmed();
    // The guestbook is checked only when the local web folder holds its script under its local
    // name.
    const bool guestbook = QFile::exists(m_files.webFolder() + QStringLiteral("/scr447gb.php"));
    logLine(t(uploadtexts::Checking).arg(address));
    // Publish stays disabled until the check ends, so no new publish can start while it runs.
    m_publish->setEnabled(false);
    auto check = std::make_shared<SiteCheck>();
    // checkSite blocks on the network, so it runs on a thread of its own. The lambda copies the
    // address, the guestbook flag and the shared pointer, and the result comes back through the
    // shared SiteCheck.
    QThread *thread = QThread::create([=] { *check = checkSite(address, guestbook); });
    // Runs on the window's thread once the check thread ends, then lets the thread object delete
    // itself later.
    connect(thread, &QThread::finished, this, [this, thread, check] {
        thread->deleteLater();
        m_publish->setEnabled(true);
        for (const QString &line : check->report())
            logLine(line);
        // The .htaccess offer comes only when the main page answered 200 with a foreign charset.
        // After the directive is added, publish runs again so the changed .htaccess goes up, and
        // that run ends with its own publishFinished.
        if (check->mainAnswers() && !check->charsetAgrees() && yes(t(uploadtexts::OfferHtaccess), false)
            && addCharsetDirective(m_files.webFolder())) {
            publish();
            return;
        }
        emit publishFinished(true);
    });
    thread->start();
}

void UploadWindow::closeEvent(QCloseEvent *event)
{
    // A publish in its switch-over finishes; before it, cancelling leaves the site as it was.
    if (busy()) {
        cancel();
        // Resetting destroys the worker, whose destructor waits for the publish thread, so closing
        // blocks until the publish stops.
        m_worker.reset();
    }
    event->accept();
}

int runUploadWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velorin_FTP"));
    // The translator lives on the stack until exec returns, so it outlasts every dialog that uses
    // it. It supplies Qt's Russian texts for standard buttons when they are installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    MessageBoxAsker asker;
    // The window works on the site in the current working folder.
    UploadWindow window(QDir::currentPath(), asker);
    window.show();
    return app.exec();
}
