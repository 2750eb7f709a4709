/*
 * One table maps each Protocol to its lowercase name and usual port. The port lookup, the name
 * lookup and the name parser all walk that table, so a protocol needs only one row.
 */
#include "upload/connection.h"

namespace {
constexpr struct
{
    Protocol protocol;
    const char *name;
    int port;
} Protocols[] = {
    {Protocol::Sftp, "sftp", 22},
    {Protocol::Ftps, "ftps", 21},
    {Protocol::Ftp, "ftp", 21},
    {Protocol::Folder, "folder", 0},
};
}  // namespace

int Connection::effectivePort() const
{
    // An explicit port wins; otherwise the table decides, e.g. Ftps gives 21 and Folder gives 0.
    if (port > 0)
        return port;
    for (const auto &p : Protocols)
        if (p.protocol == protocol)
            return p.port;
    return 0;
}

QString protocolName(Protocol protocol)
{
    for (const auto &p : Protocols)
        if (p.protocol == protocol)
            return QString::fromLatin1(p.name);
    return {};
}

bool parseProtocol(const QString &name, Protocol *protocol)
{
    for (const auto &p : Protocols)
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) {
            *protocol = p.protocol;
            return true;
        }
    return false;
}
