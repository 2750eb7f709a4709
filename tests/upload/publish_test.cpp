// Velorin_FTP publishing a real site to real servers on 127.0.0.1: a folder,
// pyftpdlib (FTP, explicit FTPS, an old server without MLSD) and OpenSSH's sshd.
#include "uploadkit.h"

#include "app/textfile.h"
#include "upload/uploadsettings.h"
#include "upload/uploadtexts.h"

#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Turns a UTF-16 message constant into a QString for the contains() checks.
QString t(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// What the server must hold after publishing: the web folder under server names.
QMap<QString, QByteArray> expectedOnServer(const TestSite &site)
{
    // take() removes each script under its local name; both must be in WF, or an empty file
    // appears under the server name.
    QMap<QString, QByteArray> files = filesIn(site.path("WF"));
    files.insert("gb.php", files.take("scr447gb.php"));
    files.insert("config.php", files.take("scr667config.php"));
    return files;
}

QMap<QString, QByteArray> withoutManifest(QMap<QString, QByteArray> files)
{
    // The .htvelorin file a publish puts on the server is not in the web folder, so it is dropped
    // before comparing.
    files.remove(".htvelorin");
    return files;
}

// One kind of server, started for a test, and the arguments that reach it.
struct Server
{
    // Each kind is one instantiation of the publish test.
    enum Kind { Folder, Ftp, FtpWithoutMlsd, FtpOneConnection, Ftps, FtpsImplicit, SftpPassword, SftpKey };
    Kind kind;
    std::unique_ptr<FtpServer> ftp;
    std::unique_ptr<SshServer> ssh;
    QTemporaryDir folder;

    explicit Server(Kind k) : kind(k)
    {
        // All five FTP kinds share one server type; both FTPS kinds turn on TLS, the implicit one
        // without the explicit upgrade, and only FtpOneConnection limits each address to one
        // connection.
        if (k == Ftp || k == FtpWithoutMlsd || k == FtpOneConnection || k == Ftps || k == FtpsImplicit)
            ftp = std::make_unique<FtpServer>(FtpServer::Options{.tls = k == Ftps || k == FtpsImplicit,
                                                                 .withoutMlsd = k == FtpWithoutMlsd,
                                                                 .connectionsPerAddress = k == FtpOneConnection ? 1 : 0,
                                                                 .implicitTls = k == FtpsImplicit});
        else if (k == SftpPassword || k == SftpKey)
            ssh = std::make_unique<SshServer>();
    }
    // A folder needs nothing started, so it always counts as running.
    bool running() const { return ftp ? ftp->running() : ssh ? ssh->running() : kind == Folder; }
    // Every kind publishes into a www folder; for SFTP and the folder that is an absolute path on
    // disk, for FTP and FTPS a path the FTP server resolves.
    QString root() const { return ftp ? ftp->root() + "/www" : ssh ? ssh->root() + "/www" : folder.filePath("www"); }
    QByteArray password() const { return ftp ? ftp->password().toUtf8() : ssh ? ssh->password() : QByteArray(); }
    // Plain FTP needs --insecure-plain-ftp; FTPS and SFTP get --yes, which other tests show is
    // needed to trust an unknown certificate or host key.
    QStringList arguments() const
    {
        switch (kind) {
        case Folder: return {"--protocol", "folder", "--remote", root()};
        case Ftp:
        case FtpWithoutMlsd:
        case FtpOneConnection:
            return {"--protocol",
                    "ftp",
                    "--host",
                    "127.0.0.1",
                    "--port",
                    QString::number(ftp->port()),
                    "--user",
                    "web",
                    "--remote",
                    "www",
                    "--insecure-plain-ftp"};
        case Ftps:
        case FtpsImplicit: {
            QStringList a{"--protocol", "ftps", "--host",   "127.0.0.1", "--port", QString::number(ftp->port()),
                          "--user",     "web",  "--remote", "/www",      "--yes"};
            if (kind == FtpsImplicit)
                a << "--implicit-tls";
            return a;
        }
        case SftpPassword:
        case SftpKey: {
            QStringList a{"--protocol", "sftp",      "--host",   "127.0.0.1", "--port", QString::number(ssh->port()),
                          "--user",     ssh->user(), "--remote", root(),      "--yes"};
            if (kind == SftpKey)
                a << "--key" << ssh->clientKey();
            return a;
        }
        }
        // Reached only for a value outside the enum.
        return {};
    }
};

class PublishTest : public ::testing::TestWithParam<Server::Kind>
{
protected:
    void SetUp() override
    {
        // Both SFTP kinds are skipped when sshd cannot be started here.
        if ((GetParam() == Server::SftpPassword || GetParam() == Server::SftpKey) && !SshServer::canRun())
            GTEST_SKIP() << "sshd test servers need root";
        makeGuestbookSite(site);
        server = std::make_unique<Server>(GetParam());
        ASSERT_TRUE(server->running());
    }
    UploadRun publish(const QStringList &extra = {})
    {
        // SftpKey sends no password, so its login must go through the client key.
        const QByteArray password = GetParam() == Server::SftpKey ? QByteArray() : server->password();
        return runUpload(site, server->arguments() + extra, password);
    }

    // Built with the shipped folders copied in, which makeGuestbookSite works on.
    TestSite site{true};
    std::unique_ptr<Server> server;
};

TEST_P(PublishTest, FirstPublishPutsTheSiteUpAndTheNextOnlyWhatChanged)
{
    // The first publish sends every file of the web folder plus the manifest.
    const UploadRun first = publish();
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QMap<QString, QByteArray> expected = expectedOnServer(site);
    EXPECT_EQ(withoutManifest(filesIn(server->root())), expected) << "server names, byte for byte";
    // The summary counts only site files, not the manifest.
    EXPECT_EQ(first.last(), QStringLiteral("uploaded %1, skipped 0, removed 0").arg(expected.size()));
    EXPECT_TRUE(QFile::exists(server->root() + "/.htvelorin"));

    // The guestbook gets a record on the server; page 2 changes locally.
    QFile::remove(server->root() + "/gbdat.php");
    QFile data(server->root() + "/gbdat.php");
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write("record from a visitor\n");
    data.close();
    // One change on each side: a visitor's record on the server, a new page 2 locally.
    changeSecondPage(site, "Тюльпаны");
    const UploadRun second = publish();
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    // Only page 2 goes up; the changed gbdat.php is skipped with the rest, and the visitor's
    // record survives.
    EXPECT_EQ(second.files("uploaded"), QStringList{"2.html"});
    EXPECT_EQ(second.last(), QStringLiteral("uploaded 1, skipped %1, removed 0").arg(expected.size() - 1));
    EXPECT_EQ(filesIn(server->root()).value("2.html"), site.readBytes("WF/2.html"));
    EXPECT_EQ(filesIn(server->root()).value("gbdat.php"), "record from a visitor\n");

    // Names starting .htvelorin. are the publish's own temporaries and lock, as seen in the kill
    // test below.
    const QStringList leftovers = QDir(server->root()).entryList({".htvelorin.*"}, QDir::Files | QDir::Hidden);
    EXPECT_TRUE(leftovers.isEmpty()) << leftovers.join(' ').toStdString();
}

std::string serverName(const ::testing::TestParamInfo<Server::Kind> &info)
{
    static const char *const names[] = {"Folder", "Ftp",          "FtpWithoutMlsd", "FtpOneConnection",
                                        "Ftps",   "FtpsImplicit", "SftpPassword",   "SftpKey"};
    // Ties the array to the last enumerator, so a kind added without a name fails to compile.
    static_assert(std::size(names) == Server::SftpKey + 1);
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Servers, PublishTest,
                         ::testing::Values(Server::Folder, Server::Ftp, Server::FtpWithoutMlsd,
                                           Server::FtpOneConnection, Server::Ftps, Server::FtpsImplicit,
                                           Server::SftpPassword, Server::SftpKey),
                         serverName);

}  // namespace

namespace {

// Forgets what the site trusted for the server, as the window's button does.
bool forgetKeys(const TestSite &site, Protocol protocol, int port)
{
    // Only protocol, host and port are set; the result says whether anything was forgotten, as the
    // certificate test shows.
    Connection c;
    c.protocol = protocol;
    c.host = QStringLiteral("127.0.0.1");
    c.port = port;
    return UploadFiles(site.root()).forgetServerKeys(c);
}

class ServerSafetyTest : public ::testing::Test
{
protected:
    void SetUp() override { makeGuestbookSite(site); }
    // No --yes here: callers add it when a trust question must be answered.
    static QStringList ftpArguments(const FtpServer &ftp, const QString &protocol)
    {
        QStringList a{"--protocol", protocol, "--host",   "127.0.0.1", "--port", QString::number(ftp.port()),
                      "--user",     "web",    "--remote", "www"};
        if (protocol == u"ftp")
            a << "--insecure-plain-ftp";
        return a;
    }
    static QStringList sftpArguments(const SshServer &ssh)
    {
        return {"--protocol", "sftp",     "--host",   "127.0.0.1",        "--port", QString::number(ssh.port()),
                "--user",     ssh.user(), "--remote", ssh.root() + "/www"};
    }

    TestSite site{true};
};

TEST_F(ServerSafetyTest, AKilledPublishLeavesTheOldPagesAndTheNextOneCompletes)
{
    // Throttled to 256 KiB/s, so the 1.5 MiB picture below takes about six seconds to go up.
    FtpServer ftp(FtpServer::Options{.bytesPerSecond = 256 * 1024});
    ASSERT_TRUE(ftp.running());
    const QStringList args = ftpArguments(ftp, "ftp");
    ASSERT_EQ(runUpload(site, args, ftp.password().toUtf8()).exitCode, 0);
    const QMap<QString, QByteArray> before = filesIn(ftp.root() + "/www");

    // A large picture goes up first and slowly; the publish is killed meanwhile.
    site.writeBytes("WF/Pic9.2", QByteArray(1536 * 1024, 'x'));
    changeSecondPage(site, "Тюльпаны");
    std::unique_ptr<QProcess> killed(startUpload(site, args, ftp.password().toUtf8()));
    // The picture first goes up under this temporary name beside the live files.
    const QString temporary = ftp.root() + "/www/.htvelorin.new.Pic9.2";
    // Waits up to 300 × 50 ms, fifteen seconds, for the upload to begin.
    for (int i = 0; i < 300 && !QFile::exists(temporary); ++i)
        QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(temporary));
    ::kill(pid_t(killed->processId()), SIGKILL);
    killed->waitForFinished();

    QMap<QString, QByteArray> after = filesIn(ftp.root() + "/www");
    // The lock stays, yet every file of the first publish is byte for byte unchanged.
    EXPECT_TRUE(after.contains(".htvelorin.lock"));
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();

    // The next run completes despite the lock left by the killed one, sending only the new picture
    // and the changed page.
    const UploadRun next = runUpload(site, args, ftp.password().toUtf8());
    ASSERT_EQ(next.exitCode, 0) << next.err.toStdString();
    EXPECT_EQ(next.files("uploaded"), (QStringList{"2.html", "Pic9.2"}));
    after = filesIn(ftp.root() + "/www");
    EXPECT_EQ(withoutManifest(after), expectedOnServer(site)) << "no lock, no leftovers, the new pages";
}

TEST_F(ServerSafetyTest, AWrongPasswordChangesNothingAndSaysSo)
{
    FtpServer ftp;
    // Built before the check; whether sshd started is tested only for the SFTP half.
    SshServer ssh;
    ASSERT_TRUE(ftp.running());
    const UploadRun overFtp = runUpload(site, ftpArguments(ftp, "ftp"), "wrong");
    // Exit code 1 with the login-refused text, no retry line, a zero summary and no www folder
    // created.
    EXPECT_EQ(overFtp.exitCode, 1);
    EXPECT_TRUE(overFtp.err.contains(t(uploadtexts::LoginRefused))) << overFtp.err.toStdString();
    EXPECT_FALSE(overFtp.err.contains(u"Попытка")) << "a refused login is not tried again";
    EXPECT_EQ(overFtp.last(), "uploaded 0, skipped 0, removed 0");
    EXPECT_FALSE(QDir(ftp.root() + "/www").exists());
    if (!ssh.running())
        GTEST_SKIP() << "sshd test servers need root";
    const UploadRun overSftp = runUpload(site, sftpArguments(ssh) << "--yes", "wrong");
    EXPECT_EQ(overSftp.exitCode, 1);
    EXPECT_TRUE(overSftp.err.contains(t(uploadtexts::LoginRefused))) << overSftp.err.toStdString();
    EXPECT_TRUE(filesIn(ssh.root()).isEmpty());
}

TEST_F(ServerSafetyTest, FtpsShowsTheCertificateAndRefusesAChangedOne)
{
    FtpServer ftp(FtpServer::Options{.tls = true});
    ASSERT_TRUE(ftp.running());
    const QStringList args = ftpArguments(ftp, "ftps");
    // Without --yes the unknown certificate stops the run after its fingerprint, subject and the
    // untrusted text are shown.
    const UploadRun asked = runUpload(site, args, ftp.password().toUtf8());
    EXPECT_EQ(asked.exitCode, 1);
    EXPECT_TRUE(asked.err.contains(QString::fromLatin1(ftp.certificateFingerprint()))) << asked.err.toStdString();
    EXPECT_TRUE(asked.err.contains(u"CN=localhost"));
    EXPECT_TRUE(asked.err.contains(t(uploadtexts::CertificateUntrusted)));
    EXPECT_FALSE(QDir(ftp.root() + "/www").exists()) << "nothing sent before the certificate is trusted";

    ASSERT_EQ(runUpload(site, args + QStringList{"--yes"}, ftp.password().toUtf8()).exitCode, 0);
    ASSERT_TRUE(ftp.restartWithNewCertificate());
    changeSecondPage(site, "Тюльпаны");
    // Even with --yes a certificate that differs from the trusted one is refused and page 2 is not
    // sent.
    const UploadRun changed = runUpload(site, args + QStringList{"--yes"}, ftp.password().toUtf8());
    EXPECT_EQ(changed.exitCode, 1);
    EXPECT_TRUE(changed.err.contains(t(uploadtexts::CertificateChanged))) << changed.err.toStdString();
    EXPECT_NE(filesIn(ftp.root() + "/www").value("2.html"), site.readBytes("WF/2.html"));

    // Once the user forgets the old key, the new certificate is shown and may be trusted.
    ASSERT_TRUE(forgetKeys(site, Protocol::Ftps, ftp.port()));
    const UploadRun trusted = runUpload(site, args + QStringList{"--yes"}, ftp.password().toUtf8());
    EXPECT_EQ(trusted.exitCode, 0) << trusted.err.toStdString();
    EXPECT_TRUE(trusted.err.contains(QString::fromLatin1(ftp.certificateFingerprint())));
    // Forgetting succeeds once more because the new certificate was stored, then has nothing left.
    EXPECT_TRUE(forgetKeys(site, Protocol::Ftps, ftp.port())) << "the new certificate was kept";
    EXPECT_FALSE(forgetKeys(site, Protocol::Ftps, ftp.port())) << "nothing is left to forget";
}

TEST_F(ServerSafetyTest, SftpRefusesAChangedHostKey)
{
    SshServer ssh;
    if (!ssh.running())
        GTEST_SKIP() << "sshd test servers need root";
    const UploadRun unknown = runUpload(site, sftpArguments(ssh), ssh.password());
    EXPECT_EQ(unknown.exitCode, 1);
    // The unknown host key is shown as a SHA256 fingerprint with the unknown-key text.
    EXPECT_TRUE(unknown.err.contains(u"SHA256:")) << unknown.err.toStdString();
    EXPECT_TRUE(unknown.err.contains(t(uploadtexts::HostKeyUnknown)));

    ASSERT_EQ(runUpload(site, sftpArguments(ssh) << "--yes", ssh.password()).exitCode, 0);
    ASSERT_TRUE(ssh.restartWithNewHostKeys());
    changeSecondPage(site, "Тюльпаны");
    const UploadRun changed = runUpload(site, sftpArguments(ssh) << "--yes", ssh.password());
    EXPECT_EQ(changed.exitCode, 1);
    EXPECT_TRUE(changed.err.contains(t(uploadtexts::HostKeyChanged))) << changed.err.toStdString();
    EXPECT_NE(filesIn(ssh.root() + "/www").value("2.html"), site.readBytes("WF/2.html"));

    // Once the user forgets the old key, the new one is shown and may be trusted.
    ASSERT_TRUE(forgetKeys(site, Protocol::Sftp, ssh.port()));
    const UploadRun trusted = runUpload(site, sftpArguments(ssh) << "--yes", ssh.password());
    EXPECT_EQ(trusted.exitCode, 0) << trusted.err.toStdString();
    // After forgetting, the key is treated as a first connection and trusted with --yes.
    EXPECT_TRUE(trusted.err.contains(u"First connection")) << "asked again";
}

TEST_F(ServerSafetyTest, SftpWorksWithAServerThatOffersOnlyAnRsaHostKey)
{
    // The server offers only an RSA host key, and the run must name it as ssh-rsa.
    SshServer ssh({"rsa"});
    if (!ssh.running())
        GTEST_SKIP() << "sshd test servers need root";
    const UploadRun run = runUpload(site, sftpArguments(ssh) << "--yes", ssh.password());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"ssh-rsa"));
}

// The target already holds two files it got from elsewhere: index.html clashes with a site page,
// notes.txt with nothing.
TEST_F(ServerSafetyTest, FilesThisProgramDidNotPutThereAreListedKeptAndNeverRemoved)
{
    QTemporaryDir target;
    {
        QFile f(target.filePath("index.html"));
        f.open(QIODevice::WriteOnly);
        f.write("their own page");
        QFile n(target.filePath("notes.txt"));
        n.open(QIODevice::WriteOnly);
        n.write("theirs");
    }
    const QStringList args{"--protocol", "folder", "--remote", target.path()};
    // Without --yes the clash on index.html is listed and the run stops; notes.txt, which no site
    // file would replace, is not mentioned.
    const UploadRun asked = runUpload(site, args);
    EXPECT_EQ(asked.exitCode, 1);
    EXPECT_TRUE(asked.err.contains(u"index.html")) << asked.err.toStdString();
    EXPECT_FALSE(asked.err.contains(u"notes.txt"));
    EXPECT_EQ(filesIn(target.path()).keys(), (QStringList{"index.html", "notes.txt"})) << "nothing changed";

    ASSERT_EQ(runUpload(site, args + QStringList{"--yes"}).exitCode, 0);
    EXPECT_EQ(filesIn(target.path()).value("index.html"), site.readBytes("WF/index.html"));

    // A page gone from the site goes from the server; their file stays.
    QFile::remove(site.path("WF/2.html"));
    // No --yes now: index.html was published by this program in the last run.
    const UploadRun after = runUpload(site, args);
    EXPECT_EQ(after.exitCode, 0);
    EXPECT_EQ(after.files("removed"), QStringList{"2.html"});
    EXPECT_FALSE(QFile::exists(target.filePath("2.html")));
    EXPECT_EQ(filesIn(target.path()).value("notes.txt"), "theirs");
}

TEST_F(ServerSafetyTest, TheGuestbookWorksOnThePublishedSite)
{
    QTemporaryDir target;
    // Published into a plain folder, which the PHP server then serves.
    ASSERT_EQ(runUpload(site, {"--protocol", "folder", "--remote", target.path()}).exitCode, 0);
    PhpServer php(target.path());
    ASSERT_TRUE(php.running());
    QByteArray body;
    const QList<QPair<QByteArray, QString>> fields{
        {"a66", "a2"}, {"a33", "Петя"}, {"a37", "Москва"}, {"a38", "Хороший сайт"}, {"a70", "Отправить"}};
    // Each value is converted to Windows-1251 before percent-encoding, the same encoding the reply
    // and gbdat.php are checked in.
    for (const auto &[name, value] : fields)
        body += (body.isEmpty() ? "" : "&") + name + '=' + textfile::toCp1251(value).toPercentEncoding();
    QByteArray page;
    // curl posts the body from stdin (@-) with a 30-second limit and writes the reply page into
    // page.
    ASSERT_EQ(runCommand("curl",
                         {"-s", "-m", "30", "--data-binary", "@-",
                          QStringLiteral("http://127.0.0.1:%1/gb.php").arg(php.port())},
                         &page, body),
              0);
    EXPECT_TRUE(page.contains(textfile::toCp1251(QStringLiteral(" передано ! ")))) << page.constData();
    // The visitor's text must be stored in gbdat.php on the published site.
    EXPECT_TRUE(filesIn(target.path()).value("gbdat.php").contains(textfile::toCp1251(QStringLiteral("Хороший сайт"))));
}

}  // namespace
