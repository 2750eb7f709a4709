/*
 * Publishes a site without the window. parse turns the argument list into Options, and
 * runCommandLine refuses plain FTP unless it is asked for. It then fills in the password from the
 * environment and the trusted keys from the site's files, and hands a Target and a
 * CommandLineObserver to Publisher. The observer answers every question from the --yes flag alone,
 * so nothing waits for input; file lines go to stdout, notes and questions to stderr. The exit
 * status is 0 only for a successful run that left the site whole, 2 for refused arguments and 1
 * otherwise.
 */
#include "upload/uploadcli.h"

#include "upload/publisher.h"
#include "upload/targets.h"
#include "upload/uploadsettings.h"
#include "upload/uploadtexts.h"

#include <QDir>
#include <QTextStream>

namespace {

// Printed on stdout for --help or -h, and on stderr after any parse error.
constexpr char Usage[] = "Usage: Velorin_FTP --site DIR --protocol sftp|ftps|ftp|folder --host H --port P --user U\n"
                         "                   --remote PATH [--key FILE] [--implicit-tls] [--dry-run] [--yes]\n"
                         "                   [--insecure-plain-ftp]\n"
                         "The password is read from the environment variable VELORIN_UPLOAD_PASSWORD.\n"
                         "--yes trusts a server key or certificate seen for the first time and allows\n"
                         "replacing files on the server that this program did not put there.\n"
                         "--implicit-tls speaks FTPS with TLS from the first byte (always so on port 990).\n"
                         "Started without arguments, Velorin_FTP opens its window on the current folder.\n";

// The parsed command line; a non-empty error means the caller refuses to run.
struct Options
{
    QString site;
    Connection connection;
    bool dryRun = false;
    bool yes = false;
    bool plainFtpAllowed = false;
    QString error;
};

Options parse(const QStringList &arguments)
{
    Options o;
    bool protocolGiven = false;
    // The loop stops at the first error, so error keeps the first message. value() steps i onto
    // the value it takes, so the loop's own ++i lands on the next flag.
    for (qsizetype i = 0; i < arguments.size() && o.error.isEmpty(); ++i) {
        const QString &a = arguments[i];
        auto value = [&]() -> QString {
            if (i + 1 < arguments.size())
                return arguments[++i];
            o.error = QStringLiteral("missing value after ") + a;
            return {};
        };
        if (a == u"--site")
            o.site = value();
        else if (a == u"--protocol") {
            protocolGiven = parseProtocol(value(), &o.connection.protocol);
            // After value() the index points at the value, so arguments[i] names the rejected
            // protocol; the error check keeps the missing-value message when no value followed.
            if (!protocolGiven && o.error.isEmpty())
                o.error = QStringLiteral("unknown protocol ") + arguments[i];
        } else if (a == u"--host")
            o.connection.host = value();
        else if (a == u"--port") {
            bool ok = false;
            // Example: "--port abc" gives "bad port abc"; a trailing "--port" keeps the
            // missing-value error and leaves the port at the 0 that toInt returns on failure.
            o.connection.port = value().toInt(&ok);
            if (!ok && o.error.isEmpty())
                o.error = QStringLiteral("bad port ") + arguments[i];
        } else if (a == u"--user")
            o.connection.user = value();
        else if (a == u"--remote")
            o.connection.remote = value();
        else if (a == u"--key")
            o.connection.keyFile = value();
        else if (a == u"--implicit-tls")
            o.connection.tlsImplicit = true;
        else if (a == u"--dry-run")
            o.dryRun = true;
        else if (a == u"--yes")
            o.yes = true;
        else if (a == u"--insecure-plain-ftp")
            o.plainFtpAllowed = true;
        else
            o.error = QStringLiteral("unknown argument ") + a;
    }
    // Only one of these messages is kept, checked in this order. Example: "--site s --protocol
    // folder" fails with the --remote message and needs no --host.
    if (o.error.isEmpty() && (o.site.isEmpty() || !protocolGiven))
        o.error = QStringLiteral("--site and --protocol are needed");
    else if (o.error.isEmpty() && o.connection.protocol != Protocol::Folder && o.connection.host.isEmpty())
        o.error = QStringLiteral("--host is needed");
    else if (o.error.isEmpty() && o.connection.protocol == Protocol::Folder && o.connection.remote.isEmpty())
        o.error = QStringLiteral("--remote names the target folder");
    return o;
}

// Stands in for a person: each trust or overwrite question prints what is at stake and returns the
// --yes flag, and it never asks to cancel. It holds references to options, files and connection,
// which runCommandLine keeps alive as locals.
class CommandLineObserver : public PublishObserver
{
public:
    CommandLineObserver(const Options &options, const UploadFiles &files, const Connection &connection)
        : m_options(options), m_files(files), m_connection(connection)
    { }

    void fileDone(FileAction action, const QString &name) override
    {
        const char *word = action == FileAction::Uploaded  ? "uploaded"
                           : action == FileAction::Skipped ? "skipped"
                                                           : "removed";
        // Skipped files come all at once before anything travels: one write for them all.
        m_out << word << ' ' << name << '\n';
        if (action != FileAction::Skipped)
            m_out.flush();
    }
    // Called after the run, so the last skipped lines come out before the summary, which goes
    // through a separate stream on stdout.
    void flush() { m_out.flush(); }
    void note(const QString &line) override { m_err << line << Qt::endl; }
    void progress(const PublishProgress &) override { }
    bool cancelRequested() override { return false; }

    bool allowOverwrite(const QStringList &names) override
    {
        m_err << "The server already holds files that this program did not put there:\n  "
              << names.join(QStringLiteral("\n  ")) << Qt::endl;
        if (!m_options.yes)
            m_err << "Nothing was changed. Run again with --yes to replace them." << Qt::endl;
        return m_options.yes;
    }
    bool trustCertificate(const CertificateInfo &info) override
    {
        m_err << "The server's certificate is not confirmed by a known authority (" << info.problem << ")\n"
              << "  subject: " << info.subject << "\n  issuer: " << info.issuer << "\n  expires: " << info.expires
              << "\n  SHA-256: " << info.fingerprint << Qt::endl;
        if (!m_options.yes) {
            m_err << "Run again with --yes to trust this certificate for this site." << Qt::endl;
            return false;
        }
        // This is the only answer that stores something here: the pin is saved under the
        // connection's host and port, and a later run loads it as certificatePin.
        m_files.savePin(m_connection, info.pin);
        return true;
    }
    bool trustHostKey(const QString &fingerprint, const QString &keyType) override
    {
        m_err << "First connection to this server; its " << keyType << " host key is " << fingerprint << Qt::endl;
        if (!m_options.yes)
            m_err << "Run again with --yes to trust this key for this site." << Qt::endl;
        return m_options.yes;
    }

private:
    const Options &m_options;
    const UploadFiles &m_files;
    const Connection &m_connection;
    QTextStream m_out{stdout};
    QTextStream m_err{stderr};
};

}  // namespace

int runCommandLine(const QStringList &arguments)
{
    QTextStream err(stderr);
    // Help is checked before parsing, so "--help" anywhere, even where a value is expected, prints
    // the usage and returns 0.
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        QTextStream(stdout) << Usage;
        return 0;
    }
    Options options = parse(arguments);
    if (!options.error.isEmpty()) {
        err << options.error << "\n\n" << Usage;
        return 2;
    }
    // Plain FTP is refused with status 2, the same as a wrong argument.
    if (options.connection.protocol == Protocol::Ftp && !options.plainFtpAllowed) {
        err << QString::fromUtf16(uploadtexts::PlainFtpWarning) << "\n"
            << "Add --insecure-plain-ftp to publish over plain FTP anyway." << Qt::endl;
        return 2;
    }
    const UploadFiles files(QDir(options.site).absolutePath());
    // This is a reference into options, so the password and key files filled in here are also what
    // the observer's reference sees.
    Connection &connection = options.connection;
    connection.password = qEnvironmentVariable("VELORIN_UPLOAD_PASSWORD");
    connection.knownHostsFile = files.knownHosts();
    connection.certificatePin = files.pin(connection);

    CommandLineObserver observer(options, files, connection);
    const std::unique_ptr<Target> target = makeTarget(connection, &observer);
    PublishOptions publish;
    publish.webFolder = files.webFolder();
    // A dry run is given an empty manifest path.
    publish.localManifest = options.dryRun ? QString() : files.manifest();
    publish.hashCache = files.hashCache();
    publish.dryRun = options.dryRun;
    const PublishResult result = Publisher(*target, observer, publish).run();
    observer.flush();
    if (!result.status.ok())
        err << describeFailure(result.status) << Qt::endl;
    QTextStream(stdout) << "uploaded " << result.uploaded << ", skipped " << result.skipped << ", removed "
                        << result.removed << Qt::endl;
    // Example: a failed run prints its failure sentence, still prints the counts, and returns 1.
    return result.status.ok() && result.siteWhole ? 0 : 1;
}
