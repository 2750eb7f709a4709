#pragma once

#include "app/sitepaths.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary program folder for one test, with empty TLS and WF folders.
// withShippedData copies the shipped folders the build generated (TLS skins,
// hints, templates, PIC, Buttons, SCR) into it.
class TestSite
{
public:
    explicit TestSite(bool withShippedData = false);

    QString root() const { return m_dir.path(); }
    SitePaths paths() const { return SitePaths(root()); }
    QString path(const QString &relative) const { return root() + '/' + relative; }

    void writeBytes(const QString &relative, const QByteArray &bytes) const;
    void writeUtf16(const QString &relative, const QStringList &lines) const;
    QByteArray readBytes(const QString &relative) const;

    // A menu file listing the given pages (number, short name) as "LbLinks" records.
    void writeMenu(const QList<QPair<int, QString>> &pages) const;

    // The build folder, where the shipped folders were generated.
    static QString buildDir();

private:
    QTemporaryDir m_dir;
};
