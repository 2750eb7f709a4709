#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The live site checked over HTTP(S) after a publish: the main page answers
// 200, the charset the server sends agrees with the pages' windows-1251, and
// gb.php runs as PHP rather than showing its source.
struct SiteCheck
{
    int mainStatus = 0;  // 0: no answer
    QString mainError;   // why there was no answer
    QByteArray charset;  // from the Content-Type header, lower case; empty when none is sent
    bool hasGuestbook = false;
    int guestbookStatus = 0;
    bool guestbookShowsSource = false;

    bool mainAnswers() const { return mainStatus == 200; }
    // No charset leaves the choice to the pages' own declaration.
    bool charsetAgrees() const { return charset.isEmpty() || charset == "windows-1251" || charset == "cp1251"; }
    bool guestbookRuns() const { return guestbookStatus == 200 && !guestbookShowsSource; }
    // Each result in plain Russian, one line each.
    QStringList report() const;
};

SiteCheck checkSite(const QString &address, bool hasGuestbook);

// The line an .htaccess file needs for the server to send windows-1251.
inline constexpr char CharsetDirective[] = "AddDefaultCharset windows-1251";
// Adds the directive to the web folder's .htaccess (made when missing); false when it cannot be written.
bool addCharsetDirective(const QString &webFolder);
