// Writes the guestbook support files into the SCR folder of the build.
//
// Usage: velorin_scrgen <SCR folder> <folder of the sources>

#include "scrpictures.h"

#include "app/textfile.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

// Prints the message to stderr and returns false, so a failure can stand inside the boolean
// expressions that carry the overall result.
bool fail(const QString &message)
{
    std::fprintf(stderr, "velorin_scrgen: %s\n", qPrintable(message));
    return false;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QString error;
    // When the atomic write succeeds, nothing more runs. Otherwise the path and the error text are
    // reported and false is returned.
    return textfile::writeAtomic(path, bytes, &error) || fail(path + QStringLiteral(": ") + error);
}

// The word list as the PHP file the script includes, in Windows-1251.
bool writeBadWords(const QString &source, const QString &target)
{
    const auto bytes = textfile::readBytes(source);
    if (!bytes)
        return fail(QStringLiteral("cannot read %1").arg(source));
    // The generated file defines the PHP array $a56 with one quoted entry per word.
    QStringList lines{QStringLiteral("<?php"), QStringLiteral("$a56 = array(")};
    for (QString word : QString::fromUtf8(*bytes).split(u'\n')) {
        word = word.trimmed();
        // Blank lines and lines starting with # are skipped.
        if (word.isEmpty() || word.startsWith(u'#'))
            continue;
        // Backslashes are escaped before quotes, so the backslash added for a quote is not
        // doubled: it's becomes it\'s inside the single-quoted PHP string.
        word.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
        lines << QStringLiteral("    '") + word + QStringLiteral("',");
    }
    lines << QStringLiteral(");") << QStringLiteral("?>");
    bool exact = true;
    // Lines are joined with CRLF. exact becomes false if any character cannot be written in
    // Windows-1251, and the word list is then rejected rather than written with lost characters.
    const QByteArray text = textfile::toCp1251(lines.join(QStringLiteral("\r\n")), &exact);
    if (!exact)
        return fail(QStringLiteral("%1 has a word outside Windows-1251").arg(source));
    return write(target, text);
}

bool copyAsIs(const QString &source, const QString &target)
{
    const auto bytes = textfile::readBytes(source);
    return bytes ? write(target, *bytes) : fail(QStringLiteral("cannot read %1").arg(source));
}

}  // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is set before QGuiApplication is created, so painting and fonts work
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return fail(QStringLiteral("usage: velorin_scrgen <SCR folder> <source folder>")), 2;
    const QString scr = QString::fromLocal8Bit(argv[1]);
    const QString sources = QString::fromLocal8Bit(argv[2]);
    if (!textfile::makeFolder(scr))
        return fail(QStringLiteral("cannot create %1").arg(scr)), 1;

    bool ok = true;
    // ok && … stops at the first failure, so no later file is written after one fails.
    for (const char *name : {"counter.php", "gbdat.php", "passwd.php"})
        ok = ok && copyAsIs(sources + u'/' + QLatin1String(name), scr + u'/' + QLatin1String(name));
    ok = ok && writeBadWords(sources + QStringLiteral("/badwords.txt"), scr + QStringLiteral("/badwords.php"));
    for (const ScrPicture &picture : scrPictures()) {
        const QByteArray gif = encodeGif(picture.image);
        // An empty result from encodeGif means encoding failed; nothing is written, and the run
        // ends with status 1.
        ok = ok && (gif.isEmpty() ? fail(QStringLiteral("cannot encode %1").arg(picture.fileName))
                                  : write(scr + u'/' + QLatin1String(picture.fileName), gif));
    }
    return ok ? 0 : 1;
}
