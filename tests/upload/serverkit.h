#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Real servers for the upload tests, on 127.0.0.1 only: each runs in its own
// process group with a bounded lifetime and is stopped by its group, also when
// a test fails.

class ServerProcess
{
public:
    ~ServerProcess() { stop(); }
    // Starts the program in a new session. With firstLine, waits for the first
    // line it prints (the port) and returns it there.
    bool start(const QString &program, const QStringList &arguments, QByteArray *firstLine = nullptr);
    void stop();

private:
    QProcess m_process;
};

// pyftpdlib serving one user ("web") with a password; explicit FTPS with a
// self-signed certificate for "localhost" when asked.
class FtpServer
{
public:
    struct Options
    {
        bool tls = false;
        int bytesPerSecond = 0;         // read limit, to catch a publish halfway
        bool withoutMlsd = false;       // answers like an old server
        int connectionsPerAddress = 0;  // refuses more connections at once, as many hosts do
        bool implicitTls = false;       // with tls: TLS from the first byte
        bool readOnly = false;          // the user may list and read only
        QString answerStor = {};        // the reply to every upload but the lock's, e.g. "552 Disk full."
        int dropFirst = 0;              // closes this many connections at once, as a failing network does
    };
    FtpServer() : FtpServer(Options{}) { }
    explicit FtpServer(Options options);

    bool running() const { return m_port > 0; }
    int port() const { return m_port; }
    QString root() const { return m_dir.filePath("root"); }
    QString password() const { return QStringLiteral("ftp-secret"); }
    // One line for each control connection so far: "dropped" or "served".
    QStringList connections() const;
    // The certificate's SHA-256 fingerprint as `openssl x509 -fingerprint` prints it.
    QByteArray certificateFingerprint() const;
    // Restarts on the same port with a new certificate.
    bool restartWithNewCertificate();

private:
    bool startServer();
    bool makeCertificate();

    Options m_options;
    QTemporaryDir m_dir;
    ServerProcess m_server;
    int m_port = 0;
};

// OpenSSH's sshd with internal-sftp and temporary ed25519 and RSA host keys.
// A system user made for this server logs in with a random password or with the
// client key; it is removed again when the server stops. Needs root.
class SshServer
{
public:
    explicit SshServer(const QStringList &hostKeyTypes = {"ed25519", "rsa"});
    ~SshServer();

    static bool canRun();  // root, sshd present
    bool running() const { return m_port > 0; }
    int port() const { return m_port; }
    QString user() const { return m_user; }
    QByteArray password() const { return m_password; }
    QString clientKey() const { return m_dir.filePath("client"); }
    QString root() const { return m_dir.filePath("root"); }  // writable by the user
    // New host keys of the same types, same port.
    bool restartWithNewHostKeys();

private:
    bool makeHostKeys();
    bool startServer();

    QStringList m_keyTypes;
    QTemporaryDir m_dir;
    ServerProcess m_server;
    QString m_user;
    QByteArray m_password;
    int m_port = 0;
};

// php -S on a folder; or, asked for a plain server, Python's static file server,
// which sends PHP scripts as their text like a host without PHP.
class PhpServer
{
public:
    explicit PhpServer(const QString &folder, bool withoutPhp = false);
    bool running() const { return m_port > 0; }
    int port() const { return m_port; }

private:
    ServerProcess m_server;
    int m_port = 0;
};

// A free TCP port on 127.0.0.1 at this moment.
int freePort();
// Waits until something accepts connections on the port.
bool waitForPort(int port, int timeoutMs = 15000);
// Runs a short command; its exit code (-1 when it did not finish) and output.
int runCommand(const QString &program, const QStringList &arguments, QByteArray *output = nullptr,
               const QByteArray &input = {});
