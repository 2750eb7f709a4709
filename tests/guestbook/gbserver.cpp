/*
 * Runs a generated guestbook under PHP's built-in server inside a temporary folder and talks to it
 * over raw HTTP/1.0 sockets. The constructor fills www with the build's SCR support files plus
 * gb.php and config.php in Windows-1251. start() then picks a free loopback port and launches php
 * -S in its own session, with logs, sessions and sent mail redirected into the folder, and polls
 * until the port accepts. get, post and fetch all go through request(), which uses one connection
 * per request, reads until close and keeps a cookie jar current.
 */
#include "gbserver.h"

#include "app/textfile.h"
#include "testsite.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A free port on 127.0.0.1, as the system hands one out.
int freePort()
{
    // Binding to port 0 lets the kernel choose a port, read back with getsockname. The socket is
    // then closed so php -S can bind it. 0 means either call failed.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// A blocking connection to 127.0.0.1:port from the given loopback address; -1
// when nobody listens.
int connectTo(int port, const QByteArray &from = "127.0.0.1")
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The 60-second receive timeout bounds recv in request() when a server never closes.
    const timeval timeout{60, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    // Binding the source to another 127.0.0.x address makes the script see a different client. A
    // malformed address returns -1, as a refused connection does.
    sockaddr_in source{};
    source.sin_family = AF_INET;
    if (::inet_pton(AF_INET, from.constData(), &source.sin_addr) != 1
        || ::bind(fd, reinterpret_cast<sockaddr *>(&source), sizeof source) != 0) {
        ::close(fd);
        return -1;
    }
    sockaddr_in address = loopback(port);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

QByteArray cp(const QString &text)
{
    return textfile::toCp1251(text);
}

GbServer::Fields recordFields(const QString &name, const QString &city, const QString &message, const QString &email,
                              const QString &url, const QString &pageName, const QString &icq)
{
    // Names stay ASCII, and every value, including the submit caption, is converted to
    // Windows-1251.
    return {{"a66", "a2"},    {"a33", cp(name)},    {"a34", cp(email)}, {"a37", cp(city)},       {"a36", cp(pageName)},
            {"a35", cp(url)}, {"a38", cp(message)}, {"a39", cp(icq)},   {"a70", cp("Отправить")}};
}

QByteArray fieldValue(const QByteArray &page, const QByteArray &name)
{
    // Uses the first occurrence only. For name=a68 value="abc" the result is abc, and an absent
    // field gives an empty array.
    const QByteArray key = "name=" + name + " value=\"";
    const int at = page.indexOf(key);
    if (at < 0)
        return {};
    const int start = at + key.size();
    return page.mid(start, page.indexOf('"', start) - start);
}

GbServer::Client clientAt(int n)
{
    return {"127.0.0." + QByteArray::number(n), {}};
}

bool phpLint(const QString &path, QByteArray *output)
{
    QProcess php;
    // Output and errors are merged, so *output carries php -l's message whichever stream it used.
    php.setProcessChannelMode(QProcess::MergedChannels);
    php.start("php", {"-l", path});
    php.waitForFinished(30000);
    *output = php.readAll();
    return php.exitStatus() == QProcess::NormalExit && php.exitCode() == 0;
}

GbServer::GbServer(const Guestbook &guestbook, const QString &pageFileName)
{
    // www is the document root and sessions the PHP session store. Both live in the temporary
    // directory, which is removed with this object.
    QDir(m_dir.path()).mkpath("www");
    QDir(m_dir.path()).mkpath("sessions");
    const QString scr = TestSite::buildDir() + "/SCR";
    for (const QString &name : textfile::listFiles(scr))
        textfile::copyFile(scr + '/' + name, file(name));
    // Written after the SCR copies, so a gb.php or config.php found in SCR is replaced by the
    // generated one.
    write("gb.php", textfile::toCp1251(guestbook.GbIndex(pageFileName) + "\r\n"));
    write("config.php", textfile::toCp1251(guestbook.GbConfig() + "\r\n"));
    // Keeps the data file's name (GbCa2, gbdat.php by default) for records().
    m_dataFile = guestbook.GbCa(2);
}

GbServer::~GbServer()
{
    // start() made php a session leader, so the negative pid reaches every worker. SIGKILL follows
    // if SIGTERM has not ended it within 3 seconds.
    const qint64 pid = m_php.processId();
    if (pid > 0) {
        // The workers outlive their parent: end the whole process group.
        ::kill(-pid_t(pid), SIGTERM);
        if (!m_php.waitForFinished(3000))
            ::kill(-pid_t(pid), SIGKILL);
        m_php.waitForFinished(3000);
    }
}

QByteArray GbServer::read(const QString &name) const
{
    return textfile::readBytes(file(name)).value_or(QByteArray());
}

void GbServer::write(const QString &name, const QByteArray &bytes) const
{
    // An atomic write means a script running at that moment never reads a half-written file.
    textfile::writeAtomic(file(name), bytes);
}

QList<QByteArray> GbServer::records() const
{
    // "<?php…\n1|…\n" yields just the record line: the empty element after the final newline and
    // the leading <? line are dropped.
    QList<QByteArray> lines = read(m_dataFile).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (!lines.isEmpty() && lines.first().startsWith("<?"))
        lines.removeFirst();
    return lines;
}

int GbServer::counter() const
{
    // Reads the last line, so a header line above the number does no harm. Empty or non-numeric
    // text gives 0.
    return read("counter.php").split('\n').last().trimmed().toInt();
}

QByteArray GbServer::phpLog() const
{
    return textfile::readBytes(m_dir.filePath("php.log")).value_or(QByteArray());
}

QByteArray GbServer::takePhpLog() const
{
    const QByteArray log = phpLog();
    // Truncating the log lets TearDown's empty-log check see only later messages.
    textfile::writeAtomic(m_dir.filePath("php.log"), {});
    return log;
}

QByteArray GbServer::mail() const
{
    return textfile::readBytes(m_dir.filePath("mail.txt")).value_or(QByteArray());
}

bool GbServer::start(int workers)
{
    m_port = freePort();
    if (m_port == 0)
        return false;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // PHP_CLI_SERVER_WORKERS makes php -S fork that many workers, so parallel requests overlap.
    env.insert("PHP_CLI_SERVER_WORKERS", QString::number(workers));
    m_php.setProcessEnvironment(env);
    m_php.setChildProcessModifier([] { ::setsid(); });
    m_php.setStandardOutputFile(m_dir.filePath("server.out"));
    m_php.setStandardErrorFile(m_dir.filePath("server.err"));
    // Every error level is logged to php.log and none is displayed, so warnings surface through
    // phpLog() instead of the page. sendmail_path appends each mail to mail.txt.
    m_php.start("php",
                {"-d", "error_reporting=-1", "-d", "display_errors=0", "-d", "log_errors=1", "-d",
                 "error_log=" + m_dir.filePath("php.log"), "-d", "session.save_path=" + m_dir.filePath("sessions"),
                 "-d", "sendmail_path=cat >> " + m_dir.filePath("mail.txt"), "-S",
                 QStringLiteral("127.0.0.1:%1").arg(m_port), "-t", folder()});
    if (!m_php.waitForStarted(10000))
        return false;
    QElapsedTimer timer;
    timer.start();
    // A started process may not listen yet, so this polls every 50 ms for up to 10 seconds until a
    // connection succeeds.
    while (timer.elapsed() < 10000) {
        const int fd = connectTo(m_port);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

GbServer::Response GbServer::get(const QByteArray &query, QMap<QByteArray, QByteArray> *cookies,
                                 const QByteArray &userAgent, const Client &client) const
{
    // An empty query requests /gb.php without a question mark.
    return request("GET", "/gb.php" + (query.isEmpty() ? QByteArray() : "?" + query), {}, cookies, userAgent, client);
}

GbServer::Response GbServer::fetch(const QByteArray &path) const
{
    return request("GET", '/' + path, {}, nullptr, "GbTest/1.0", {});
}

GbServer::Response GbServer::post(const Fields &fields, QMap<QByteArray, QByteArray> *cookies,
                                  const QByteArray &userAgent, const Client &client) const
{
    QByteArray body;
    for (const auto &[name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += name.toPercentEncoding() + '=' + value.toPercentEncoding();
    }
    return request("POST", "/gb.php", body, cookies, userAgent, client);
}

GbServer::Response GbServer::request(const QByteArray &method, const QByteArray &target, const QByteArray &body,
                                     QMap<QByteArray, QByteArray> *cookies, const QByteArray &userAgent,
                                     const Client &client) const
{
    // HTTP/1.0 with Connection: close makes the server end the connection after its reply, which
    // is how the read loop below knows it is done.
    QByteArray head = method + ' ' + target + " HTTP/1.0\r\nHost: 127.0.0.1:" + QByteArray::number(m_port)
                      + "\r\nUser-Agent: " + userAgent + "\r\nConnection: close\r\n" + client.headers;
    if (cookies && !cookies->isEmpty()) {
        QByteArrayList parts;
        // The jar is a QMap, so cookies go out sorted by name and joined with "; ".
        for (auto it = cookies->cbegin(); it != cookies->cend(); ++it)
            parts << it.key() + '=' + it.value();
        head += "Cookie: " + parts.join("; ") + "\r\n";
    }
    if (method == "POST")
        head += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + QByteArray::number(body.size())
                + "\r\n";
    Response response;
    const int fd = connectTo(m_port, client.address);
    if (fd < 0)
        return response;
    const QByteArray out = head + "\r\n" + body;
    for (qsizetype sent = 0; sent < out.size();) {
        // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE. A failed send stops writing, but
        // whatever reply arrives is still read.
        const ssize_t n = ::send(fd, out.constData() + sent, size_t(out.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += n;
    }
    QByteArray raw;
    char buffer[65536];
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)  // until the server closes
        raw.append(buffer, n);
    ::close(fd);
    // Without a header terminator, as when nothing arrived, status stays 0 and headers and body
    // stay empty.
    const int split = raw.indexOf("\r\n\r\n");
    if (split < 0)
        return response;
    response.headers = raw.left(split);
    response.body = raw.mid(split + 4);
    // The second word of the status line, so "HTTP/1.0 200 OK" gives 200.
    response.status = response.headers.split(' ').value(1).toInt();
    if (cookies) {
        for (const QByteArray &line : response.headers.split('\n')) {
            if (!line.toLower().startsWith("set-cookie:"))
                continue;
            // Only name=value before the first ';' is kept and attributes are ignored. The value
            // "deleted" removes the cookie from the jar.
            const QByteArray pair = line.mid(11).trimmed().split(';').first();
            const int eq = pair.indexOf('=');
            const QByteArray value = pair.mid(eq + 1);
            if (value == "deleted")
                cookies->remove(pair.left(eq));
            else
                (*cookies)[pair.left(eq)] = value;
        }
    }
    return response;
}
