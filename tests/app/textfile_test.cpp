/*
 * Tests the text-file layer the rest of the program relies on: UTF-16 line files with a
 * little-endian byte order mark and CR LF endings, line splitting and the line reader, code page
 * 1251 conversion, atomic writes that keep the old file on failure, small file helpers, and the
 * site's file naming rules. Each test builds its input in memory or in its own TestSite folder, so
 * the tests share no state. The round-trip tests write with one function and read back with
 * another, so a change to either side shows up as a byte difference.
 */
#include "app/sitepaths.h"
#include "app/textfile.h"
#include "testsite.h"

#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace textfile;

TEST(Utf16File, WritesBomLittleEndianAndCrLfByteForByte)
{
    // The last, empty line still gets its own CR LF, so three lines give 2 mark bytes + 6 + 6 + 4
    // = 18 bytes. The explicit length keeps the embedded zero bytes that a plain C string would
    // cut short.
    const QByteArray bytes = encodeUtf16Lines({"A", QStringLiteral("Ъ"), ""});
    const QByteArray expected("\xFF\xFE"
                              "A\0\r\0\n\0"
                              "\x2A\x04\r\0\n\0"
                              "\r\0\n\0",
                              18);
    EXPECT_EQ(bytes, expected);
}

TEST(Utf16File, RoundTripKeepsEveryByte)
{
    TestSite site;
    // These lines could trip an encoder: an empty line, leading spaces, a tab, Cyrillic text and
    // the noncharacter U+FFFF. None of them may be trimmed, split or replaced.
    const QStringList lines{QStringLiteral("~$#%ЪЪ№ // №ЪЪ%#$~"),
                            "LbLinks",
                            "12",
                            "",
                            "  leading",
                            QStringLiteral("Главная страница"),
                            "tab\there",
                            QString(QChar(0xFFFF))};
    const QString path = site.path("TLS/file");
    ASSERT_TRUE(writeUtf16Lines(path, lines));
    const QByteArray first = site.readBytes("TLS/file");
    auto reader = LineReader::open(path);
    ASSERT_TRUE(reader);
    QStringList readBack;
    QString line;
    while (reader->readLine(line))
        readBack << line;
    EXPECT_EQ(readBack, lines);
    // Writing the lines read back must give the same bytes as the first write, so reading loses
    // nothing that writing needs.
    ASSERT_TRUE(writeUtf16Lines(path, readBack));
    EXPECT_EQ(site.readBytes("TLS/file"), first);
}

TEST(Utf16File, DecodesByteOrderVariants)
{
    struct Case
    {
        QByteArray bytes;
        QString text;
    };
    // Both byte order marks are honoured, bytes without a mark decode as little-endian, and empty
    // input gives an empty string.
    const Case cases[] = {
        {QByteArray("\xFF\xFE"
                    "a\0b\0",
                    6),
         "ab"},
        {QByteArray("\xFE\xFF"
                    "\0a\0b",
                    6),
         "ab"},
        {QByteArray("a\0b\0", 4), "ab"},
        {QByteArray("a\0b", 3), "a"},  // odd last byte dropped
        {QByteArray(), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decodeUtf16(c.bytes), c.text) << c.bytes.toHex().constData();
}

TEST(Utf16File, SplitsLinesOnCrLfAndLoneLf)
{
    struct Case
    {
        QString text;
        QStringList lines;
    };
    // A final line ending adds no empty line at the end, while a blank line between two endings
    // does; empty text gives no lines at all.
    const Case cases[] = {
        {"A\r\nB\r\n", {"A", "B"}},
        {"A\r\nB", {"A", "B"}},
        {"A\nB\n", {"A", "B"}},
        {"A\r\n\r\n", {"A", ""}},
        {"A\rB\r\n", {"A\rB"}},  // a lone CR stays in the line
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(splitLines(c.text), c.lines) << qPrintable(c.text);
}

TEST(Utf16File, ReaderReportsEndOfFile)
{
    LineReader reader({"one"});
    QString line;
    EXPECT_TRUE(reader.readLine(line));
    EXPECT_EQ(line, "one");
    // atEnd turns true as soon as the last line is taken, before any further read fails.
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.readLine(line));
    // A failed read clears the output string rather than leaving the previous line in it.
    EXPECT_TRUE(line.isEmpty());
    // open reports a missing file through a false result instead of a reader.
    EXPECT_FALSE(LineReader::open("/nonexistent/file"));
}

TEST(Cp1251, EveryDefinedByteRoundTrips)
{
    QByteArray all;
    // That leaves 255 bytes, so the encoder must map every one of them back and report the result
    // as exact.
    for (int b = 0; b < 256; ++b)
        if (b != 0x98)  // the one byte the code page leaves undefined
            all.append(char(b));
    const QString text = fromCp1251(all);
    bool exact = false;
    EXPECT_EQ(toCp1251(text, &exact), all);
    EXPECT_TRUE(exact);
    EXPECT_EQ(fromCp1251("\xC0\xE0\xB9\xA8"), QStringLiteral("Аа№Ё"));
}

TEST(Cp1251, UnmappableCharactersGetAPlainFormAndAreReported)
{
    bool exact = true;
    const QByteArray out = toCp1251(QStringLiteral("a\u4E2Db"), &exact);
    EXPECT_FALSE(exact);
    EXPECT_TRUE(out.startsWith('a') && out.endsWith('b'));
    // An unmappable character becomes a single question mark and clears the exact flag.
    EXPECT_EQ(out, "a?b");
    EXPECT_EQ(toCp1251(QStringLiteral("\u00E9")), "e");  // transliterated, not dropped
    // The undefined byte decodes to the Unicode replacement character.
    EXPECT_EQ(fromCp1251("\x98"), QString(QChar(0xFFFD)));
    EXPECT_TRUE(inCp1251(U'Ж'));
    EXPECT_FALSE(inCp1251(U'\u4E2D'));
}

TEST(AtomicWrite, FailedWriteLeavesTheOldFile)
{
    TestSite site;
    const QString path = site.path("WF/index.html");
    ASSERT_TRUE(writeAtomic(path, "old page"));

    // A file-size limit makes the write fail the way a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored first, so going past the limit makes the write return an error instead of
    // ending the process. The old limit is saved and put back right after the one write, before
    // any check runs.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    QString error;
    // 64 KiB against a 1024-byte limit, so the write fails partway through.
    const bool written = writeAtomic(path, QByteArray(64 * 1024, 'x'), &error);
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(site.readBytes("WF/index.html"), "old page");
    EXPECT_EQ(listFiles(site.path("WF")), QStringList{"index.html"});  // no temporary left behind
}

TEST(AtomicWrite, MissingFolderFailsWithAMessage)
{
    QString error;
    // The write cannot start in a missing folder, and the failure must still come with a message.
    EXPECT_FALSE(writeAtomic("/nonexistent-folder/x", "data", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(FileHelpers, RemoveCopyAndList)
{
    TestSite site;
    site.writeBytes("TLS/a", "1");
    // Only the owner read bit is left, yet removal still succeeds; removing the same file a second
    // time returns false.
    QFile::setPermissions(site.path("TLS/a"), QFileDevice::ReadOwner);
    EXPECT_TRUE(removeFile(site.path("TLS/a")));
    EXPECT_FALSE(exists(site.path("TLS/a")));
    EXPECT_FALSE(removeFile(site.path("TLS/a")));

    site.writeBytes("TLS/b", "bytes");
    // The copy lands in WF/c, while a missing source gives false and copies nothing.
    EXPECT_TRUE(copyFile(site.path("TLS/b"), site.path("WF/c")));
    EXPECT_EQ(site.readBytes("WF/c"), "bytes");
    EXPECT_FALSE(copyFile(site.path("TLS/missing"), site.path("WF/d")));
    makeFolder(site.path("WF/sub/deeper"));
    // listFiles names only files, so the folder tree made under WF is left out.
    EXPECT_EQ(listFiles(site.path("WF")), QStringList{"c"});
    // removeFolder removes the folder together with its nested subfolders.
    EXPECT_TRUE(removeFolder(site.path("WF")));
    EXPECT_FALSE(isFolder(site.path("WF")));
}

TEST(SitePaths, FileNamesFollowTheNamingRules)
{
    const SitePaths p("/site/");
    struct Case
    {
        QString actual, expected;
    };
    // Page and template numbers are used as given and hint numbers are padded to two digits. Page
    // 1's HTML is index.html, while other pages use their number. An element picture is the name,
    // the first number, a dot and the second number, with no padding.
    const Case cases[] = {
        {p.pageFile(10), "/site/TLS/UsFrm10"},
        {p.menuFile(), "/site/TLS/Mnu"},
        {p.templateFile(2, 13), "/site/TLS/Tmp2_13"},
        {p.templateCaption(0, 4), "/site/TLS/ShLbl0_4.txt"},
        {p.templatePreview(15, 15), "/site/TLS/ShImg15_15.jpg"},
        {p.missingPreview(), "/site/TLS/ShImgX.jpg"},
        {p.hintFile(7), "/site/TLS/H07.rtf"},
        {p.hintFile(12), "/site/TLS/H12.rtf"},
        {p.htmlFile(1), "/site/WF/index.html"},
        {p.htmlFile(12), "/site/WF/12.html"},
        {p.elementPicture("Pic", 3, 12), "/site/WF/Pic3.12"},
        {p.elementPicture("Pic", 3, 1), "/site/WF/Pic3.1"},
        {p.buttons(), "/site/Buttons"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, c.expected);
    // Page file names are matched case-sensitively and need the whole UsFrm prefix.
    EXPECT_TRUE(isPageFileName("UsFrm1"));
    EXPECT_TRUE(isPageFileName("UsFrm10"));
    EXPECT_FALSE(isPageFileName("usfrm1"));
    EXPECT_FALSE(isPageFileName("UsFr"));
}
