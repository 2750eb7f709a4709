/*
 * Carries out the server operations over SFTP using libssh. open builds an SSH session from the
 * connection settings, checks the host key against a known-hosts file, logs in by key file or
 * password, starts SFTP and creates the remote folder; the file operations need that session in
 * place. path joins names onto the remote folder. sessionFailure and sftpFailure map libssh errors
 * to Failure kinds. close nulls both handles, so it can be called repeatedly.
 */
#include "upload/sftptarget.h"

#include "upload/trust.h"

#include <QFile>

#include <fcntl.h>
#include <libssh/libssh.h>
#include <libssh/sftp.h>

#include <memory>

namespace {

constexpr qint64 ChunkSize = 64 * 1024;

// Frees the wrapped key when it leaves scope, so the early returns in checkHostKey and logIn
// release it too.
struct KeyHolder
{
    ssh_key key = nullptr;
    ~KeyHolder() { ssh_key_free(key); }
};

}  // namespace

SftpTarget::SftpTarget(Connection connection, TrustQuestions *questions)
    : m_connection(std::move(connection)), m_questions(questions)
{
    // Trailing slashes are dropped but a lone "/" stays. For example, "/www//" becomes "/www" and
    // "/" remains "/".
    while (m_connection.remote.size() > 1 && m_connection.remote.endsWith(u'/'))
        m_connection.remote.chop(1);
}

SftpTarget::~SftpTarget()
{
    close();
}

// An empty folder leaves names relative to the login directory, and an empty name gives the folder
// itself. For example, folder "/" with "a.html" gives "/a.html", and folder "www" gives
// "www/a.html".
QByteArray SftpTarget::path(const QString &name) const
{
    const QString &folder = m_connection.remote;
    if (folder.isEmpty())
        return name.toUtf8();
    if (name.isEmpty())
        return folder.toUtf8();
    return (folder == u"/" ? folder + name : folder + '/' + name).toUtf8();
}

// Classifies libssh's last session error by its message text, falling back to Network.
TransferStatus SftpTarget::sessionFailure() const
{
    const QString text = QString::fromUtf8(ssh_get_error(m_ssh));
    Failure failure = Failure::Network;
    if (text.contains(u"resolve hostname", Qt::CaseInsensitive))
        failure = Failure::HostNotFound;
    else if (text.contains(u"Connection refused", Qt::CaseInsensitive))
        failure = Failure::ConnectionRefused;
    else if (text.contains(u"timeout", Qt::CaseInsensitive) || text.contains(u"timed out", Qt::CaseInsensitive))
        failure = Failure::Timeout;
    return TransferStatus::fail(failure, text);
}

TransferStatus SftpTarget::sftpFailure(const QString &what) const
{
    // When the SSH connection itself is gone, the SFTP status code is not consulted and the result
    // is Network.
    if (!ssh_is_connected(m_ssh))
        return TransferStatus::fail(Failure::Network,
                                    what + QStringLiteral(": ") + QString::fromUtf8(ssh_get_error(m_ssh)));
    Failure failure = Failure::Other;
    switch (sftp_get_error(m_sftp)) {
    case SSH_FX_NO_SUCH_FILE:
    case SSH_FX_NO_SUCH_PATH: failure = Failure::NotFound; break;
    case SSH_FX_PERMISSION_DENIED:
    case SSH_FX_WRITE_PROTECT: failure = Failure::PermissionDenied; break;
    case SSH_FX_CONNECTION_LOST:
    case SSH_FX_NO_CONNECTION: failure = Failure::Network; break;
    default: break;
    }
    return TransferStatus::fail(failure, what + QStringLiteral(": ") + QString::fromUtf8(ssh_get_error(m_ssh)));
}

TransferStatus SftpTarget::open()
{
    // Any previous session is closed first, so open also serves to reconnect.
    close();
    m_ssh = ssh_new();
    const QByteArray host = m_connection.host.toUtf8(), user = m_connection.user.toUtf8();
    const QByteArray knownHosts = m_connection.knownHostsFile.toLocal8Bit();
    const int port = m_connection.effectivePort();
    const long timeout = 30;
    const bool no = false;
    ssh_options_set(m_ssh, SSH_OPTIONS_HOST, host.constData());
    ssh_options_set(m_ssh, SSH_OPTIONS_PORT, &port);
    ssh_options_set(m_ssh, SSH_OPTIONS_USER, user.constData());
    ssh_options_set(m_ssh, SSH_OPTIONS_TIMEOUT, &timeout);
    ssh_options_set(m_ssh, SSH_OPTIONS_PROCESS_CONFIG, &no);  // the user's ssh settings play no part
    // The same file is given as both the user and the global known-hosts list, so that one file
    // decides which hosts are known.
    ssh_options_set(m_ssh, SSH_OPTIONS_KNOWNHOSTS, knownHosts.constData());
    ssh_options_set(m_ssh, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, knownHosts.constData());
    if (ssh_connect(m_ssh) != SSH_OK)
        return sessionFailure();
    TransferStatus status = checkHostKey();
    if (status.ok())
        status = logIn();
    if (!status.ok())
        return status;
    m_sftp = sftp_new(m_ssh);
    // A failure to start SFTP is reported from the SSH session's error.
    if (!m_sftp || sftp_init(m_sftp) != SSH_OK)
        return sessionFailure();
    return makeRemoteFolder();
}

TransferStatus SftpTarget::checkHostKey()
{
    KeyHolder key;
    if (ssh_get_server_publickey(m_ssh, &key.key) != SSH_OK)
        return sessionFailure();
    unsigned char *hash = nullptr;
    size_t length = 0;
    ssh_get_publickey_hash(key.key, SSH_PUBLICKEY_HASH_SHA256, &hash, &length);
    char *text = ssh_get_fingerprint_hash(SSH_PUBLICKEY_HASH_SHA256, hash, length);
    const QString fingerprint = QString::fromLatin1(text);
    ssh_string_free_char(text);
    ssh_clean_pubkey_hash(&hash);
    const QString type = QString::fromLatin1(ssh_key_type_to_char(ssh_key_type(key.key)));

    // The fingerprint is computed before the lookup so each refusal can show the key type and
    // SHA-256 fingerprint.
    switch (ssh_session_is_known_server(m_ssh)) {
    case SSH_KNOWN_HOSTS_OK: return {};
    case SSH_KNOWN_HOSTS_CHANGED:
    // A key that differs from the recorded one is refused without asking.
    case SSH_KNOWN_HOSTS_OTHER: return TransferStatus::fail(Failure::HostKeyChanged, type + u' ' + fingerprint);
    case SSH_KNOWN_HOSTS_NOT_FOUND:
    case SSH_KNOWN_HOSTS_UNKNOWN:
        // Without a questions object, an unknown host is refused. Once the user trusts it, the key
        // is written to the known-hosts file so later connections pass without asking.
        if (!m_questions || !m_questions->trustHostKey(fingerprint, type))
            return TransferStatus::fail(Failure::HostKeyUnknown, type + u' ' + fingerprint);
        if (ssh_session_update_known_hosts(m_ssh) != SSH_OK)
            return TransferStatus::fail(Failure::Other, QString::fromUtf8(ssh_get_error(m_ssh)));
        return {};
    case SSH_KNOWN_HOSTS_ERROR: break;
    }
    return TransferStatus::fail(Failure::Other, QString::fromUtf8(ssh_get_error(m_ssh)));
}

TransferStatus SftpTarget::logIn()
{
    int result = SSH_AUTH_DENIED;
    // With a key file, the password field serves as the key's passphrase, and an empty one is
    // passed as null.
    if (!m_connection.keyFile.isEmpty()) {
        KeyHolder key;
        const QByteArray passphrase = m_connection.password.toUtf8();
        if (ssh_pki_import_privkey_file(m_connection.keyFile.toLocal8Bit().constData(),
                                        passphrase.isEmpty() ? nullptr : passphrase.constData(), nullptr, nullptr,
                                        &key.key)
            != SSH_OK)
            return TransferStatus::fail(Failure::LoginRefused, m_connection.keyFile);
        result = ssh_userauth_publickey(m_ssh, nullptr, key.key);
    } else {
        result = ssh_userauth_password(m_ssh, nullptr, m_connection.password.toUtf8().constData());
    }
    if (result == SSH_AUTH_SUCCESS)
        return {};
    // SSH_AUTH_ERROR is classified as a session failure. Any other unsuccessful result, such as
    // denied or partial, counts as a refused login.
    if (result == SSH_AUTH_ERROR)
        return sessionFailure();
    return TransferStatus::fail(Failure::LoginRefused, QString::fromUtf8(ssh_get_error(m_ssh)));
}

// Creates each missing component of the remote folder in turn; for example, "/a/b" checks "/a" and
// then "/a/b". Anything sftp_stat finds at a path is accepted as present.
TransferStatus SftpTarget::makeRemoteFolder()
{
    const QString &folder = m_connection.remote;
    QString made = folder.startsWith(u'/') ? QStringLiteral("/") : QString();
    for (const QString &part : folder.split(u'/', Qt::SkipEmptyParts)) {
        // No separator is added after the leading "/" or before the first part of a relative
        // folder.
        made += (made.isEmpty() || made == u"/" ? QString() : QStringLiteral("/")) + part;
        const QByteArray p = made.toUtf8();
        if (sftp_attributes attributes = sftp_stat(m_sftp, p.constData())) {
            sftp_attributes_free(attributes);
            continue;
        }
        if (sftp_mkdir(m_sftp, p.constData(), 0755) != SSH_OK)
            return sftpFailure(made);
    }
    return {};
}

void SftpTarget::close()
{
    if (m_sftp)
        sftp_free(m_sftp);
    m_sftp = nullptr;
    if (m_ssh) {
        ssh_disconnect(m_ssh);
        ssh_free(m_ssh);
    }
    m_ssh = nullptr;
}

TransferStatus SftpTarget::list(QList<RemoteFile> *files)
{
    files->clear();
    // An empty remote folder is listed as ".", because path of an empty name would itself be
    // empty.
    const QByteArray folder = m_connection.remote.isEmpty() ? QByteArray(".") : path({});
    sftp_dir dir = sftp_opendir(m_sftp, folder.constData());
    if (!dir)
        return sftpFailure(m_connection.remote);
    while (sftp_attributes entry = sftp_readdir(m_sftp, dir)) {
        // Only regular files are returned, so entries of any other type are left out.
        if (entry->type == SSH_FILEXFER_TYPE_REGULAR)
            *files << RemoteFile{QString::fromUtf8(entry->name), qint64(entry->size)};
        sftp_attributes_free(entry);
    }
    // The readdir loop ends on an error as well as at the end of the directory. sftp_dir_eof tells
    // the two apart, and a listing cut short is a failure.
    const bool complete = sftp_dir_eof(dir);
    sftp_closedir(dir);
    return complete ? TransferStatus{} : sftpFailure(m_connection.remote);
}

// Copies the device to the remote file in 64 KiB chunks, truncating any existing file. progress
// receives the running byte total, and a false return stops the copy as Cancelled.
TransferStatus SftpTarget::write(QIODevice &device, const QString &name, const TransferProgress &progress)
{
    sftp_file file = sftp_open(m_sftp, path(name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!file)
        return sftpFailure(name);
    std::unique_ptr<sftp_file_struct, decltype(&sftp_close)> closer(file, sftp_close);
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    qint64 sent = 0;
    for (;;) {
        const qint64 n = device.read(chunk.data(), ChunkSize);
        // A local read error is reported as the local file having vanished.
        if (n < 0)
            return TransferStatus::fail(Failure::LocalFileVanished, name);
        if (n == 0)
            break;
        if (sftp_write(file, chunk.constData(), size_t(n)) != n)
            return sftpFailure(name);
        sent += n;
        if (progress && !progress(sent))
            return TransferStatus::fail(Failure::Cancelled);
    }
    // The handle is closed here on success. On every early return above, the unique_ptr closes it.
    closer.reset();
    return {};
}

// Reads the whole remote file into bytes chunk by chunk. A read error after some data has arrived
// leaves those bytes in place but returns a failure.
TransferStatus SftpTarget::get(const QString &name, QByteArray *bytes)
{
    bytes->clear();
    sftp_file file = sftp_open(m_sftp, path(name).constData(), O_RDONLY, 0);
    if (!file)
        return sftpFailure(name);
    char buffer[ChunkSize];
    ssize_t n = 0;
    while ((n = sftp_read(file, buffer, sizeof buffer)) > 0)
        bytes->append(buffer, n);
    sftp_close(file);
    return n < 0 ? sftpFailure(name) : TransferStatus{};
}

TransferStatus SftpTarget::rename(const QString &from, const QString &to)
{
    // A failed rename is reported under the destination name.
    return sftp_rename(m_sftp, path(from).constData(), path(to).constData()) == SSH_OK ? TransferStatus{}
                                                                                       : sftpFailure(to);
}

TransferStatus SftpTarget::remove(const QString &name)
{
    return sftp_unlink(m_sftp, path(name).constData()) == SSH_OK ? TransferStatus{} : sftpFailure(name);
}
