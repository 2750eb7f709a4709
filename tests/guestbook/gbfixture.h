/*
 * Serves a generated guestbook through a live php -S process so tests can drive it over HTTP.
 * GbServerTest builds a fresh GbServer from its member gb on every serve() call, so a test changes
 * gb first and serves after. Both TearDown and a repeated serve() expect the previous server to
 * have left PHP's log empty. GbAdminTest adds a hashed password file and three records, plus a
 * login helper that loads the a66=a5 page before posting the password with the same cookie jar.
 * writeRecords fills the data file and counter with numbered records, newest first.
 */
#pragma once

// Fixtures of the tests that serve the generated guestbook: a guestbook whose
// scripts are served by php -S, with a data file prepared by the test.
#include "gbserver.h"

#include "app/textfile.h"
#include "guestbook/gbpassword.h"
#include "guestbook/guestbook.h"
#include "testsite.h"

#include <gtest/gtest.h>

#include <memory>

namespace gbtest {

using Cookies = QMap<QByteArray, QByteArray>;

inline QList<QByteArray> fieldsOf(const QByteArray &line)
{
    return line.split('|');
}

// A data file line of the guestbook (number, address, date, name, ... comment).
inline QByteArray recordLine(int number, const QByteArray &name)
{
    // Splits into 13 fields on the bars, the last two after the agent being empty, the same shape
    // the script stores.
    return QByteArray::number(number) + "|127.0.0.1|" + cp("1-е января 2026г. 10:00") + '|' + name
           + "|n@example.com|http://example.com|HomePage|" + cp("Москва") + "|text " + name + "|n/a|agent||";
}

inline void writeRecords(GbServer &server, int count, int newest)
{
    QByteArray data;
    // With count 3 and newest 3 the lines are numbered 3, 2, 1. The counter gets newest, so the
    // next post is numbered newest + 1.
    for (int i = 0; i < count; ++i)
        data += recordLine(newest - i, "name" + QByteArray::number(newest - i)) + '\n';
    server.write("gbdat.php", data);
    server.write("counter.php", QByteArray::number(newest));
}

class GbServerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (server) {
            EXPECT_EQ(server->phpLog(), QByteArray()) << "PHP reported errors or warnings";
        }
    }

    GbServer &serve(int workers = 2)
    {
        EXPECT_TRUE(textfile::exists(TestSite::buildDir() + "/SCR/passwd.php"))
            << "the support files of SCR are missing: build the target velorin_scr";
        if (server) {
            EXPECT_EQ(server->phpLog(), QByteArray()) << "PHP reported errors or warnings";
        }
        // Replacing the pointer destroys the previous GbServer, which ends its php -S process
        // group before the new one starts.
        server = std::make_unique<GbServer>(gb);
        EXPECT_TRUE(server->start(workers)) << "php -S did not start";
        return *server;
    }

    Guestbook gb;
    std::unique_ptr<GbServer> server;
};

class GbAdminTest : public GbServerTest
{
protected:
    GbServer &serveWithPassword(const QString &password)
    {
        GbServer &s = serve();
        // The server is already running, but the file is only read when a script runs, so writing
        // it now still takes effect.
        s.write("passwd.php", gbpassword::passwdFile(*gbpassword::hash(gbpassword::scriptBytes(password))));
        writeRecords(s, 3, 3);
        return s;
    }

    GbServer::Response login(const QString &password, Cookies *cookies, const GbServer::Client &client = {})
    {
        // Any cookie this page sets is kept in the jar and sent along with the password post.
        server->get("a66=a5", cookies, "GbTest/1.0", client);
        return server->post({{"a66", "a6"}, {"a67", cp(password)}, {"a70", cp("Войти")}}, cookies, "GbTest/1.0",
                            client);
    }
};

}  // namespace gbtest
