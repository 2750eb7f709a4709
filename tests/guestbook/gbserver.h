#pragma once

#include "guestbook/guestbook.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Who sends a request: the source address (any of 127.0.0.0/8, so that the
// script's limits per address can be met) and further header lines.
struct GbClient
{
    QByteArray address = "127.0.0.1";
    QByteArray headers;  // "Name: value\r\n" lines
};

// A guestbook laid out as a web folder ("gb.php", "config.php", the support
// files of SCR) and served by `php -S` on 127.0.0.1, driven over HTTP.
class GbServer
{
public:
    // Writes the scripts of the guestbook and copies the support files; the
    // server is not started yet, so that a test can prepare the data files.
    explicit GbServer(const Guestbook &guestbook, const QString &pageFileName = "index.html");
    ~GbServer();

    QString folder() const { return m_dir.filePath("www"); }
    QString file(const QString &name) const { return folder() + '/' + name; }
    QByteArray read(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes) const;

    // Starts php -S with the given number of workers; false with a message when it does not answer.
    bool start(int workers = 4);
    // Errors, warnings and notices PHP logged so far.
    QByteArray phpLog() const;
    // The log so far, which is emptied (a test that expects PHP to complain).
    QByteArray takePhpLog() const;
    // Mail the script sent (what a sendmail would have received).
    QByteArray mail() const;

    struct Response
    {
        int status = 0;
        QByteArray headers;
        QByteArray body;
    };
    using Fields = QList<QPair<QByteArray, QByteArray>>;  // Windows-1251 names and values

    using Client = GbClient;

    // Requests with the cookies kept in *cookies (updated from Set-Cookie).
    Response get(const QByteArray &query, QMap<QByteArray, QByteArray> *cookies = nullptr,
                 const QByteArray &userAgent = "GbTest/1.0", const Client &client = {}) const;
    Response post(const Fields &fields, QMap<QByteArray, QByteArray> *cookies = nullptr,
                  const QByteArray &userAgent = "GbTest/1.0", const Client &client = {}) const;
    // Any file of the web folder, as the server hands it out.
    Response fetch(const QByteArray &path) const;

    // Lines of the data file (without the line that stops PHP).
    QList<QByteArray> records() const;
    // The number counter.php holds.
    int counter() const;

    int port() const { return m_port; }

private:
    Response request(const QByteArray &method, const QByteArray &target, const QByteArray &body,
                     QMap<QByteArray, QByteArray> *cookies, const QByteArray &userAgent, const Client &client) const;

    QTemporaryDir m_dir;
    QString m_dataFile;
    QProcess m_php;
    int m_port = 0;
};

// Windows-1251 bytes of a text.
QByteArray cp(const QString &text);
// A new record as the form on the page posts it.
GbServer::Fields recordFields(const QString &name, const QString &city, const QString &message,
                              const QString &email = {}, const QString &url = {}, const QString &pageName = {},
                              const QString &icq = {});
// The value of a hidden or text field in a page ("name=a68 value=\"...\"").
QByteArray fieldValue(const QByteArray &page, const QByteArray &name);
// Fails the test with the output when `php -l` finds a syntax error.
bool phpLint(const QString &path, QByteArray *output);
// A client at 127.0.0.<n>.
GbServer::Client clientAt(int n);
