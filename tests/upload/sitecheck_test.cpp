// The check of the live site after a publish, against real HTTP servers.
#include "serverkit.h"

#include "app/textfile.h"
#include "upload/sitecheck.h"
#include "upload/uploadtexts.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Turns a UTF-16 text from uploadtexts into a QString to compare with report lines.
QString t(const char16_t *text)
{
    return QString::fromUtf16(text);
}

class SiteCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // index.html carries Cyrillic text, so the charset the server declares matters for it.
        ASSERT_TRUE(textfile::writeAtomic(www.filePath("index.html"), "<html><body>Сад</body></html>"));
        // gb.php prints "records" when PHP runs it, but its source text when a plain server sends
        // it.
        ASSERT_TRUE(textfile::writeAtomic(www.filePath("gb.php"), "<?php\necho 'records';\n?>"));
    }
    QString address(const PhpServer &server) const { return QStringLiteral("http://127.0.0.1:%1").arg(server.port()); }
    QTemporaryDir www;
};

TEST_F(SiteCheckTest, PhpHostSendingUtf8IsCaughtAndTheGuestbookRuns)
{
    PhpServer php(www.path());
    ASSERT_TRUE(php.running());
    const SiteCheck check = checkSite(address(php), true);
    EXPECT_TRUE(check.mainAnswers());
    EXPECT_EQ(check.charset, "utf-8");
    // php -S declares utf-8, while the site's pages are meant for windows-1251, as the .htaccess
    // directive below shows.
    EXPECT_FALSE(check.charsetAgrees());
    EXPECT_TRUE(check.guestbookRuns());
    EXPECT_EQ(check.report(), (QStringList{t(uploadtexts::CheckMainOk), t(uploadtexts::CheckCharsetWrong).arg("utf-8"),
                                           t(uploadtexts::CheckGuestbookOk)}));
}

TEST_F(SiteCheckTest, AHostWithoutPhpShowsTheScriptsTextAndIsReported)
{
    PhpServer plain(www.path(), true);
    ASSERT_TRUE(plain.running());
    // This address ends with a slash, unlike the other tests.
    const SiteCheck check = checkSite(address(plain) + "/", true);
    EXPECT_TRUE(check.mainAnswers());
    EXPECT_TRUE(check.charsetAgrees()) << "no charset: the pages' own declaration holds";
    EXPECT_TRUE(check.guestbookShowsSource);
    EXPECT_EQ(check.report().value(2), t(uploadtexts::CheckGuestbookSource));
}

TEST_F(SiteCheckTest, NoServerAndAMissingPageAreReported)
{
    // freePort gives a port nobody listens on, so the connection fails, mainStatus stays 0 and the
    // report has one line.
    const SiteCheck none = checkSite(QStringLiteral("http://127.0.0.1:%1").arg(freePort()), false);
    EXPECT_EQ(none.mainStatus, 0);
    EXPECT_EQ(none.report().size(), 1);
    // Only the first 20 characters of the template are compared with the start of the line.
    EXPECT_TRUE(none.report().value(0).startsWith(t(uploadtexts::CheckNoAnswer).left(20)));

    QFile::remove(www.filePath("index.html"));
    PhpServer php(www.path());
    ASSERT_TRUE(php.running());
    // With index.html removed the server answers 404, and the first report line carries that
    // status.
    EXPECT_EQ(checkSite(address(php), false).report().value(0), t(uploadtexts::CheckMainStatus).arg(404));
}

TEST(CharsetDirective, IsAddedOnceToTheSitesOwnHtaccess)
{
    QTemporaryDir wf;
    // The directive is written with CRLF. The two later calls on a file with other content append
    // it only once, and the unterminated first line gets its own CRLF before it.
    ASSERT_TRUE(addCharsetDirective(wf.path()));
    EXPECT_EQ(textfile::readBytes(wf.filePath(".htaccess")), QByteArray("AddDefaultCharset windows-1251\r\n"));
    ASSERT_TRUE(textfile::writeAtomic(wf.filePath(".htaccess"), "Options -Indexes"));
    ASSERT_TRUE(addCharsetDirective(wf.path()));
    ASSERT_TRUE(addCharsetDirective(wf.path()));
    EXPECT_EQ(textfile::readBytes(wf.filePath(".htaccess")),
              QByteArray("Options -Indexes\r\nAddDefaultCharset windows-1251\r\n"));
}

}  // namespace
