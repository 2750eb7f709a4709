#pragma once

#include "serverkit.h"
#include "testsite.h"

#include <QMap>
#include <QProcessEnvironment>

// A site with a guestbook as the editor saves it: page 1 with a text window
// and the guestbook (scripts, support files, data files), page 2 with a text
// window. Both pages are published into WF.
void makeGuestbookSite(const TestSite &site);
// Rewrites page 2 with another heading, as a second save would.
void changeSecondPage(const TestSite &site, const QString &heading);

struct UploadRun
{
    int exitCode = -1;
    QString out;
    QString err;
    QStringList lines() const { return out.split(u'\n', Qt::SkipEmptyParts); }
    QString last() const { return lines().value(lines().size() - 1); }
    // The names of the files listed with an action word ("uploaded", "skipped", "removed").
    QStringList files(const QString &action) const;
};

// Runs Velorin_FTP headless on the site with the password in its environment.
UploadRun runUpload(const TestSite &site, const QStringList &arguments, const QByteArray &password = {});
// The same, started but not waited for.
QProcess *startUpload(const TestSite &site, const QStringList &arguments, const QByteArray &password);

// Every plain file of a folder by name, with its bytes.
QMap<QString, QByteArray> filesIn(const QString &folder);
