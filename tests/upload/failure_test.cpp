// Failures met while publishing to a real FTP server: network errors are tried
// again three times, a refused login never; each failure is told in plain
// Russian, and the server is left as it was.
#include "uploadkit.h"

#include "app/textfile.h"
#include "upload/ftptarget.h"
#include "upload/publisher.h"
#include "upload/uploadtexts.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Keeps the log; before the first file goes up it may delete a file of the site.
struct RecordingObserver : PublishObserver
{
    // Local path removed on every progress report; empty leaves the site alone.
    QString vanishing;
    QStringList notes;
    void fileDone(FileAction, const QString &) override { }
    void note(const QString &line) override { notes << line; }
    // Runs on each report, so the file goes before the first upload; removing it again later
    // simply fails.
    void progress(const PublishProgress &) override
    {
        if (!vanishing.isEmpty())
            QFile::remove(vanishing);
    }
    bool allowOverwrite(const QStringList &) override { return false; }
    bool cancelRequested() override { return false; }
    bool trustCertificate(const CertificateInfo &) override { return false; }
    bool trustHostKey(const QString &, const QString &) override { return false; }
    // Counts the log lines that carry the retry marker word, one per attempt after the first.
    qsizetype retries() const { return notes.filter(QStringLiteral("Попытка")).size(); }
};

// One row of the table below: how the server behaves, what the client gets wrong, and what must
// come out.
struct FailureCase
{
    const char *name;
    FtpServer::Options server;
    bool wrongPassword = false;
    bool vanishes = false;
    Failure failure = Failure::None;
    // Start of the text describeFailure must give; null only in the row expecting success, where
    // it is never read.
    const char16_t *told = nullptr;
    int retries = 0;
    // Empty means the row does not check the server's connection log.
    QStringList connections = {};  // as the server saw them, when it matters
};

// Lets gtest print a row by its name rather than as raw bytes.
void PrintTo(const FailureCase &c, std::ostream *out)
{
    *out << c.name;
}

class FailureTest : public ::testing::TestWithParam<FailureCase>
{ };

TEST_P(FailureTest, IsToldAndLeavesTheServerAsItWas)
{
    const FailureCase &c = GetParam();
    FtpServer ftp(c.server);
    ASSERT_TRUE(ftp.running());
    QTemporaryDir site;
    const QString wf = site.filePath("WF");
    QDir().mkpath(wf);
    for (const char *name : {"Pic1.1", "Pic2.1", "Pic3.1", "Pic4.1", "index.html", "2.html"})
        ASSERT_TRUE(textfile::writeAtomic(wf + '/' + name, QByteArray(20000, 'x') + name));

    Connection connection;
    connection.protocol = Protocol::Ftp;
    connection.host = QStringLiteral("127.0.0.1");
    connection.port = ftp.port();
    connection.user = QStringLiteral("web");
    // Only the login-refusal row sends a wrong password.
    connection.password = c.wrongPassword ? QStringLiteral("wrong") : ftp.password();
    connection.remote = QStringLiteral("www");
    FtpTarget target(connection, nullptr);
    RecordingObserver observer;
    // The file is removed after the plan is made, so the publish meets it missing only when it
    // reads it.
    if (c.vanishes)
        observer.vanishing = wf + "/Pic4.1";
    const PublishResult result = Publisher(target, observer, {wf, {}, false, 0, {}}).run();

    EXPECT_EQ(result.status.failure, c.failure) << result.status.detail.toStdString();
    EXPECT_EQ(observer.retries(), c.retries) << observer.notes.join('\n').toStdString();
    if (!c.connections.isEmpty()) {
        EXPECT_EQ(ftp.connections(), c.connections);
    }
    if (c.failure == Failure::None) {
        EXPECT_TRUE(result.siteWhole);
        // Six site files plus the manifest.
        EXPECT_EQ(filesIn(ftp.root() + "/www").size(), 7) << "the six files and the manifest";
        return;
    }
    EXPECT_FALSE(result.siteWhole);
    EXPECT_TRUE(describeFailure(result.status).startsWith(QString::fromUtf16(c.told)))
        << describeFailure(result.status).toStdString();
    if (c.vanishes) {
        EXPECT_TRUE(result.status.detail.endsWith(u"Pic4.1")) << "names the file";
    }
    // After any failure the remote folder holds no files at all, hidden ones included.
    EXPECT_EQ(QDir(ftp.root() + "/www").entryList(QDir::Files | QDir::Hidden), QStringList())
        << "no file of the site, no temporary file, no lock";
}

// The first attempt plus three retries, all dropped by a server that drops its first ten
// connections.
const QStringList FourDropped{"dropped", "dropped", "dropped", "dropped"};

// Dropping two connections costs two retries and then succeeds; dropping ten exhausts three
// retries; a wrong password is refused at once with one served connection; STOR answers 552 and
// 553 map to full disk and refused permission, as does a read-only folder; a vanished local file
// is told by its name.
INSTANTIATE_TEST_SUITE_P(
    Ftp, FailureTest,
    ::testing::Values(
        FailureCase{"ConnectionsLostAtFirstAreTriedAgain", {.dropFirst = 2}, false, false, Failure::None, nullptr, 2},
        FailureCase{"ThreeRetriesThenTheLostConnectionIsTold",
                    {.dropFirst = 10},
                    false,
                    false,
                    Failure::Network,
                    uploadtexts::Network,
                    3,
                    FourDropped},
        FailureCase{"ARefusedLoginIsNotTriedAgain",
                    {},
                    true,
                    false,
                    Failure::LoginRefused,
                    uploadtexts::LoginRefused,
                    0,
                    {"served"}},
        FailureCase{"DiskFull",
                    {.answerStor = "552 Insufficient storage space."},
                    false,
                    false,
                    Failure::DiskFull,
                    uploadtexts::DiskFull},
        FailureCase{"FileNameRefused",
                    {.answerStor = "553 Not allowed."},
                    false,
                    false,
                    Failure::PermissionDenied,
                    uploadtexts::PermissionDenied},
        FailureCase{"ReadOnlyFolder",
                    {.readOnly = true},
                    false,
                    false,
                    Failure::PermissionDenied,
                    uploadtexts::PermissionDenied},
        FailureCase{"LocalFileVanished", {}, false, true, Failure::LocalFileVanished, uploadtexts::LocalFileVanished}),
    [](const ::testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

}  // namespace
