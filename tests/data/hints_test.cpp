// The hint files as the hints window reads them, and the generator that writes them
// from their marked-up sources.
#include "testsite.h"

#include "app/rtfreader.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace {

// The hint files checked, all read from the build folder's TLS.
const char *const HintFiles[] = {"H00.rtf", "H01.rtf", "H02.rtf", "H03.rtf", "H04.rtf", "H05.rtf",
                                 "H06.rtf", "H07.rtf", "H08.rtf", "H09.rtf", "H10.rtf", "H12.rtf"};

bool isCyrillic(QChar c)
{
    // Only the range from А to я counts; Ё and ё lie outside it and are not counted.
    return c.unicode() >= 0x0410 && c.unicode() <= 0x044F;
}

// What a reader sees of a loaded hint.
struct Look
{
    QStringList blocks;  // non-empty paragraphs
    // Starts true and is ANDed over each non-blank fragment of the first paragraph, so one plain
    // run in the heading makes it false.
    bool firstBlockBold = true;
    // Each flag is set once any fragment anywhere has that format. Coloured means an explicit
    // brush that is not black.
    bool bold = false, italic = false, coloured = false;
    int cyrillic = 0;
};

Look lookAt(const QTextDocument &doc)
{
    Look look;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // Blank paragraphs are skipped, so the first paragraph kept is the heading.
        if (block.text().trimmed().isEmpty())
            continue;
        const bool first = look.blocks.isEmpty();
        look.blocks << block.text();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const bool bold = f.fontWeight() >= QFont::Bold;
            if (first && !it.fragment().text().trimmed().isEmpty())
                look.firstBlockBold = look.firstBlockBold && bold;
            look.bold = look.bold || bold;
            look.italic = look.italic || f.fontItalic();
            look.coloured =
                look.coloured || (f.foreground().style() != Qt::NoBrush && f.foreground().color() != QColor(Qt::black));
        }
        for (QChar c : block.text())
            look.cyrillic += isCyrillic(c) ? 1 : 0;
    }
    return look;
}

// Every group that opens closes again; escaped braces and backslashes are text.
bool groupsBalance(const QByteArray &rtf)
{
    // A backslash skips the next byte, so escaped braces and backslashes never change the depth,
    // and a close below zero fails at once. For example, {a\}} ends at depth 0 and balances.
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\')
            ++i;
        else if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

TEST(HintFiles, AreSevenBitRtfInCodePage1251)
{
    for (const char *name : HintFiles) {
        SCOPED_TRACE(name);
        QFile file(TestSite::buildDir() + "/TLS/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray rtf = file.readAll();
        EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251"));
        EXPECT_TRUE(rtf.contains("{\\fonttbl"));
        EXPECT_TRUE(rtf.contains("{\\colortbl"));
        EXPECT_TRUE(rtf.contains("\\'"));  // Cyrillic letters as code page bytes
        // Every byte is below 0x80, so Cyrillic can only appear as \' escapes.
        EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) { return uchar(c) < 0x80; }));
        EXPECT_TRUE(groupsBalance(rtf));
    }
}

TEST(HintFiles, ReadAsFormattedRussianHelp)
{
    for (const char *name : HintFiles) {
        SCOPED_TRACE(name);
        QTextDocument doc;
        ASSERT_TRUE(rtf::load(TestSite::buildDir() + "/TLS/" + name, doc));
        const Look look = lookAt(doc);
        // At least five paragraphs and over 300 Cyrillic letters, so a file that decodes to little
        // or garbled text fails.
        EXPECT_GE(look.blocks.size(), 5);
        EXPECT_TRUE(look.firstBlockBold) << "the heading is bold";
        EXPECT_TRUE(look.bold);
        EXPECT_TRUE(look.italic);
        EXPECT_TRUE(look.coloured);
        EXPECT_GT(look.cyrillic, 300);
        // A replacement character would mean a code page byte that did not map to a character.
        EXPECT_FALSE(doc.toPlainText().contains(QChar::ReplacementCharacter));
        EXPECT_FALSE(doc.toPlainText().contains("\\'") || doc.toPlainText().contains("\\par"))
            << "a control word leaked into the text";
    }
}

TEST(HintFiles, AboutHintNamesTheProgramAndItsVersion)
{
    QTextDocument doc;
    ASSERT_TRUE(rtf::load(TestSite::buildDir() + "/TLS/H07.rtf", doc));
    const QString text = doc.toPlainText();
    EXPECT_TRUE(text.contains("Velorin"));
    EXPECT_TRUE(text.contains("1.0"));
    EXPECT_TRUE(text.contains("WF"));
}

// Runs the generator on one hint source in a folder of its own.
struct GeneratorRun
{
    // Stays -1 when the generator crashes or does not finish, so such runs never pass as a clean
    // exit.
    int exitCode = -1;
    QString errors;
    QString outputFolder;
};

GeneratorRun runGenerator(const QTemporaryDir &dir, const QString &source)
{
    const QString hints = dir.filePath("hints");
    QDir().mkpath(hints);
    // The source is written as UTF-8 into hints/H01.txt. The generator gets the output folder
    // first and the hints folder second.
    QFile file(hints + "/H01.txt");
    if (file.open(QIODevice::WriteOnly))
        file.write(source.toUtf8());
    file.close();
    QProcess generator;
    generator.start(TestSite::buildDir() + "/data/velorin_datagen", {dir.filePath("out"), hints});
    // Waits up to a minute; a generator still running then is not counted as a normal exit.
    generator.waitForFinished(60000);
    return {generator.exitStatus() == QProcess::NormalExit ? generator.exitCode() : -1,
            QString::fromUtf8(generator.readAllStandardError()), dir.filePath("out")};
}

TEST(HintGenerator, TurnsMarkupIntoParagraphsAndRuns)
{
    QTemporaryDir dir;
    // Markup under test: # for a bold heading, ** for bold, __ for italic, {colour:...} for a
    // coloured run and - for a bullet. A numbered line is kept as it is, and a lone backslash is
    // plain text.
    const GeneratorRun run = runGenerator(dir, "# Заголовок {red:Ё}\n"
                                               "\n"
                                               "Текст **жирный**, __наклонный__\n"
                                               "и {green:зелёный \\ «знак»}.\n"
                                               "- пункт\n"
                                               "2. шаг\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    QTextDocument doc;
    ASSERT_TRUE(rtf::load(run.outputFolder + "/TLS/H01.rtf", doc));
    QStringList blocks;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        blocks << block.text();
    // Trailing empty paragraphs are dropped, so the check does not depend on how the file ends.
    while (!blocks.isEmpty() && blocks.last().isEmpty())
        blocks.removeLast();
    // Lines of one paragraph join with a space, a blank source line stays an empty paragraph, and
    // the dash becomes a bullet.
    EXPECT_EQ(blocks, QStringList({"Заголовок Ё", "", "Текст жирный, наклонный и зелёный \\ «знак».",
                                   QString::fromUtf8("\u2022 пункт"), "2. шаг"}));

    // Look up the format at a few characters of the third paragraph.
    const QTextBlock body = doc.findBlockByNumber(2);
    // Returns the format of the first fragment that holds the word. If none holds it, the test
    // fails but goes on with a default format.
    auto formatAt = [&body](const QString &word) {
        for (auto it = body.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text().contains(word))
                return it.fragment().charFormat();
        }
        ADD_FAILURE() << "no fragment holds " << word.toStdString();
        return QTextCharFormat();
    };
    EXPECT_GE(formatAt("жирный").fontWeight(), QFont::Bold);
    EXPECT_FALSE(formatAt("жирный").fontItalic());
    EXPECT_TRUE(formatAt("наклонный").fontItalic());
    EXPECT_LT(formatAt("Текст").fontWeight(), QFont::Bold);
    // Green comes out as 0, 122, 51, and plain text must not share it.
    EXPECT_EQ(formatAt("зелёный").foreground().color(), QColor(0, 122, 51));
    EXPECT_NE(formatAt("Текст").foreground().color(), QColor(0, 122, 51));
    // The heading's first fragment is bold.
    EXPECT_GE(doc.findBlockByNumber(0).begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

TEST(HintGenerator, RefusesFaultySourcesAndSaysWhere)
{
    struct Case
    {
        const char *source;
        const char *message;
    };
    // Each fault names its line, counted from 1 with blank lines included, except a hint with no
    // text, which names no line.
    const Case cases[] = {
        {"# Заголовок\n\nТекст **жирный\nи дальше\n", "line 3: markup left open"},
        {"Текст {pink:розовый}\n", "line 1: unknown colour"},
        {"Текст **жирный __оба** курсив__\n", "line 1: crossed"},
        {"Текст } лишний\n", "line 1: '}' closes no colour"},
        {"Стрелка \u2192 вправо\n", "line 1: '\u2192' has no code page 1251 byte"},
        {"\n\n", "the hint has no text"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        // A fresh folder for each case, so output left by one case cannot pass another.
        QTemporaryDir dir;
        const GeneratorRun run = runGenerator(dir, QString::fromUtf8(c.source));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains("H01.txt")) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << run.errors.toStdString();
        // A refused source leaves no RTF file behind.
        EXPECT_FALSE(QFile::exists(run.outputFolder + "/TLS/H01.rtf"));
    }
}

}  // namespace
