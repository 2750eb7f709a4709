#pragma once

#include <QString>

// The password of a site in the desktop's secret store (QtKeychain), keyed by the
// site folder, user and host. Nothing is ever written to a file.
namespace secretstore {

QString key(const QString &siteFolder, const QString &user, const QString &host);
// Empty when nothing is stored or the store is unavailable.
QString read(const QString &key);
// Empty on success, otherwise the store's error text.
QString write(const QString &key, const QString &password);
void forget(const QString &key);

}  // namespace secretstore
