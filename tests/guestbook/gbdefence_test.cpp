// The generated guestbook against an outsider: files that must not be served,
// password guessing, sessions, flooding and malformed posts.
#include "gbfixture.h"

#include <QDir>
#include <QRegularExpression>

#include <atomic>
#include <thread>

namespace {

using namespace gbtest;

// Both refusal texts go through cp like every other expected text, so that contains() compares
// them byte for byte with the response bodies.
const QByteArray LoginLimit = cp("Слишком много неверных попыток входа. Попробуйте снова через 15 минут.");
const QByteArray PostLimit = cp("Слишком много сообщений подряд. Подождите минуту и отправьте сообщение снова.");

// Any page without the record-count label counts as not logged in. That includes the login form,
// the wrong-password page and the limit message.
bool loggedIn(const GbServer::Response &r)
{
    return r.body.contains(cp("Всего записей"));
}

// Each raw header line is checked for the name, matched without regard to case and followed
// directly by a colon, and the rest of the line comes back trimmed. For example, "Set-Cookie:
// gbadmin=x; HttpOnly\r" with name "set-cookie" gives "gbadmin=x; HttpOnly", and the trim also
// drops the '\r' that splitting on '\n' leaves. A missing header and an empty one both give an
// empty array.
QByteArray headerValue(const QByteArray &headers, const QByteArray &name)
{
    for (const QByteArray &line : headers.split('\n')) {
        if (line.toLower().startsWith(name.toLower() + ':'))
            return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

// ---- files of the web folder

TEST_F(GbAdminTest, NoFileOfTheScriptServesItsContent)
{
    // The admin fixture starts with three records, so this one post makes four. Its example.com
    // address is what the poller looks for in leaked bodies.
    serveWithPassword("secret");
    server->post(recordFields("Имя", "Город", "Текст", "mail@example.com"), nullptr, "Secret-Agent/1.0");
    ASSERT_EQ(server->records().size(), 4);

    // Password changes while another client polls for the temporary files, as
    // an attacker does: none of them ever hands out the hash or a record.
    Cookies cookies;
    // The a68 value is read once from the page after login. It is then sent with all twenty
    // password changes, so it must stay accepted across them.
    const QByteArray token = fieldValue(login("secret", &cookies).body, "a68");
    std::atomic<bool> done = false;
    std::atomic<int> leaks = 0;
    // The poller stops after 2000 rounds or as soon as done is set. Each fetch whose body holds a
    // "$2y$" hash prefix or the posted address adds one to leaks, since a bool adds as 0 or 1.
    std::thread poller([&] {
        const QByteArray names[] = {"passwd.php.tmp",      "passwd.php.tmp.php", "gbdat.php.tmp",
                                    "gbdat.php.tmp.php",   "counter.php.tmp",    "counter.php.tmp.php",
                                    "gblimits.php.tmp.php"};
        for (int round = 0; round < 2000 && !done; ++round) {
            for (const QByteArray &name : names) {
                const QByteArray body = server->fetch(name).body;
                leaks += body.contains("$2y$") || body.contains("@example.com");
            }
        }
    });
    QByteArray password = "secret";
    // Each change sends the current password as a72 and the new one twice, as a73 and a74.
    // Carrying password forward means each change is made with the password set just before it,
    // ending at "pass19".
    for (int i = 0; i < 20; ++i) {
        const QByteArray next = "pass" + QByteArray::number(i);
        server->post({{"a66", "a7"}, {"a42", "ok"}, {"a68", token}, {"a72", password}, {"a73", next}, {"a74", next}},
                     &cookies);
        password = next;
    }
    // The poller must be stopped and joined before leaks is read, or the count could still grow.
    done = true;
    poller.join();
    EXPECT_EQ(leaks, 0);
    // A temporary file renamed away between the built-in server's look-up and its
    // open makes PHP log that it vanished; it served nothing, so only that may be logged.
    for (const QByteArray &line : server->takePhpLog().split('\n')) {
        // Only the two messages of a temporary file that disappeared mid-request are let through.
        // Any other PHP log line fails the test.
        const bool vanished = line.contains("Failed to open stream: No such file or directory in Unknown")
                              || (line.contains("Failed opening required") && line.contains(".tmp.php'"));
        EXPECT_TRUE(line.trimmed().isEmpty() || vanished) << line.constData();
    }
    // After twenty quick replacements passwd.php must still hold a hash, never an empty or
    // half-written file.
    EXPECT_TRUE(server->read("passwd.php").contains("$2y$")) << "the password was changed";

    // Every file the script keeps prints nothing when asked for directly.
    for (const QString &name : QDir(server->folder()).entryList(QDir::Files)) {
        // gb.php is the script itself and prints pages, so it is skipped. Files not ending in .php
        // are left to the check below.
        if (name == "gb.php" || !name.endsWith(".php"))
            continue;
        const QByteArray body = server->fetch(name.toLatin1()).body;
        EXPECT_EQ(body, QByteArray()) << qPrintable(name);
    }
    // A leftover ending in .tmp fails here. A leftover ending in .tmp.php is instead caught by the
    // empty-body check above.
    for (const QString &name : QDir(server->folder()).entryList(QDir::Files))
        EXPECT_TRUE(name.endsWith(".php") || name.endsWith(".gif") || name == "gb.lock") << qPrintable(name);
}

TEST_F(GbServerTest, DataFilesOfOlderGuestbooksStillRead)
{
    GbServer &s = serve();
    writeRecords(s, 3, 3);  // no guard line, a counter of plain digits
    EXPECT_TRUE(s.get("").body.contains("name1<"));
    s.post(recordFields("Новый", "Город", "Текст"));
    // Posting rewrites gbdat.php with the guard line on top. That is why fetching it directly at
    // the end yields an empty body.
    EXPECT_TRUE(s.read("gbdat.php").startsWith("<?php exit; ?>\n"));
    ASSERT_EQ(s.records().size(), 4);
    // records() lists the newest first. The new record takes number 4, after the three old ones,
    // and the counter moves to 4.
    EXPECT_EQ(fieldsOf(s.records().value(0)).value(0), "4");
    EXPECT_EQ(s.counter(), 4);
    EXPECT_EQ(s.fetch("gbdat.php").body, QByteArray());
}

// ---- password guessing

TEST_F(GbAdminTest, FailedLoginsAreLimitedPerAddress)
{
    serveWithPassword("secret");
    const GbServer::Client guesser = clientAt(20);
    Cookies cookies;
    // Five wrong tries are each checked normally. The sixth is refused before the password is
    // looked at.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(login("wrong" + QString::number(i), &cookies, guesser).body.contains(cp("НЕПРАВИЛЬНЫЙ ПАРОЛЬ !")));
    const GbServer::Response refused = login("secret", &cookies, guesser);
    EXPECT_TRUE(refused.body.contains(LoginLimit)) << refused.body.constData();
    EXPECT_FALSE(loggedIn(refused)) << "the right password does not help once the tries are used up";
    EXPECT_TRUE(login("wrong", &cookies, guesser).body.contains(LoginLimit));
    // The administrator at another address logs in, and a right password forgets that address's tries.
    Cookies admin;
    // Address 21 keeps its own count, apart from address 20. After one wrong try and a right
    // login, four more wrong tries still allow a login. Without the reset, 1 + 4 = 5 failures
    // would have blocked it.
    EXPECT_TRUE(login("wrong", &admin, clientAt(21)).body.contains(cp("НЕПРАВИЛЬНЫЙ ПАРОЛЬ !")));
    EXPECT_TRUE(loggedIn(login("secret", &admin, clientAt(21))));
    for (int i = 0; i < 4; ++i)
        login("wrong", &admin, clientAt(21));
    EXPECT_TRUE(loggedIn(login("secret", &admin, clientAt(21))));
}

// Twelve guesses arrive at once from one address. Exactly 5 are checked and 7 refused, so
// concurrent requests cannot slip past the limit of five.
TEST_F(GbAdminTest, ParallelGuessesCountToo)
{
    serveWithPassword("secret");
    std::atomic<int> checked = 0, limited = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 12; ++t)
        threads.emplace_back([&, t] {
            Cookies cookies;
            const QByteArray body = server
                                        ->post({{"a66", "a6"}, {"a67", "guess" + QByteArray::number(t)}}, &cookies,
                                               "GbTest/1.0", clientAt(30))
                                        .body;
            checked += body.contains(cp("НЕПРАВИЛЬНЫЙ ПАРОЛЬ !"));
            limited += body.contains(LoginLimit);
        });
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(checked, 5);
    EXPECT_EQ(limited, 7);
}

TEST_F(GbAdminTest, FailedLoginsAreLimitedOverall)
{
    serveWithPassword("secret");
    Cookies cookies;
    // Six addresses make five wrong tries each, 30 failures, none beyond the limit of any one
    // address. A fresh address with the right password is still refused, which shows a limit over
    // all addresses together.
    for (int address = 40; address < 46; ++address)
        for (int i = 0; i < 5; ++i)
            login("wrong", &cookies, clientAt(address));
    EXPECT_TRUE(login("secret", &cookies, clientAt(50)).body.contains(LoginLimit));
}

TEST_F(GbAdminTest, PasswordsOfUpTo64CharactersCount)
{
    // 8 + 56 = 64 characters.
    const QString longPassword = "Abcdefgh" + QString(56, u'z');
    serveWithPassword(longPassword);
    EXPECT_TRUE(server->read("passwd.php").contains("$gbPasswordChars = 64;"));
    Cookies cookies;
    // Both the first 8 characters alone and all 64 with the last one changed must fail, so every
    // one of the 64 characters counts.
    EXPECT_FALSE(loggedIn(login("Abcdefgh", &cookies)));
    EXPECT_FALSE(loggedIn(login(longPassword.chopped(1) + 'y', &cookies)));
    EXPECT_TRUE(loggedIn(login(longPassword, &cookies)));
    // The password-change form limits its inputs to the same 64 characters.
    EXPECT_TRUE(server->get("a66=a7", &cookies).body.contains("maxlength=64"));
}

TEST_F(GbAdminTest, EightCharacterHashesOfOlderGuestbooksKeepWorking)
{
    GbServer &s = serve();
    writeRecords(s, 1, 1);
    // passwd.php as older guestbooks wrote it: the hash of the first 8 characters.
    const QByteArray hash = *gbpassword::hash("secret12");
    s.write("passwd.php", "<?php\n$a53 = '" + hash + "';\n?>");
    Cookies cookies;
    EXPECT_TRUE(loggedIn(login("secret12", &cookies)));
    // Replaced at the login by a hash of the whole password.
    const QByteArray file = s.read("passwd.php");
    // The 60 characters after the first quote are the stored hash. They must differ from the old
    // one once the login rewrites the file.
    EXPECT_NE(file.mid(file.indexOf('\'') + 1, 60), hash);
    EXPECT_TRUE(file.contains("$gbPasswordChars = 64;"));
    Cookies again;
    EXPECT_TRUE(loggedIn(login("secret12", &again)));
    // Under the old hash of the first 8 characters, "secret123" would match, because its first 8
    // are "secret12". Refusing it shows the whole password is now hashed.
    EXPECT_FALSE(loggedIn(login("secret123", &again)));
}

// ---- sessions

TEST_F(GbAdminTest, PasswordChangeEndsTheOtherSessions)
{
    serveWithPassword("secret");
    Cookies first, second;
    const QByteArray token = fieldValue(login("secret", &first).body, "a68");
    ASSERT_TRUE(loggedIn(login("secret", &second)));
    server->post({{"a66", "a7"}, {"a42", "ok"}, {"a68", token}, {"a72", "secret"}, {"a73", "new1"}, {"a74", "new1"}},
                 &first);
    // The second session, opened before the change, is ended by it.
    EXPECT_FALSE(loggedIn(server->get("a66=a6", &second)));
    EXPECT_TRUE(loggedIn(server->get("a66=a6", &first))) << "the session that changed it goes on";
}

TEST_F(GbAdminTest, WrongPasswordLeavesTheSessionAlone)
{
    serveWithPassword("secret");
    Cookies cookies;
    login("secret", &cookies);
    // A forged login form with a wrong password, sent with the administrator's cookie.
    EXPECT_FALSE(loggedIn(server->post({{"a66", "a6"}, {"a67", "wrong"}}, &cookies)));
    // The failed forged login must not log out the session whose cookie it carried.
    EXPECT_TRUE(loggedIn(server->get("a66=a6", &cookies)));
}

TEST_F(GbAdminTest, SessionCookieAndFraming)
{
    serveWithPassword("secret");
    Cookies cookies;
    const GbServer::Response loginPage = server->get("a66=a5", &cookies);
    // Only a successful login starts a session. Viewing the login form sets no cookie.
    EXPECT_TRUE(cookies.isEmpty()) << "no session for looking at the login page";
    EXPECT_EQ(headerValue(loginPage.headers, "X-Frame-Options"), "DENY");
    // The public list (an empty query) carries no X-Frame-Options, while the login and admin pages
    // deny framing.
    EXPECT_TRUE(server->get("", &cookies).headers.indexOf("X-Frame-Options") < 0);
    const GbServer::Response list = login("secret", &cookies);
    const QByteArray cookie = headerValue(list.headers, "Set-Cookie");
    EXPECT_TRUE(cookie.startsWith("gbadmin=")) << list.headers.constData();
    EXPECT_TRUE(cookie.contains("SameSite=Strict")) << cookie.constData();
    EXPECT_TRUE(cookie.contains("HttpOnly"));
    EXPECT_FALSE(cookie.contains("secure")) << "plain HTTP";
    EXPECT_EQ(headerValue(list.headers, "X-Frame-Options"), "DENY");
    EXPECT_EQ(headerValue(server->get("a66=a6", &cookies).headers, "X-Frame-Options"), "DENY");
}

// ---- flooding and malformed posts

TEST_F(GbServerTest, RecordsArePostedOnlyAndAtMostFiveAMinute)
{
    GbServer &s = serve();
    const GbServer::Response byGet = s.get("a66=a2&a33=x&a37=y&a38=z");
    // A GET carrying record fields is refused with 405 and stores nothing.
    EXPECT_EQ(byGet.status, 405);
    EXPECT_TRUE(byGet.body.contains(cp("Ошибка! Запись добавляется только из формы гостевой книги.")));
    EXPECT_TRUE(s.records().isEmpty());

    // A forwarded-for header is the sender's own word: it buys no further posts.
    for (int i = 0; i < 8; ++i) {
        const GbServer::Client client{"127.0.0.60", "X-Forwarded-For: 10.0.0." + QByteArray::number(i) + "\r\n"};
        const GbServer::Response r =
            s.post(recordFields("Имя" + QString::number(i), "Город", "Текст"), nullptr, "GbTest/1.0", client);
        EXPECT_EQ(r.body.contains(PostLimit), i >= 5) << i;
    }
    EXPECT_EQ(s.records().size(), 5);
    // A different real address is not limited by the first one's count, so the total becomes six.
    EXPECT_FALSE(
        s.post(recordFields("Другой", "Город", "Текст"), nullptr, "GbTest/1.0", clientAt(61)).body.contains(PostLimit));
    EXPECT_EQ(s.records().size(), 6);
}

TEST_F(GbServerTest, HugeForbiddenMessageIsCutBeforeTheFilter)
{
    GbServer &s = serve();
    // 2 MB of a forbidden word (within the server's post size): the whole text
    // was masked, one copy of it for every word, before it was cut.
    QByteArray message;
    // Repeating the five-byte-plus word until the text reaches 2 MiB gives a text the server still
    // accepts but far longer than a stored record.
    while (message.size() < 2 * 1024 * 1024)
        message += cp("сука ");
    GbServer::Fields fields = recordFields("Имя", "Город", "");
    fields[6].second = message;
    const GbServer::Response r = s.post(fields);
    EXPECT_EQ(r.status, 200);
    const QList<QByteArray> f = fieldsOf(s.records().value(0));
    // The stored record splits into 13 fields. Field 8 holds the text, cut to at most 4096 bytes
    // and masked from its start, with no copy of the word left.
    ASSERT_EQ(f.size(), 13);
    EXPECT_LE(f[8].size(), 4096);
    EXPECT_TRUE(f[8].startsWith("*** *** ***"));
    EXPECT_FALSE(f[8].contains(cp("сука")));
}

TEST_F(GbServerTest, OversizedPostIsReported)
{
    GbServer &s = serve();
    GbServer::Fields fields = recordFields("Имя", "Город", "");
    // 9 MiB goes past the server's post size, so PHP drops the body. The script must still answer
    // with 413 and its own message.
    fields[6].second = QByteArray(9 * 1024 * 1024, 'a');
    const GbServer::Response r = s.post(fields);
    EXPECT_EQ(r.status, 413);
    EXPECT_TRUE(r.body.contains(cp("Ошибка! Сообщение слишком большое, оно не сохранено.")));
    EXPECT_TRUE(s.records().isEmpty());
    EXPECT_TRUE(s.takePhpLog().contains("exceeds the limit")) << "PHP's own note of the dropped post";
}

TEST_F(GbServerTest, ControlCharactersAreStrippedAndMailStillGoes)
{
    gb.setGbCa8(1);
    gb.setGbCa(7, "admin@example.com");
    GbServer &s = serve();
    const GbServer::Response r =
        s.post(recordFields("Им\x01я", "Го\x1fрод", QString("Те") + QChar(0) + "кст", "a@example.com"));
    EXPECT_EQ(r.status, 200);
    const QList<QByteArray> f = fieldsOf(s.records().value(0));
    EXPECT_EQ(f.value(3), cp("Имя"));
    EXPECT_EQ(f.value(7), cp("Город"));
    EXPECT_EQ(f.value(8), cp("Текст"));
    EXPECT_FALSE(s.mail().isEmpty());
}

TEST_F(GbServerTest, AddressesWithLongAndCyrillicDomains)
{
    GbServer &s = serve();
    const QByteArray wrongEmail = cp("Ошибка! Вы неправильно заполнили адрес e-mail.");
    // A long top-level domain, a Cyrillic domain and its punycode form are accepted. A one-letter
    // ending, an ending with a digit and a trailing newline are refused.
    const QList<QPair<QString, bool>> cases = {
        {"x@example.online", true}, {"x@пример.рф", true},   {"x@example.xn--p1ai", true},
        {"x@example.c", false},     {"x@example.o2", false}, {"x@пример.рф\n", false},
    };
    for (const auto &[email, accepted] : cases)
        EXPECT_EQ(!s.post(recordFields("Имя", "Город", "Текст", email)).body.contains(wrongEmail), accepted)
            << qPrintable(email);
    // Three posts are accepted, newest first, so index 1 is the Cyrillic address, stored without
    // any newline.
    EXPECT_EQ(fieldsOf(s.records().value(1)).value(4), cp("x@пример.рф"));
}

TEST_F(GbServerTest, EmptyAddressesGiveNoLinks)
{
    GbServer &s = serve();
    s.post(recordFields("Без ссылок", "Город", "Текст"));
    s.post(recordFields("Со ссылками", "Город", "Текст", "a@example.com", "example.com", "Сайт"));
    const QByteArray list = s.get("").body;
    EXPECT_FALSE(list.contains("href=\"mailto:\""));
    EXPECT_FALSE(list.contains("href=\"http://\""));
    EXPECT_TRUE(list.contains(cp("<b>Без ссылок</b>")));
    EXPECT_TRUE(list.contains(cp("[<font color=\"white\">HomePage</font>]")));
    EXPECT_TRUE(list.contains("href=\"mailto:a@example.com\""));
    EXPECT_TRUE(list.contains("href=\"http://example.com\" target=\"_top\""));
}

TEST_F(GbServerTest, NumbersNeverRepeatWhenTheCounterIsBehind)
{
    GbServer &s = serve();
    writeRecords(s, 3, 3);
    s.write("counter.php", "0");  // reset, as an upload of the shipped files would
    s.post(recordFields("Новый", "Город", "Текст"));
    // The new record still gets 4, one past the highest stored number, rather than reusing a
    // number from the reset counter. The counter then catches up to 4.
    EXPECT_EQ(fieldsOf(s.records().value(0)).value(0), "4");
    EXPECT_EQ(s.counter(), 4);
}

TEST_F(GbAdminTest, OnlyTheDeleteButtonDeletes)
{
    serveWithPassword("secret");
    Cookies cookies;
    const QByteArray token = fieldValue(login("secret", &cookies).body, "a68");
    // An empty button value and two other labels leave all three records. Only the full delete
    // label removes record 2.
    for (const QByteArray &button : {QByteArray(), cp("Добавить"), cp("Удалить")}) {
        server->post({{"a66", "a8"}, {"a68", token}, {"a30", "2"}, {"a70", button}}, &cookies);
        EXPECT_EQ(server->records().size(), 3) << button.constData();
    }
    server->post({{"a66", "a8"}, {"a68", token}, {"a30", "2"}, {"a70", cp("Удалить эту запись")}}, &cookies);
    EXPECT_EQ(server->records().size(), 2);
}

}  // namespace
