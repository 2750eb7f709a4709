// The window's cancel button stops a publish before its switch-over: the site
// on the server stays as it was, without temporary files or lock.
#include "scriptedasker.h"
#include "serverkit.h"
#include "testsite.h"

#include "app/textfile.h"
#include "upload/ui/uploadwindow.h"
#include "upload/uploadtexts.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Hidden files are included, so a leftover hidden file would change the map; an unreadable file
// maps to an empty array.
QMap<QString, QByteArray> filesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, textfile::readBytes(folder + '/' + name).value_or(QByteArray()));
    return files;
}

TEST(UploadWindowCancel, StopsThePublishBeforeTheSwitchOverAndLeavesTheSiteAsItWas)
{
    // The server reads slowly, so that the cancel meets the upload halfway.
    FtpServer ftp(FtpServer::Options{.bytesPerSecond = 256 * 1024});
    ASSERT_TRUE(ftp.running());
    TestSite site;
    // The first publish puts a small site on the server, the state the cancelled second publish
    // must leave unchanged.
    site.writeBytes("WF/index.html", "<html>first</html>");
    site.writeBytes("WF/Pic1.1", QByteArray(2000, 'p'));
    ScriptedAsker asker;
    UploadWindow window(site.root(), asker);
    window.protocol()->setCurrentIndex(2);  // FTP
    window.host()->setText("127.0.0.1");
    window.port()->setValue(ftp.port());
    window.user()->setText("web");
    window.password()->setText(ftp.password());
    window.remote()->setText("www");
    QSignalSpy finished(&window, &UploadWindow::publishFinished);
    asker.answers = {QMessageBox::Yes};  // the plain FTP warning
    ASSERT_TRUE(window.publish());
    ASSERT_TRUE(finished.wait(60000));
    // The first publish must succeed; on failure the window's log is printed.
    ASSERT_TRUE(finished.takeFirst().first().toBool()) << window.log()->toPlainText().toStdString();
    const QMap<QString, QByteArray> before = filesOf(ftp.root() + "/www");
    ASSERT_TRUE(before.contains("index.html"));

    site.writeBytes("WF/index.html", "<html>second</html>");
    // 1536 KiB at 256 KiB/s takes about six seconds to send, long enough for the cancel to land
    // mid-way.
    site.writeBytes("WF/Pic9.2", QByteArray(1536 * 1024, 'x'));
    asker.answers = {QMessageBox::Yes};
    ASSERT_TRUE(window.publish());
    const QDeadlineTimer deadline(30000);
    // Pumps the event loop in 20 ms slices until progress shows, for at most 30 s.
    while (window.progressBar()->value() == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_GT(window.progressBar()->value(), 0) << "the picture is on its way";
    ASSERT_TRUE(window.cancelButton()->isEnabled());
    window.cancelButton()->click();
    ASSERT_TRUE(finished.wait(60000));
    // A cancelled publish finishes with false.
    EXPECT_FALSE(finished.takeFirst().first().toBool());

    EXPECT_EQ(filesOf(ftp.root() + "/www"), before) << "the old pages, no temporary file, no lock";
    EXPECT_TRUE(window.log()->toPlainText().contains(QString::fromUtf16(uploadtexts::Cancelled)));
    EXPECT_TRUE(window.publishButton()->isEnabled());
    EXPECT_FALSE(window.cancelButton()->isEnabled());
    EXPECT_EQ(asker.asked.size(), 2) << "no question beyond the two plain-FTP warnings";
}

}  // namespace
