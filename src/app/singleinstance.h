#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// One running program per site folder. The lock is a file in the temporary
// folder named after a hash of the site folder's canonical path, so programs on
// different sites run side by side while a second one on the same site is
// refused. A lock left behind by a program that died is taken over.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &siteFolder);

    // True when this program now holds the site; false when another one does.
    bool acquire();
    void release();

    QString lockFilePath() const { return m_path; }

    static QString lockFilePathFor(const QString &siteFolder);

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
