/*
 * Builds the paths of the upload program's files under a site folder and reads and writes them.
 * The connection settings and the certificate pins share one INI file, with pins keyed by host and
 * port. SFTP host keys live in a known_hosts file, which forgetServerKeys edits line by line.
 * Every path is built fresh through SitePaths, and the writers create the TLS folder first.
 */
#include "upload/uploadsettings.h"

#include "app/sitepaths.h"
#include "app/textfile.h"

#include <QSettings>
#include <QUrl>

namespace {
// Example: host "Srv" with effectivePort() 990 gives "trusted/srv_990"; lower-casing lets
// differently cased host names find the same pin.
QString pinKey(const Connection &c)
{
    return QStringLiteral("trusted/%1_%2").arg(c.host.toLower()).arg(c.effectivePort());
}
}  // namespace

UploadFiles::UploadFiles(const QString &siteFolder) : m_site(siteFolder) { }

QString UploadFiles::webFolder() const
{
    return SitePaths(m_site).wf();
}
QString UploadFiles::settings() const
{
    return SitePaths(m_site).tlsFile(QStringLiteral("Velorin_FTP.ini"));
}
QString UploadFiles::knownHosts() const
{
    return SitePaths(m_site).tlsFile(QStringLiteral("Velorin_FTP.known_hosts"));
}
QString UploadFiles::manifest() const
{
    return SitePaths(m_site).tlsFile(QStringLiteral("Velorin_FTP.manifest"));
}

QString UploadFiles::hashCache() const
{
    return SitePaths(m_site).tlsFile(QStringLiteral("Velorin_FTP.hashes"));
}

Connection UploadFiles::load(bool *rememberPassword) const
{
    const QSettings s(settings(), QSettings::IniFormat);
    Connection c;
    // A missing protocol reads as sftp, and parseProtocol's result is not checked. The password is
    // never read, and the known_hosts path and pin come from this site's files rather than from
    // INI values.
    parseProtocol(s.value("protocol", "sftp").toString(), &c.protocol);
    c.host = s.value("host").toString();
    c.port = s.value("port", 0).toInt();
    c.user = s.value("user").toString();
    c.remote = s.value("remote").toString();
    c.keyFile = s.value("keyFile").toString();
    c.tlsImplicit = s.value("implicitTls", false).toBool();
    c.address = s.value("address").toString();
    c.knownHostsFile = knownHosts();
    c.certificatePin = pin(c);
    if (rememberPassword)
        *rememberPassword = s.value("rememberPassword", false).toBool();
    return c;
}

bool UploadFiles::save(const Connection &c, bool rememberPassword) const
{
    // The folder must exist before sync can write the INI file; only NoError counts as success.
    textfile::makeFolder(SitePaths(m_site).tls());
    QSettings s(settings(), QSettings::IniFormat);
    s.setValue("protocol", protocolName(c.protocol));
    s.setValue("host", c.host);
    s.setValue("port", c.port);
    s.setValue("user", c.user);
    s.setValue("remote", c.remote);
    s.setValue("keyFile", c.keyFile);
    s.setValue("implicitTls", c.tlsImplicit);
    s.setValue("address", c.address);
    s.setValue("rememberPassword", rememberPassword);
    s.sync();
    return s.status() == QSettings::NoError;
}

QString UploadFiles::pin(const Connection &c) const
{
    return QSettings(settings(), QSettings::IniFormat).value(pinKey(c)).toString();
}

bool UploadFiles::forgetServerKeys(const Connection &c) const
{
    bool forgot = false;
    QSettings s(settings(), QSettings::IniFormat);
    if (s.contains(pinKey(c))) {
        s.remove(pinKey(c));
        s.sync();
        forgot = true;
    }
    // known_hosts lines as libssh writes them: "host type key", "[host]:port type key" off port 22.
    const QByteArray host = QUrl::toAce(c.host).toLower();
    // Example: host "Srv" on port 2222 matches "[srv]:2222", and on port 22 it matches "srv";
    // toAce gives the ASCII form of internationalized names.
    const QByteArray name = c.effectivePort() == 22 ? host : '[' + host + "]:" + QByteArray::number(c.effectivePort());
    const QByteArray text = textfile::readBytes(knownHosts()).value_or(QByteArray());
    QByteArray kept;
    bool forgotHostKey = false;
    for (const QByteArray &line : text.split('\n')) {
        // The host field is the text before the first space, split at commas. Lines naming the
        // host are dropped, and so are blank lines. The file is rewritten only when a host line
        // matched.
        if (line.left(line.indexOf(' ')).toLower().split(',').contains(name))
            forgotHostKey = true;
        else if (!line.isEmpty())
            kept += line + '\n';
    }
    if (forgotHostKey)
        textfile::writeAtomic(knownHosts(), kept);
    return forgot || forgotHostKey;
}

bool UploadFiles::savePin(const Connection &c, const QString &pin) const
{
    textfile::makeFolder(SitePaths(m_site).tls());
    QSettings s(settings(), QSettings::IniFormat);
    s.setValue(pinKey(c), pin);
    s.sync();
    return s.status() == QSettings::NoError;
}
