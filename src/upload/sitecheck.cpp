/*
 * Checks a published site over HTTP(S). checkSite fetches the main page with libcurl, takes the
 * charset out of its Content-Type header and, when there is a guestbook, fetches gb.php beside the
 * page to see whether its body still holds PHP source. report turns the stored results into one
 * text line per check, and addCharsetDirective appends the charset line to the web folder's
 * .htaccess. Each fetch is a blocking libcurl call, so checkSite returns only after both answers
 * or their failures are in.
 */
#include "upload/sitecheck.h"

#include "app/textfile.h"
#include "upload/uploadtexts.h"

#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>

namespace {

struct Answer
{
    int status = 0;
    QString error;
    QByteArray contentType;
    QByteArray body;
};

// libcurl write callback. It appends each chunk until the body holds 256 KiB, then drops further
// chunks but still returns the full size, because returning less would make libcurl abort with a
// write error. The limit is checked before appending, so the body can pass 256 KiB by one chunk.
size_t keep(char *data, size_t size, size_t count, void *body)
{
    auto *b = static_cast<QByteArray *>(body);
    if (b->size() < 256 * 1024)
        b->append(data, qsizetype(size * count));
    return size * count;
}

// Gives status 0 with libcurl's error text when the request fails. Otherwise it gives the final
// status after up to five redirects, with the body capped by keep.
Answer fetch(const QUrl &url)
{
    Answer answer;
    CURL *curl = curl_easy_init();
    char error[CURL_ERROR_SIZE] = {};
    const QByteArray address = url.toEncoded();
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    // Stops libcurl from using signals for its timeout, which matters because the window runs
    // checkSite on a thread of its own.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    // A 404 or 500 answer still ends in CURLE_OK here; only the status tells it apart.
    if (curl_easy_perform(curl) == CURLE_OK) {
        long status = 0;
        char *type = nullptr;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
        answer.status = int(status);
        // libcurl gives a null pointer when the server sent no Content-Type.
        answer.contentType = type ? QByteArray(type) : QByteArray();
    } else {
        answer.error = QString::fromUtf8(error);
    }
    curl_easy_cleanup(curl);
    return answer;
}

QString t(const char16_t *text)
{
    return QString::fromUtf16(text);
}

}  // namespace

SiteCheck checkSite(const QString &address, bool hasGuestbook)
{
    SiteCheck check;
    QUrl base = QUrl::fromUserInput(address.trimmed());
    if (!base.path().endsWith(u'/'))
        base.setPath(base.path() + u'/');
    const Answer main = fetch(base);
    check.mainStatus = main.status;
    check.mainError = main.error;
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // For example, "text/html; charset=Windows-1251" yields windows-1251. Without a charset the
    // capture is empty, which charsetAgrees accepts.
    check.charset = charset.match(QString::fromLatin1(main.contentType)).captured(1).toLower().toLatin1();
    check.hasGuestbook = hasGuestbook;
    if (hasGuestbook) {
        const Answer gb = fetch(base.resolved(QUrl(QStringLiteral("gb.php"))));
        check.guestbookStatus = gb.status;
        // An opening PHP tag in the body means the server handed out the script instead of running
        // it.
        check.guestbookShowsSource = gb.body.contains("<?php") || gb.body.contains("<?\n") || gb.body.contains("<?\r");
    }
    return check;
}

QStringList SiteCheck::report() const
{
    QStringList lines;
    // Status 0 means fetch itself failed, so the charset line is left out in that case too.
    if (mainStatus == 0)
        lines << t(uploadtexts::CheckNoAnswer).arg(mainError);
    else if (!mainAnswers())
        lines << t(uploadtexts::CheckMainStatus).arg(mainStatus);
    else
        lines << t(uploadtexts::CheckMainOk);
    if (mainStatus != 0)
        lines << (charsetAgrees() ? t(uploadtexts::CheckCharsetOk)
                                  : t(uploadtexts::CheckCharsetWrong).arg(QString::fromLatin1(charset)));
    if (hasGuestbook)
        lines << (guestbookRuns()        ? t(uploadtexts::CheckGuestbookOk)
                  : guestbookShowsSource ? t(uploadtexts::CheckGuestbookSource)
                                         : t(uploadtexts::CheckGuestbookStatus).arg(guestbookStatus));
    return lines;
}

// Returns true without writing when the directive is already in the file. A missing or unreadable
// file counts as empty, so a new one is written.
bool addCharsetDirective(const QString &webFolder)
{
    const QString path = webFolder + QStringLiteral("/.htaccess");
    QByteArray text = textfile::readBytes(path).value_or(QByteArray());
    if (text.contains(CharsetDirective))
        return true;
    // A last line without a newline gets one, so the directive starts a line of its own.
    if (!text.isEmpty() && !text.endsWith('\n'))
        text += "\r\n";
    return textfile::writeAtomic(path, text + CharsetDirective + "\r\n");
}
