#include "upload/publishplan.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Whether a file of the site must go up.
bool needsUpload(const SiteFile &file, const Manifest &previous, const QHash<QString, qint64> &onServer)
{
    const auto server = onServer.constFind(file.serverName);
    const bool present = server != onServer.cend();
    const auto last = previous.files.constFind(file.serverName);
    const bool known = last != previous.files.cend();
    switch (file.role) {
    case FileRole::ServerData: return !present;
    case FileRole::Password:
        // The server may have changed its copy (a new password set there): only a new local text replaces it.
        return !present || !known || last->sha256 != file.sha256;
    case FileRole::Picture:
    case FileRole::Page: break;
    }
    return !present || !known || last->sha256 != file.sha256 || last->size != *server;
}

}  // namespace

PublishPlan makePlan(const QList<SiteFile> &site, const Manifest &previous, const QList<RemoteFile> &server)
{
    QHash<QString, qint64> onServer;
    for (const RemoteFile &f : server)
        onServer.insert(f.name, f.size);

    PublishPlan plan;
    QSet<QString> names;
    for (const SiteFile &file : site) {
        names.insert(file.serverName);
        if (needsUpload(file, previous, onServer)) {
            plan.upload << file;
            plan.next.files.insert(file.serverName, {file.size, file.sha256});
            if (onServer.contains(file.serverName) && !previous.files.contains(file.serverName))
                plan.overwrite << file.serverName;
        } else {
            plan.skip << file;
            if (previous.files.contains(file.serverName))
                plan.next.files.insert(file.serverName, previous.files.value(file.serverName));
        }
    }
    std::stable_sort(plan.upload.begin(), plan.upload.end(), [](const SiteFile &a, const SiteFile &b) {
        return (a.role == FileRole::Page) < (b.role == FileRole::Page);
    });

    for (auto it = previous.files.cbegin(); it != previous.files.cend(); ++it) {
        const QString &name = it.key();
        if (names.contains(name) || roleOf(name) == FileRole::ServerData)
            continue;
        if (onServer.contains(name))
            plan.remove << name;
    }
    return plan;
}
