// The upload window driven as a user drives it: a publish to a folder with
// progress and log, the plain-FTP warning, the overwrite question, and the
// password that never reaches the settings file.
#include "scriptedasker.h"
#include "testsite.h"

#include "app/textfile.h"
#include "upload/ui/uploadwindow.h"
#include "upload/uploadsettings.h"
#include "upload/uploadtexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString t(const char16_t *text)
{
    return QString::fromUtf16(text);
}

class UploadWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        site.writeBytes("WF/index.html", "<html>home</html>");
        site.writeBytes("WF/scr447gb.php", "<?php ?>");
        site.writeBytes("WF/Pic1.1", QByteArray(50000, 'p'));
    }
    void chooseFolderTarget()
    {
        // Index 3 is the folder target; the temporary folder stands in for the server.
        window.protocol()->setCurrentIndex(3);
        window.remote()->setText(target.path());
    }
    // The spy exists before publish, so a finish signalled right away is not missed. A false from
    // publish means nothing started; otherwise the result is the boolean of the first finish
    // signal.
    bool publishAndWait()
    {
        QSignalSpy finished(&window, &UploadWindow::publishFinished);
        if (!window.publish())
            return false;
        return finished.wait(60000) && finished.first().first().toBool();
    }

    TestSite site;
    QTemporaryDir target;
    ScriptedAsker asker;
    UploadWindow window{site.root(), asker};
};

TEST_F(UploadWindowTest, PublishesToAFolderShowingProgressAndLogAndKeepsTheSettings)
{
    chooseFolderTarget();
    ASSERT_TRUE(publishAndWait());
    // The site's scr447gb.php is published under the name gb.php.
    EXPECT_EQ(textfile::readBytes(target.filePath("gb.php")), QByteArray("<?php ?>"));
    EXPECT_EQ(window.progressBar()->value(), window.progressBar()->maximum());
    const QString log = window.log()->toPlainText();
    EXPECT_TRUE(log.contains(t(uploadtexts::Uploaded).arg("index.html"))) << log.toStdString();
    // Done is filled with 3 and two zeros; the site has three files.
    EXPECT_TRUE(log.contains(t(uploadtexts::Done).arg(3).arg(0).arg(0)));
    // Publishing to a fresh folder asks no question.
    EXPECT_TRUE(asker.asked.isEmpty());

    // A second window on the same site shows the stored protocol and folder, so the settings were
    // written.
    UploadWindow reopened(site.root(), asker);
    EXPECT_EQ(reopened.protocol()->currentIndex(), 3);
    EXPECT_EQ(reopened.remote()->text(), target.path());
}

TEST_F(UploadWindowTest, PlainFtpStartsOnlyAfterTheWarningAndThePasswordStaysOutOfTheFile)
{
    // Index 2 is plain FTP; answering No to its warning makes publish return false before any
    // upload.
    window.protocol()->setCurrentIndex(2);
    window.host()->setText("127.0.0.1");
    window.user()->setText("web");
    window.password()->setText("pa55-never-in-a-file");
    asker.answers = {QMessageBox::No};
    EXPECT_FALSE(window.publish());
    ASSERT_EQ(asker.asked.size(), 1);
    EXPECT_TRUE(asker.asked[0].text.startsWith(t(uploadtexts::PlainFtpWarning)));

    // The same window then publishes to a folder with remember on; the FTP password typed earlier
    // must still not appear in the ini file.
    chooseFolderTarget();
    window.remember()->setChecked(true);
    ASSERT_TRUE(publishAndWait());
    const QByteArray settings = textfile::readBytes(site.path("TLS/Velorin_FTP.ini")).value_or(QByteArray());
    EXPECT_TRUE(settings.contains("folder"));
    EXPECT_FALSE(settings.contains("pa55-never-in-a-file"));
}

TEST_F(UploadWindowTest, FilesFoundOnTheServerAreListedAndKeptWhenTheUserSaysNo)
{
    // A file already in the target brings up the overwrite question; No keeps it and uploads
    // nothing else.
    ASSERT_TRUE(textfile::writeAtomic(target.filePath("index.html"), "their page"));
    chooseFolderTarget();
    asker.answers = {QMessageBox::No};
    EXPECT_FALSE(publishAndWait());
    ASSERT_EQ(asker.asked.size(), 1);
    EXPECT_EQ(asker.asked[0].text, t(uploadtexts::AllowOverwrite).arg("index.html"));
    EXPECT_EQ(textfile::readBytes(target.filePath("index.html")), QByteArray("their page"));
    EXPECT_FALSE(QFile::exists(target.filePath("gb.php")));
    EXPECT_TRUE(window.log()->toPlainText().contains(t(uploadtexts::Declined)));
}

TEST_F(UploadWindowTest, ForgetsTheTrustedServerKeysAfterAskingAndOnlyThoseOfThatServer)
{
    const UploadFiles files(site.root());
    const QByteArray other = "other.example ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIOther\n";
    site.writeBytes("TLS/Velorin_FTP.known_hosts",
                    "[127.0.0.1]:2222 ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIThis\n" + other);
    Connection ftps;
    ftps.protocol = Protocol::Ftps;
    ftps.host = "127.0.0.1";
    ftps.port = 2222;
    ASSERT_TRUE(files.savePin(ftps, "sha256//pinned="));

    window.protocol()->setCurrentIndex(0);  // SFTP
    window.host()->setText("127.0.0.1");
    window.port()->setValue(2222);
    ASSERT_TRUE(window.forgetKeysButton()->isEnabled());
    // The first answer No must leave the pin and both host lines untouched.
    asker.answers = {QMessageBox::No};
    window.forgetKeysButton()->click();
    ASSERT_EQ(asker.asked.size(), 1);
    EXPECT_EQ(asker.asked[0].text, t(uploadtexts::ForgetKeysQuestion).arg("127.0.0.1:2222"));
    EXPECT_EQ(files.pin(ftps), "sha256//pinned=");
    EXPECT_TRUE(site.readBytes("TLS/Velorin_FTP.known_hosts").startsWith("[127.0.0.1]:2222"));

    // Yes clears the pin and leaves only the other host's line.
    asker.answers = {QMessageBox::Yes};
    window.forgetKeysButton()->click();
    EXPECT_EQ(files.pin(ftps), "");
    EXPECT_EQ(site.readBytes("TLS/Velorin_FTP.known_hosts"), other);
    EXPECT_TRUE(window.log()->toPlainText().contains(t(uploadtexts::KeysForgotten).arg("127.0.0.1:2222")));

    // Switching to the folder target disables the forget button.
    chooseFolderTarget();
    EXPECT_FALSE(window.forgetKeysButton()->isEnabled()) << "a folder has no key";
}

}  // namespace
