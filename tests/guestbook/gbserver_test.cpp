// The generated guestbook script served by php -S and driven over HTTP.
#include "gbfixture.h"

#include <QRegularExpression>
#include <QSet>

#include <string_view>
#include <thread>

namespace {

using namespace gbtest;
using namespace std::literals;

// Texts of the page that go into the scripts: each must stay a plain string
// of PHP, never code, whatever the conversion to Windows-1251 makes of it.
const std::u16string_view HostileTexts[] = {
    u"Книга＇.print(＇X＇).＇"sv,
    u"Адм＂.print(＂Y＂).＂"sv,
    u"Книга ＇Уют＇"sv,
    u"＄a1 ＄{a2} {＄a3}"sv,
    u"＼＇ ＼＂ ＼＼ ＼"sv,
    u"Книга 'отзывов' \\ \"$x\" {$a1} ${a2}"sv,
    u"конец\\"sv,
    u"строка\nещё\r\nи ещё"sv,
    u"?> <?php print('Z'); ?>"sv,
    u"нуль\0байт"sv,
    u"'.print('W').'"sv,
    u"\".print(\"V\").\""sv,
};

TEST_F(GbServerTest, PageTextsStayDataInEveryGeneratedFile)
{
    // Each text goes into the title, the administrator's name and GbCa5, then a new server is
    // served. php -l must accept every file, so no text may end a string or the script.
    for (const std::u16string_view hostile : HostileTexts) {
        const QString text = QString::fromUtf16(hostile.data(), qsizetype(hostile.size()));
        SCOPED_TRACE(text.toStdString());
        gb.setGbLine(1, text);  // the title: $gbTitle in the script, $a11 in the configuration
        gb.setGbCa(6, text);    // the administrator's name
        gb.setGbCa(5, text);    // the messenger form's address
        GbServer &s = serve();
        // passwd.php and badwords.php are the SCR copies, not Guestbook output, and are checked as
        // well.
        for (const char *name : {"gb.php", "config.php", "passwd.php", "badwords.php"}) {
            QByteArray out;
            EXPECT_TRUE(phpLint(s.file(name), &out)) << name << ": " << out.constData();
        }
        // The title arrives as its Windows-1251 bytes, and nothing ran before the page.
        const QByteArray page = s.get("").body;
        // A page that starts with <html> shows that nothing was printed before it.
        EXPECT_TRUE(page.startsWith("<html>")) << page.left(80).constData();
        EXPECT_TRUE(page.contains("<title>" + cp(text) + "</title>")) << page.left(200).constData();
        // The a66=addf page links to index.html, the page name GbServer uses by default.
        EXPECT_TRUE(s.get("a66=addf").body.contains("href=\"index.html\""));
        // Emptying the log checks each text's round on its own and leaves the next serve() a clean
        // start.
        EXPECT_EQ(s.takePhpLog(), QByteArray());
    }
}

TEST_F(GbServerTest, NewRecordIsCleanedAndStored)
{
    GbServer &s = serve();
    // @ becomes a, | becomes I, $ becomes S and # becomes №. "][" and "}{" become X and the
    // remaining brackets /, so [a][b] is /aXb/. HTML is escaped, two backslashes are stored as
    // one, and surrounding blanks are trimmed.
    const auto r = s.post(recordFields("  Петя@mail|x$y#z [a][b] {c}{d} <b>\"'&\\\\  ", "Москва",
                                       "Строка1\r\nСтрока2 <i>", "a.b-c_d@Mail.Example.RU", "", "", "123-456-789 012"));
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.body.contains(cp("Ваше сообщение:"))) << r.body.constData();
    EXPECT_TRUE(r.body.contains(cp(" передано ! ")));
    EXPECT_TRUE(r.headers.contains("charset=windows-1251"));
    const QList<QByteArray> lines = s.records();
    ASSERT_EQ(lines.size(), 1);
    const QList<QByteArray> f = fieldsOf(lines[0]);
    ASSERT_EQ(f.size(), 13);
    EXPECT_EQ(f[0], "1");
    EXPECT_EQ(f[1], "127.0.0.1");
    EXPECT_TRUE(QRegularExpression(QString::fromUtf16(u"^\\d{1,2}-е (января|февраля|марта|апреля|мая|июня|июля|августа|"
                                                      u"сентября|октября|ноября|декабря) \\d{4}г\\. \\d\\d:\\d\\d$"))
                    .match(textfile::fromCp1251(f[2]))
                    .hasMatch())
        << f[2].constData();
    EXPECT_EQ(f[3], cp("ПетяamailIxSy№z /aXb/ /cXd/ &lt;b&gt;&quot;&#039;&amp;\\"));
    EXPECT_EQ(f[4], "a.b-c_d@Mail.Example.RU");
    EXPECT_EQ(f[5], "http://");
    EXPECT_EQ(f[6], "HomePage");
    EXPECT_EQ(f[7], cp("Москва"));
    // CR LF becomes <br>. The number field keeps only its digits, cut to nine, so "123-456-789
    // 012" gives 123456789.
    EXPECT_EQ(f[8], cp("Строка1<br>Строка2 &lt;i&gt;"));
    EXPECT_EQ(f[9], "123456789");
    // Field 10 is the request's User-Agent, and the last two fields start empty.
    EXPECT_EQ(f[10], "GbTest/1.0");
    EXPECT_EQ(f[11], "");
    EXPECT_EQ(f[12], "");
    EXPECT_EQ(s.counter(), 1);
}

TEST_F(GbServerTest, AddressesNumbersAndLengths)
{
    GbServer &s = serve();
    struct Case
    {
        QString url, icq;
        QByteArray storedUrl, storedIcq;
    };
    const Case cases[] = {
        {"example.com", "", "http://example.com", "n/a"},
        {"https://example.com/a", "abc", "https://example.com/a", "n/a"},
        {"javascript:alert(1)", "12345", "http://javascript:alert(1)", "12345"},
    };
    for (const Case &c : cases)
        s.post(recordFields("Имя", "Город", "Текст", "", c.url, "Стр", c.icq));
    const QString longName = QString(200, u'ж');
    s.post(recordFields(longName, "Город", QString(5000, u'я')));
    const QList<QByteArray> lines = s.records();
    ASSERT_EQ(lines.size(), 4);
    for (int i = 0; i < 3; ++i) {
        // Records are stored newest first, so the case posted first is at index 3 - i.
        const QList<QByteArray> f = fieldsOf(lines[3 - i]);
        EXPECT_EQ(f[5], cases[i].storedUrl);
        EXPECT_EQ(f[9], cases[i].storedIcq);
    }
    const QList<QByteArray> f = fieldsOf(lines[0]);
    // Each Cyrillic letter is one byte in Windows-1251, so the name is cut at 128 characters and
    // the message at 4096.
    EXPECT_EQ(f[3].size(), 128);
    EXPECT_EQ(f[8].size(), 4096);
}

TEST_F(GbServerTest, InputErrorsStoreNothing)
{
    GbServer &s = serve();
    const QByteArray wrongEmail = cp("Ошибка! Вы неправильно заполнили адрес e-mail.");
    const QByteArray missing = cp("Ошибка! Вы не заполнили обязательные поля.<br> Они отмечены * ");
    // Addresses with a line break, a trailing @ or non-ASCII characters are refused, and blanks
    // alone do not fill a required field.
    const QList<QPair<GbServer::Fields, QByteArray>> cases = {
        {recordFields("Имя", "Город", "Текст", "bad@"), wrongEmail},
        {recordFields("Имя", "Город", "Текст", "a@b.ru\n"), wrongEmail},
        {recordFields("Имя", "Город", "Текст", "a@b.ru\nBcc: x@y.ru"), wrongEmail},
        {recordFields("Имя", "Город", "Текст", "имя@почта.рф"), wrongEmail},
        {recordFields("", "Город", "Текст"), missing},
        {recordFields("Имя", "", "Текст"), missing},
        {recordFields("Имя", "Город", ""), missing},
        {recordFields("   ", "Город", "Текст"), missing},
    };
    for (const auto &[fields, message] : cases) {
        const QByteArray body = s.post(fields).body;
        EXPECT_TRUE(body.contains(message)) << body.constData();
        EXPECT_TRUE(body.contains(cp("Вернуться назад")));
    }
    // None of the refused posts stored a record or moved the counter.
    EXPECT_TRUE(s.records().isEmpty());
    EXPECT_EQ(s.counter(), 0);
}

TEST_F(GbServerTest, ForbiddenWordsAreMaskedInAnyCase)
{
    GbServer &s = serve();
    // Matching ignores case, and a field that is only a forbidden word becomes *** as a whole. The
    // page name comes back as typed.
    s.post(recordFields("СуКа", "Город", "Ну ты СУКА и сука, Fuck!", "", "", "хлебать"));
    const QList<QByteArray> f = fieldsOf(s.records().value(0));
    EXPECT_EQ(f[3], "***");
    EXPECT_EQ(f[8], cp("Ну ты *** и ***, ***!"));
    EXPECT_EQ(f[6], cp("хлебать"));

    // With GbCa9 at 0 the same word is stored unmasked. serve() rebuilds the server, so the
    // changed configuration is written.
    gb.setGbCa(9, "0");
    GbServer &unfiltered = serve();
    unfiltered.post(recordFields("сука", "Город", "Текст"));
    EXPECT_EQ(fieldsOf(unfiltered.records().value(0))[3], cp("сука"));
}

TEST_F(GbServerTest, PagingLinks)
{
    GbServer &s = serve();
    // 25 records at ten per page: the first page shows 25 down to 16, and a26 is the offset of the
    // first record shown, 20 for the last page.
    writeRecords(s, 25, 25);
    const QByteArray first = s.get("").body;
    EXPECT_TRUE(first.contains("name25<"));
    EXPECT_TRUE(first.contains("name16<"));
    EXPECT_FALSE(first.contains("name15<"));
    EXPECT_TRUE(first.contains("href=\"gb.php?a26=10&amp;a28=25\"><img src=\"next.gif\""));
    EXPECT_TRUE(first.contains("href=\"gb.php?a26=20&amp;a28=25\"><img src=\"last.gif\" alt=\"" + cp("Последняя")));
    EXPECT_TRUE(first.contains(cp("alt=\"Следующие 10\"")));
    EXPECT_FALSE(first.contains("first.gif"));

    // Offset 20 shows records 5 to 1, with first and previous links but no next link.
    const QByteArray last = s.get("a26=20&a28=25").body;
    EXPECT_TRUE(last.contains("name5<"));
    EXPECT_TRUE(last.contains("name1<"));
    EXPECT_FALSE(last.contains("name6<"));
    EXPECT_TRUE(last.contains("href=\"gb.php?a26=0&amp;a28=25\"><img src=\"first.gif\""));
    EXPECT_TRUE(last.contains("href=\"gb.php?a26=10&amp;a28=25\"><img src=\"prev.gif\""));
    EXPECT_FALSE(last.contains("next.gif"));

    // With exactly two pages the last link is the second page, not an empty third one.
    writeRecords(s, 20, 20);
    EXPECT_TRUE(s.get("").body.contains("href=\"gb.php?a26=10&amp;a28=20\"><img src=\"last.gif\""));
    // A negative offset is served exactly like the first page.
    EXPECT_EQ(s.get("a26=-5").body, s.get("").body);
}

TEST_F(GbServerTest, OldestRecordDropsAtTheLimit)
{
    GbServer &s = serve();
    // One post onto 4097 stored records adds 4098 and drops record 1, leaving 4097 lines.
    writeRecords(s, 4097, 4097);
    s.post(recordFields("Новый", "Город", "Текст"));
    const QList<QByteArray> lines = s.records();
    ASSERT_EQ(lines.size(), 4097);
    EXPECT_EQ(fieldsOf(lines.first())[0], "4098");
    EXPECT_EQ(fieldsOf(lines.last())[0], "2");
}

TEST_F(GbServerTest, ParallelPostsLoseNothing)
{
    GbServer &s = serve(8);
    std::vector<std::thread> threads;
    // Ten writers at ten addresses, each within its share of posts a minute.
    for (int t = 0; t < 10; ++t)
        threads.emplace_back([&s, t] {
            for (int i = 0; i < 5; ++i)
                s.post(recordFields(QStringLiteral("Поток %1 запись %2").arg(t).arg(i), "Город", "Текст"), nullptr,
                       "GbTest/1.0", clientAt(10 + t));
        });
    for (std::thread &t : threads)
        t.join();
    const QList<QByteArray> lines = s.records();
    ASSERT_EQ(lines.size(), 50);
    QSet<QByteArray> numbers, names;
    for (const QByteArray &line : lines) {
        const QList<QByteArray> f = fieldsOf(line);
        ASSERT_EQ(f.size(), 13) << line.constData();
        EXPECT_EQ(f[12], "");
        numbers.insert(f[0]);
        names.insert(f[3]);
        // 50 distinct numbers in 1..50, 50 distinct names and a counter of 50 show that no post
        // was lost or numbered twice.
        EXPECT_TRUE(f[0].toInt() >= 1 && f[0].toInt() <= 50);
    }
    EXPECT_EQ(numbers.size(), 50);
    EXPECT_EQ(names.size(), 50);
    EXPECT_EQ(s.counter(), 50);
}

TEST_F(GbServerTest, MailInKoi8WithCleanHeaders)
{
    // GbCa8 set to 1 with an address in GbCa7 makes each new record send mail to that address.
    gb.setGbCa8(1);
    gb.setGbCa(7, "admin@example.com");
    GbServer &s = serve();
    // The CR LF inside the name must not start a header line of its own, which the "\nBcc:" check
    // confirms.
    s.post(recordFields("Иван\r\nBcc: evil@example.com", "Тула", "Привет\r\nмир", "ivan@example.com"));
    const QByteArray mail = s.mail();
    ASSERT_FALSE(mail.isEmpty());
    EXPECT_FALSE(mail.contains("\nBcc:"));
    EXPECT_TRUE(mail.contains("Reply-To: ivan@example.com"));
    // The sender is the guestbook's title in encoded words, with the administrator's address.
    EXPECT_TRUE(QRegularExpression("\nFrom: (=\\?KOI8-R\\?B\\?[A-Za-z0-9+/=]+\\?=\\s+)+<admin@example.com>\r?\n")
                    .match(QString::fromLatin1(mail))
                    .hasMatch())
        << mail.constData();
    // Checks every encoded word in the mail, not only those of From.
    for (const QRegularExpressionMatch &word :
         QRegularExpression("=\\?[^?]+\\?B\\?[^?]*\\?=").globalMatch(QString::fromLatin1(mail)))
        EXPECT_LE(word.capturedLength(), 75) << "an encoded word is at most 75 characters long";
    EXPECT_TRUE(mail.contains("charset=koi8-r"));
    const QByteArray koiText = QByteArray("\xf0\xd2\xc9\xd7\xc5\xd4\n\xcd\xc9\xd2");  // "Привет\nмир" in KOI8-R
    EXPECT_TRUE(mail.contains(koiText));
    const QRegularExpression subject("Subject: =\\?KOI8-R\\?B\\?([A-Za-z0-9+/=]+)\\?=");
    const auto m = subject.match(QString::fromLatin1(mail));
    ASSERT_TRUE(m.hasMatch()) << mail.constData();
    const QByteArray decoded = QByteArray::fromBase64(m.captured(1).toLatin1());
    // "Новое сообщение от: " in KOI8-R, then the name on one line.
    EXPECT_TRUE(decoded.startsWith("\xee\xcf\xd7\xcf\xc5 \xd3\xcf\xcf\xc2\xdd\xc5\xce\xc9\xc5 \xcf\xd4: "));
    EXPECT_FALSE(decoded.contains('\n'));
}

// ---- administrator

TEST_F(GbAdminTest, NobodyLogsInWhileNoPasswordIsSet)
{
    GbServer &s = serve();
    writeRecords(s, 3, 3);
    Cookies cookies;
    // With SCR's passwd.php as copied, the page reports no password and has no a67 box. Posted
    // logins, empty, GbCa10's default J4 or any other, never reach the list.
    const QByteArray page = s.get("a66=a5", &cookies).body;
    EXPECT_TRUE(page.contains(cp("Администрирование")));
    EXPECT_TRUE(page.contains(cp("Пароль администратора не задан")));
    EXPECT_FALSE(page.contains("name=a67"));
    for (const char *password : {"", "J4", "password"}) {
        const QByteArray list = s.post({{"a66", "a6"}, {"a67", password}}, &cookies).body;
        EXPECT_FALSE(list.contains(cp("Всего записей"))) << password;
    }
}

TEST_F(GbAdminTest, WrongOrMissingPasswordIsRefused)
{
    // Stores only a hash of "secret", plus three records.
    serveWithPassword("secret");
    Cookies cookies;
    const QByteArray form = server->get("a66=a5", &cookies).body;
    // The box is capped at 64 characters, the limit written into passwd.php.
    EXPECT_TRUE(form.contains("<input type=password name=a67 maxlength=64"));
    // A prefix of the password is refused like any wrong one.
    for (const char *password : {"wrong", "", "secre"}) {
        const QByteArray page = login(password, &cookies).body;
        EXPECT_TRUE(page.contains(cp("НЕПРАВИЛЬНЫЙ ПАРОЛЬ !"))) << password;
        EXPECT_TRUE(page.contains(cp("Войти заново")));
        EXPECT_FALSE(page.contains(cp("Всего записей")));
    }
    // The password only counts when posted, never from the address.
    EXPECT_FALSE(server->get("a66=a6&a67=secret", &cookies).body.contains(cp("Всего записей")));
}

TEST_F(GbAdminTest, LoginThenDeleteAndCommentWithTheToken)
{
    serveWithPassword("secret");
    Cookies cookies;
    server->get("a66=a5", &cookies);
    const QByteArray before = cookies.value("gbadmin");
    const auto r = login("secret", &cookies);
    // 3 records with 4094 left: the 4097-line capacity seen in OldestRecordDropsAtTheLimit.
    EXPECT_TRUE(r.body.contains(cp("Всего записей: 3 (осталось: 4094)"))) << r.body.constData();
    EXPECT_NE(cookies.value("gbadmin"), before) << "a new session id at login";
    // a68 carries a 32-character token, which delete and comment posts must send back.
    const QByteArray token = fieldValue(r.body, "a68");
    ASSERT_EQ(token.size(), 32);

    // Navigation through the session alone.
    EXPECT_TRUE(server->get("a66=a6", &cookies).body.contains(cp("Всего записей: 3")));

    // A forged form: no token, a wrong token, or another browser's session.
    const GbServer::Fields remove = {{"a66", "a8"}, {"a30", "2"}, {"a70", cp("Удалить эту запись")}};
    Cookies stranger;
    // Each attempt must leave all three records: no token, a wrong token of the right length, or
    // the right token with an empty jar.
    for (const auto &[fields, jar] : QList<QPair<GbServer::Fields, Cookies *>>{
             {remove, &cookies},
             {remove + GbServer::Fields{{"a68", "0123456789abcdef0123456789abcdef"}}, &cookies},
             {remove + GbServer::Fields{{"a68", token}}, &stranger}}) {
        server->post(fields, jar);
        EXPECT_EQ(server->records().size(), 3);
    }

    const QByteArray deleted = server->post(remove + GbServer::Fields{{"a68", token}}, &cookies).body;
    EXPECT_TRUE(deleted.contains(cp("Запись удалена ! ")));
    QList<QByteArray> lines = server->records();
    ASSERT_EQ(lines.size(), 2);
    // Record 2 is gone, and the rest keep newest-first order, 3 then 1.
    EXPECT_EQ(fieldsOf(lines[0])[0], "3");
    EXPECT_EQ(fieldsOf(lines[1])[0], "1");

    // Comment: the administrator's form sends every field back as it shows it.
    const GbServer::Fields comment = {{"a66", "a8"},
                                      {"a68", token},
                                      {"a30", "3"},
                                      {"a31", "127.0.0.1"},
                                      {"a32", cp("1-е января 2026г. 10:00")},
                                      {"a33", cp("Имя & <друг>")},
                                      {"a34", "n@example.com"},
                                      {"a35", "http://example.com"},
                                      {"a36", "HomePage"},
                                      {"a37", cp("Москва")},
                                      {"a38", cp("text\r\nвторая")},
                                      {"a39", "n/a"},
                                      {"a40", "agent"},
                                      {"a41", cp("Спасибо #1\r\n<?php echo 1; ?>|")},
                                      {"a70", cp("Добавить комментарий")}};
    // The comment is cleaned like visitor input: # becomes №, | becomes I, HTML is escaped and CR
    // LF becomes <br>. No "<?" survives in the data file.
    const QByteArray done = server->post(comment, &cookies).body;
    EXPECT_TRUE(done.contains(cp("Комментарий администратора:")));
    EXPECT_TRUE(done.contains(cp(" передан !")));
    const QList<QByteArray> f = fieldsOf(server->records()[0]);
    EXPECT_EQ(f[3], cp("Имя &amp; &lt;друг&gt;"));
    EXPECT_EQ(f[8], cp("text<br>вторая"));
    EXPECT_EQ(f[11], cp("Спасибо №1<br>&lt;?php echo 1; ?&gt;I"));
    for (const QByteArray &line : server->records())
        EXPECT_FALSE(line.contains("<?"));

    // The boxes show what was typed, so sending them again changes nothing.
    const QByteArray admin = server->get("a66=a6", &cookies).body;
    // The box value holds the escaped text, so a browser shows and sends back "Имя & <друг>", and
    // the repeated post stores the same bytes.
    EXPECT_TRUE(admin.contains("name=a33 value=\"" + cp("Имя &amp; &lt;друг&gt;") + "\""));
    server->post(comment, &cookies);
    EXPECT_EQ(fieldsOf(server->records()[0])[3], cp("Имя &amp; &lt;друг&gt;"));
    // The public list shows the comment with the administrator's name.
    const QByteArray list = server->get("").body;
    // GbCa7 is empty, so the administrator's name is shown in red as plain text.
    EXPECT_TRUE(list.contains(cp("<font color=\"red\">Администратор</font>: Спасибо №1<br>&lt;?php")))
        << "no mail link without the administrator's address";
}

TEST_F(GbAdminTest, CountLineNamesTheFixedLimit)
{
    // GbCa4 lowered to 5 with 6 records, yet the count line still names the fixed 4096 limit.
    gb.setGbCa(4, "5");
    serveWithPassword("secret");
    writeRecords(*server, 6, 6);
    Cookies cookies;
    EXPECT_TRUE(login("secret", &cookies)
                    .body.contains(cp("Всего записей: 6 (У вас больше 4096 записей (максимальный предел) "
                                      "старые сообщения будут автоматически удаляться)")));
}

TEST_F(GbAdminTest, PasswordChange)
{
    serveWithPassword("secret");
    Cookies cookies;
    login("secret", &cookies);
    const QByteArray form = server->get("a66=a7", &cookies).body;
    EXPECT_TRUE(form.contains(cp("Изменение пароля")));
    const QByteArray token = fieldValue(form, "a68");
    ASSERT_FALSE(token.isEmpty());
    // Posts a password change with the given old password, the new one twice, and a token.
    auto change = [&](const char *old, const char *fresh, const char *again, const QByteArray &tok) {
        return server
            ->post({{"a66", "a7"}, {"a42", "ok"}, {"a68", tok}, {"a72", old}, {"a73", fresh}, {"a74", again}}, &cookies)
            .body;
    };
    // Each error page carries its message and a back button, and none of them changes passwd.php.
    const QList<std::tuple<const char *, const char *, const char *, QString>> errors = {
        {"wrong", "new1", "new1", "Неверно введён старый пароль."},
        {"secret", "", "", "Новый пароль не введён."},
        {"secret", "new1", "new2", "Ошибка при повторном введении нового пароля."},
    };
    const QByteArray original = server->read("passwd.php");
    for (const auto &[old, fresh, again, message] : errors) {
        const QByteArray page = change(old, fresh, again, token);
        EXPECT_TRUE(page.contains(cp(message))) << page.constData();
        EXPECT_TRUE(page.contains(cp("value=\"&nbsp;Назад\"")));
    }
    // A forged token never reaches the success page. The file keeps its exact bytes through all
    // failures.
    EXPECT_FALSE(change("secret", "new1", "new1", "forged").contains(cp("войти заново")));
    EXPECT_EQ(server->read("passwd.php"), original) << "no change without the token or with errors";

    const QByteArray done = change("secret", "new1", "new1", token);
    EXPECT_TRUE(done.contains(cp("войти заново")));
    EXPECT_TRUE(server->read("passwd.php").startsWith("<?php\n$a53 = '$2y$"));
    Cookies fresh;
    // After the change the old password fails in a fresh jar, and the new one logs in.
    EXPECT_TRUE(login("secret", &fresh).body.contains(cp("НЕПРАВИЛЬНЫЙ ПАРОЛЬ !")));
    EXPECT_TRUE(login("new1", &fresh).body.contains(cp("Всего записей")));
}

TEST_F(GbAdminTest, ClassicHashIsReplacedAtLogin)
{
    GbServer &s = serve();
    writeRecords(s, 1, 1);
    // The two-letter salt form of older guestbooks, made here by PHP itself.
    QProcess php;
    // crypt with the two-character salt J4 yields the 13-character classic DES hash.
    php.start("php", {"-r", "echo crypt('oldpass', 'J4');"});
    php.waitForFinished(10000);
    const QByteArray classic = php.readAllStandardOutput();
    ASSERT_EQ(classic.size(), 13);
    s.write("passwd.php", gbpassword::passwdFile(classic));
    Cookies cookies;
    // Login with the classic hash succeeds and rewrites passwd.php as $2y$. The second login shows
    // that the new hash still accepts the same password.
    EXPECT_TRUE(login("oldpass", &cookies).body.contains(cp("Всего записей")));
    const QByteArray file = s.read("passwd.php");
    EXPECT_TRUE(file.startsWith("<?php\n$a53 = '$2y$")) << file.constData();
    Cookies again;
    EXPECT_TRUE(login("oldpass", &again).body.contains(cp("Всего записей")));
}

TEST_F(GbAdminTest, AdministratorMayPostWithThePasswordInTheNumberField)
{
    serveWithPassword("secret12");
    // Without the administrator's session the number field is only a number:
    // no guessing there, and the digits of a wrong guess are all it keeps.
    for (const char *guess : {"secret12", "wrong345"})
        server->post(recordFields("admin@site [info]", "Город", "Текст $1", "", "", "", guess));
    // Without a session the name and message are cleaned. The number field keeps only digits,
    // newest first: 345 from wrong345 and 12 from secret12.
    for (const QByteArray &line : server->records().mid(0, 2)) {
        const QList<QByteArray> f = fieldsOf(line);
        EXPECT_EQ(f[3], "adminasite /info/");
        EXPECT_EQ(f[8], cp("Текст S1"));
    }
    EXPECT_EQ(fieldsOf(server->records()[0])[9], "345");
    EXPECT_EQ(fieldsOf(server->records()[1])[9], "12");

    Cookies cookies;
    login("secret12", &cookies);
    // With the login session the same post keeps name and message as typed, and the number field
    // is stored as n/a, not as the password.
    server->post(recordFields("admin@site [info]", "Город", "Текст $1", "", "", "", "secret12"), &cookies);
    const QList<QByteArray> f = fieldsOf(server->records()[0]);
    EXPECT_EQ(f[3], "admin@site [info]");
    EXPECT_EQ(f[8], cp("Текст $1"));
    EXPECT_EQ(f[9], "n/a");
}

TEST_F(GbAdminTest, NoHashInAnyPageOrAddress)
{
    serveWithPassword("secret");
    const QByteArray passwd = server->read("passwd.php");
    const QByteArray hash = passwd.mid(passwd.indexOf('\'') + 1, 60);
    ASSERT_TRUE(hash.startsWith("$2y$"));
    Cookies cookies;
    QList<GbServer::Response> pages;
    // Login, the list at an offset, the password form, the public list and the login page, all
    // fetched with the session.
    pages << login("secret", &cookies) << server->get("a66=a6&a26=0", &cookies) << server->get("a66=a7", &cookies)
          << server->get("", &cookies) << server->get("a66=a5", &cookies);
    for (const GbServer::Response &page : pages) {
        EXPECT_FALSE(page.body.contains(hash));
        EXPECT_FALSE(page.body.contains("$2y$"));
        EXPECT_FALSE(page.headers.contains(hash));
        // No password box is ever prefilled.
        EXPECT_FALSE(page.body.contains("name=a67 value"));
    }
}

}  // namespace
