/*
 * Starts and stops real local servers for the upload tests: FTP through a Python script, SFTP
 * through sshd with a throwaway system user, and HTTP through php -S or Python's http.server. Each
 * server class writes its files into its own QTemporaryDir and launches one child through
 * ServerProcess. The FTP server learns its port from the child's first line of output; the SSH and
 * HTTP servers pick a free port first and poll it until it accepts. ServerProcess puts each child
 * in a new session so that stop() can kill the whole process group, including what timeout or sshd
 * spawn. runCommand runs short helper tools such as openssl, useradd and ssh-keygen synchronously.
 */
#include "serverkit.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <signal.h>
#include <unistd.h>

namespace {
// Upper bound on each server's run time, passed to the FTP script as --lifetime and to timeout for
// sshd and the HTTP servers, so a server left behind by a crashed test still ends by itself after
// five minutes.
constexpr int LifetimeSeconds = 300;
const QString Python = QStringLiteral("/usr/bin/python3");  // Debian's, which sees pyftpdlib
QString serversFolder()
{
    // VELORIN_SOURCE_DIR is a string macro joined to the literal at compile time, so the script
    // folder is fixed by the build.
    return QStringLiteral(VELORIN_SOURCE_DIR "/tests/upload/servers");
}
}  // namespace

bool ServerProcess::start(const QString &program, const QStringList &arguments, QByteArray *firstLine)
{
    // setsid runs in the child before exec and makes it the leader of a new session and process
    // group whose id equals its pid; stop() relies on that to signal the whole group.
    m_process.setChildProcessModifier([] { ::setsid(); });
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Nobody reads the servers' logs: a full pipe would stop a server in its next write.
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start(program, arguments);
    // waitForStarted only shows that the program could be launched; ten seconds leaves room for a
    // slow interpreter start.
    if (!m_process.waitForStarted(10000))
        return false;
    if (!firstLine)
        return true;
    // Polls in 200 ms steps for up to 20 s and leaves early once a whole line is buffered or the
    // child has exited; a child that dies without printing leaves readLine empty.
    const QDeadlineTimer deadline(20000);
    while (!m_process.canReadLine() && !deadline.hasExpired() && m_process.state() == QProcess::Running)
        m_process.waitForReadyRead(200);
    *firstLine = m_process.readLine().trimmed();
    // Any non-empty line counts as success here; FtpServer still checks that the line parses as a
    // positive port.
    return !firstLine->isEmpty();
}

void ServerProcess::stop()
{
    // Returns at once when the child never started or already exited, so the destructor may follow
    // an explicit stop. Otherwise the negative pid addresses the whole process group made by
    // setsid, so grandchildren such as sshd under timeout are killed too.
    if (m_process.state() == QProcess::NotRunning)
        return;
    ::kill(-pid_t(m_process.processId()), SIGKILL);
    // Waits at most 5 s for the exit to be reaped before a restart reuses the same QProcess.
    m_process.waitForFinished(5000);
}

int freePort()
{
    QTcpServer probe;
    // Port 0 lets the system pick any free port; the probe closes when it leaves scope, so the
    // port is free but not held when the caller binds it.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool waitForPort(int port, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Each attempt uses a fresh socket, waits up to 500 ms to connect, then sleeps 100 ms; with
    // the default 15000 ms that is roughly 25 attempts when connects time out and up to about 150
    // when they are refused at once.
    while (!deadline.hasExpired()) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(port));
        if (socket.waitForConnected(500))
            return true;
        QThread::msleep(100);
    }
    return false;
}

int runCommand(const QString &program, const QStringList &arguments, QByteArray *output, const QByteArray &input)
{
    QProcess p;
    // Merged channels put stderr in the same buffer, so the output also carries a tool's error
    // messages.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!input.isEmpty()) {
        p.write(input);
    }
    // Closing stdin even with no input gives the child end-of-file, so a tool that reads to the
    // end, such as chpasswd, stops waiting.
    p.closeWriteChannel();
    // After 60 s the child is killed and -1 is returned, but whatever it printed so far is still
    // handed back first. A crash also maps to -1, so callers only compare against 0.
    const bool done = p.waitForFinished(60000);
    if (output)
        *output = p.readAll();
    if (!done) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

FtpServer::FtpServer(Options options) : m_options(options)
{
    // Creates the served folder and the password file that the script reads before anything
    // starts.
    QDir().mkpath(root());
    QFile pw(m_dir.filePath("password"));
    pw.open(QIODevice::WriteOnly);
    pw.write(password().toUtf8());
    pw.close();
    // With tls, the server is started only if the certificate was made; resetting m_port keeps
    // running() false whatever a failed startServer left there.
    if ((!m_options.tls || makeCertificate()) && !startServer())
        m_port = 0;
}

bool FtpServer::makeCertificate()
{
    const QString key = m_dir.filePath("key.pem"), cert = m_dir.filePath("cert.pem");
    // Writes an unencrypted self-signed RSA key and certificate for CN=localhost, valid for 30
    // days.
    if (runCommand("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days",
                               "30", "-subj", "/CN=localhost"})
        != 0)
        return false;
    QFile both(m_dir.filePath("both.pem"));
    both.open(QIODevice::WriteOnly);
    QFile c(cert), k(key);
    c.open(QIODevice::ReadOnly);
    k.open(QIODevice::ReadOnly);
    // Certificate followed by key in one file; this is what startServer passes as --cert.
    both.write(c.readAll() + k.readAll());
    return true;
}

bool FtpServer::startServer()
{
    // Folder, password file and lifetime are always passed; each option below adds its flag only
    // when set, so a default Options runs a plain read-write server.
    QStringList args{serversFolder() + "/ftp_server.py",
                     "--root",
                     root(),
                     "--password-file",
                     m_dir.filePath("password"),
                     "--lifetime",
                     QString::number(LifetimeSeconds)};
    args << "--connection-log" << m_dir.filePath("connections");
    if (m_options.tls)
        args << "--cert" << m_dir.filePath("both.pem");
    // implicitTls has no effect without tls.
    if (m_options.tls && m_options.implicitTls)
        args << "--implicit";
    if (m_options.readOnly)
        args << "--read-only";
    if (!m_options.answerStor.isEmpty())
        args << "--answer-stor" << m_options.answerStor;
    if (m_options.dropFirst)
        args << "--drop-first" << QString::number(m_options.dropFirst);
    // On the first start m_port is still 0, so the script chooses the port itself and prints it.
    if (m_port > 0)
        args << "--port" << QString::number(m_port);  // a restart keeps its port
    if (m_options.withoutMlsd)
        args << "--no-mlsd";
    if (m_options.connectionsPerAddress)
        args << "--connections-per-address" << QString::number(m_options.connectionsPerAddress);
    if (m_options.bytesPerSecond)
        args << "--rate" << QString::number(m_options.bytesPerSecond);
    QByteArray line;
    if (!m_server.start(Python, args, &line))
        return false;
    // The script's first printed line is the port; toInt gives 0 for anything that is not a
    // number, which fails the check below.
    m_port = line.toInt();
    return m_port > 0;
}

QStringList FtpServer::connections() const
{
    QFile log(m_dir.filePath("connections"));
    // A missing log means no connection has been logged yet and gives an empty list; blank lines
    // are dropped.
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QByteArray FtpServer::certificateFingerprint() const
{
    QByteArray out;
    runCommand("openssl", {"x509", "-noout", "-fingerprint", "-sha256", "-in", m_dir.filePath("cert.pem")}, &out);
    // Keeps everything after the first '=' of openssl's output. With no '=' indexOf gives -1,
    // mid(0) keeps the whole output, and a failed run yields an empty array.
    return out.mid(out.indexOf('=') + 1).trimmed();
}

bool FtpServer::restartWithNewCertificate()
{
    // The old server is killed first so the new one can bind the same port, which startServer
    // passes on because m_port is still set.
    m_server.stop();
    return makeCertificate() && startServer();
}

bool SshServer::canRun()
{
    // useradd, chpasswd and sshd need root, so the constructor does nothing without it and
    // running() stays false.
    return ::getuid() == 0 && QFile::exists("/usr/sbin/sshd");
}

SshServer::SshServer(const QStringList &hostKeyTypes) : m_keyTypes(hostKeyTypes)
{
    if (!canRun())
        return;
    // The port is chosen before the user is made, so the name vlup<port> differs between servers
    // running at once; the password is a random 64-bit number written in base 36, at most 13
    // characters.
    const int port = freePort();
    m_user = QStringLiteral("vlup%1").arg(port);
    m_password = QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    // A user of its own for each server, so that tests running side by side never
    // change each other's password; no shell, no home folder.
    int made = -1;
    // Up to ten tries, 300 ms apart, until useradd exits with 0.
    for (int attempt = 0; attempt < 10 && made != 0; ++attempt) {
        made = runCommand("useradd", {"-M", "-d", "/nonexistent", "-s", "/usr/sbin/nologin", m_user});
        if (made != 0)
            QThread::msleep(300);  // another test holds the lock on the user files
    }
    // chpasswd reads lines of the form user:password from stdin.
    if (made != 0 || runCommand("chpasswd", {}, nullptr, m_user.toUtf8() + ':' + m_password + '\n') != 0)
        return;
    QDir().mkpath(root());
    // The served folder belongs to the new user so it can write there, and the temporary folder,
    // which QTemporaryDir creates readable by its owner only, is opened to 755 so that user can
    // pass through it.
    runCommand("chown", {m_user, root()});
    runCommand("chmod", {"755", m_dir.path()});
    // A passphrase-free ed25519 client key; its public half becomes the authorized_keys file named
    // in the sshd config.
    if (runCommand("ssh-keygen", {"-q", "-t", "ed25519", "-N", "", "-f", clientKey()}) != 0
        || !QFile::copy(clientKey() + ".pub", m_dir.filePath("authorized_keys")) || !makeHostKeys())
        return;
    // Set before startServer, which writes m_port into the config and polls it.
    m_port = port;
    if (!startServer())
        m_port = 0;
}

SshServer::~SshServer()
{
    // sshd is killed before the user is removed. The loop retries while userdel fails and id still
    // finds the user, at most ten times, and ends early once the user is gone even if userdel
    // reported failure. No user is removed when the constructor returned before making one.
    m_server.stop();
    if (!m_user.isEmpty())
        for (int attempt = 0; attempt < 10 && runCommand("userdel", {m_user}) != 0 && runCommand("id", {m_user}) == 0;
             ++attempt)
            QThread::msleep(300);
}

bool SshServer::makeHostKeys()
{
    for (const QString &type : m_keyTypes) {
        const QString file = m_dir.filePath("host_" + type);
        // Old key files are removed first because ssh-keygen would otherwise ask whether to
        // overwrite them; this matters on restartWithNewHostKeys.
        QFile::remove(file);
        QFile::remove(file + ".pub");
        QStringList args{"-q", "-t", type, "-N", "", "-f", file};
        // RSA keys are made with 2048 bits; other types use ssh-keygen's default size.
        if (type == u"rsa")
            args << "-b"
                 << "2048";
        if (runCommand("ssh-keygen", args) != 0)
            return false;
    }
    return true;
}

bool SshServer::startServer()
{
    QByteArray config = "ListenAddress 127.0.0.1\nPort " + QByteArray::number(m_port)
                        + "\nPidFile none\nUsePAM no\nPasswordAuthentication yes\nKbdInteractiveAuthentication no\n"
                          "PubkeyAuthentication yes\nStrictModes no\nAuthorizedKeysFile "
                        + m_dir.filePath("authorized_keys").toUtf8()
                        + "\nSubsystem sftp internal-sftp\nForceCommand internal-sftp\nAllowUsers " + m_user.toUtf8()
                        + "\nMaxStartups 20\n";
    for (const QString &type : m_keyTypes)
        config += "HostKey " + m_dir.filePath("host_" + type).toUtf8() + '\n';
    QFile file(m_dir.filePath("sshd_config"));
    file.open(QIODevice::WriteOnly);
    file.write(config);
    file.close();
    // sshd expects /run/sshd to exist before it starts.
    QDir().mkpath("/run/sshd");
    // timeout bounds sshd's life; -D keeps it in the foreground as the tracked child and -e sends
    // its log to stderr, which is discarded. Success also needs the port to accept within 15 s.
    return m_server.start("timeout",
                          {QString::number(LifetimeSeconds), "/usr/sbin/sshd", "-D", "-e", "-f", file.fileName()})
           && waitForPort(m_port);
}

bool SshServer::restartWithNewHostKeys()
{
    m_server.stop();
    return makeHostKeys() && startServer();
}

PhpServer::PhpServer(const QString &folder, bool withoutPhp)
{
    const int port = freePort();
    const QStringList command =
        withoutPhp ? QStringList{Python, "-m", "http.server", "-b", "127.0.0.1", "-d", folder, QString::number(port)}
                   : QStringList{"php", "-S", QStringLiteral("127.0.0.1:%1").arg(port), "-t", folder};
    if (m_server.start("timeout", QStringList{QString::number(LifetimeSeconds)} + command) && waitForPort(port))
        m_port = port;
}
