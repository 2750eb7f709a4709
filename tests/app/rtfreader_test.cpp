/*
 * Tests rtf::read and rtf::load, which fill a QTextDocument from RTF bytes, by comparing what the
 * document ends up holding with expected values. Helpers reduce a document to its block texts, to
 * runs of equal formatting, or to the format of one fragment. The cases cover text decoding and
 * skipped destinations, character and paragraph formats, fonts and pixel sizes, rejected input
 * that leaves the document untouched, replacing earlier content, loading files, deep nesting and
 * randomly damaged input.
 */
#include "app/rtfreader.h"

#include <QColor>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// The visible formatting of a stretch of text.
struct Span
{
    // The text of the run; a "\n" span stands for a break between blocks.
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = {};  // invalid: the automatic colour

    // Two spans match only if the text and all four formatting fields match, so the tables must
    // spell out every run.
    bool operator==(const Span &o) const
    {
        return text == o.text && bold == o.bold && italic == o.italic && underline == o.underline && color == o.color;
    }
};

// GoogleTest calls this overload to print a Span in failure messages: the quoted text, followed by
// only the formats that are set.
void PrintTo(const Span &s, std::ostream *os)
{
    *os << '"' << s.text.toStdString() << '"' << (s.bold ? " bold" : "") << (s.italic ? " italic" : "")
        << (s.underline ? " underline" : "") << (s.color.isValid() ? " " + s.color.name().toStdString() : "");
}

// Walks blocks and fragments; neighbouring text of equal look forms one span,
// and each block ends with a "\n" span of its own.
std::vector<Span> spansOf(const QTextDocument &doc)
{
    std::vector<Span> spans;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            // Bold counts only for a weight of exactly QFont::Bold, and a foreground with no brush
            // maps to an invalid colour, which matches the automatic colour of a default Span.
            Span span{fragment.text(), f.fontWeight() == QFont::Bold, f.fontItalic(), f.fontUnderline(),
                      f.foreground().style() == Qt::NoBrush ? QColor() : f.foreground().color()};
            // A "\n" span never absorbs the next fragment, so text after a block break always
            // starts a new span, even when its format is unchanged.
            if (!spans.empty() && spans.back().text != "\n") {
                Span &last = spans.back();
                if (last.bold == span.bold && last.italic == span.italic && last.underline == span.underline
                    && last.color == span.color) {
                    last.text += span.text;
                    continue;
                }
            }
            spans.push_back(span);
        }
        // The break is added only when another block follows, so a one-block document yields no
        // "\n" span.
        if (block.next().isValid())
            spans.push_back(Span{"\n"});
    }
    return spans;
}

QStringList blocksOf(const QTextDocument &doc)
{
    // Gives one string per block, so a trailing empty paragraph shows up as an empty string.
    QStringList blocks;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        blocks << block.text();
    return blocks;
}

QStringList readBlocks(const QByteArray &rtf)
{
    QTextDocument doc;
    // A failed read is recorded with the input shown, but the blocks are still returned so the
    // comparison reports too.
    EXPECT_TRUE(rtf::read(rtf, doc)) << rtf.constData();
    return blocksOf(doc);
}

struct TextCase
{
    const char *name;
    QByteArray rtf;
    QStringList blocks;
};

// What text comes out: characters, escapes, skipped parts and breaks.
TEST(RtfReader, ReadsTextOfEveryKind)
{
    const TextCase cases[] = {
        {"plain", "{\\rtf1 Hello, world}", {"Hello, world"}},
        {"code page 1251", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2 \\'e0}", {u"Привет а"_qs}},
        {"raw 8-bit bytes are 1251 too", "{\\rtf1 \xC4\xE0}", {u"Да"_qs}},
        {"unicode with fallback skipped", "{\\rtf1 \\u1040?\\u1041?}", {u"АБ"_qs}},
        {"negative unicode", "{\\rtf1 \\u-3913?}", {QString(QChar(0xF0B7))}},
        {"hex fallback counts as one", "{\\rtf1 \\u1040\\'c0 x}", {u"А x"_qs}},
        {"uc2 skips two", "{\\rtf1\\uc2\\u1040 xyz}", {u"Аz"_qs}},
        {"uc0 skips nothing", "{\\rtf1\\uc0\\u1040 x}", {u"Аx"_qs}},
        {"uc belongs to its group", "{\\rtf1{\\uc2\\u1040 ab}\\u1041 cd}", {u"АБd"_qs}},
        {"fallback ends at a brace", "{\\rtf1\\uc3\\u1040 a{b}c}", {u"Аbc"_qs}},
        {"control symbols", "{\\rtf1 a\\\\b\\{c\\}d\\~e\\-f\\_g}", {u"a\\b{c}d\u00A0e\u00ADf\u2011g"_qs}},
        {"delimiting space only", "{\\rtf1\\b  x\\b0 y}", {" xy"}},
        {"parameter ends the word", "{\\rtf1 a\\fs24b}", {"ab"}},
        {"paragraphs and lines", "{\\rtf1 one\\par two\\line three\\tab four}", {"one", u"two\u2028three\tfour"_qs}},
        {"trailing par leaves an empty paragraph", "{\\rtf1 one\\par}", {"one", ""}},
        {"escaped line end is a paragraph", "{\\rtf1 one\\\r\ntwo}", {"one", "two"}},
        {"raw line ends are not text", "{\\rtf1 on\r\ne}", {"one"}},
        {"structure characters are not text", "{\\rtf1 a\\u10?b\\u8233?c\\u-560?d\x01\x1f}", {"abcd"}},
        {"special characters", "{\\rtf1 \\ldblquote a\\rdblquote\\emdash b}", {u"\u201Ca\u201D\u2014b"_qs}},
        {"unknown words ignored", "{\\rtf1 a\\foo b\\bar12 c\\zz-5 d\\x}", {"abcd"}},
        {"ignorable destination", "{\\rtf1 a{\\*\\generator Writer 1.0;}b{\\*\\x{\\y c}d}e}", {"abe"}},
        {"tables are not text", "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}x}", {"x"}},
        {"hidden destinations",
         "{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}a"
         "{\\pict\\wmetafile8 0102ff}b{\\header H}{\\footer F}{\\footnote N}c}",
         {"abc"}},
        {"hidden text", "{\\rtf1 a{\\v hidden}b\\v c\\v0 d\\v e\\plain f}", {"abdf"}},
        {"field shows its result", "{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}}", {"link"}},
        {"binary data skipped", "{\\rtf1 a{\\pict\\bin3 {}}}b\\bin2 }{c}", {"abc"}},
        {"text after the end ignored", "{\\rtf1 a}b{c}", {"a"}},
        {"truncated file keeps what was read", "{\\rtf1 {\\b one\\par two", {"one", "two"}},
        {"truncated escapes", "{\\rtf1 a\\'e", {"a"}},
        {"empty document", "{\\rtf1}", {""}},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(readBlocks(c.rtf), c.blocks) << c.name;
}

struct FormatCase
{
    const char *name;
    QByteArray rtf;
    std::vector<Span> spans;
};

// How text looks: toggles, colours, groups and resets.
TEST(RtfReader, AppliesCharacterFormats)
{
    const QColor red(255, 0, 0), green(0, 128, 0);
    // Entry 0 of this table is empty, so \cf0 means the automatic colour, \cf1 red and \cf2 green;
    // an index past the end also gives the automatic colour.
    const QByteArray colors = "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}";
    // Spans list text, bold, italic, underline and colour in that order; omitted fields are off or
    // automatic.
    const FormatCase cases[] = {
        {"bold", "{\\rtf1 a{\\b b}c\\b d\\b0 e}", {{"a"}, {"b", true}, {"c"}, {"d", true}, {"e"}}},
        {"italic", "{\\rtf1 a\\i b\\i0 c}", {{"a"}, {"b", false, true}, {"c"}}},
        {"underline",
         "{\\rtf1 \\ul a\\ulnone b\\ul c\\ul0 d}",
         {{"a", false, false, true}, {"b"}, {"c", false, false, true}, {"d"}}},
        {"colour table",
         "{\\rtf1" + colors + "\\cf1 r\\cf2 g\\cf0 auto}",
         {{"r", false, false, false, red}, {"g", false, false, false, green}, {"auto"}}},
        {"colour past the table is automatic",
         "{\\rtf1" + colors + "\\cf1 r\\cf9 x}",
         {{"r", false, false, false, red}, {"x"}}},
        {"nested groups restore",
         "{\\rtf1\\b a{\\i b{\\b0 c}d}e}",
         {{"a", true}, {"b", true, true}, {"c", false, true}, {"d", true, true}, {"e", true}}},
        {"plain resets", "{\\rtf1" + colors + "\\b\\i\\ul\\cf1 x\\plain y}", {{"x", true, true, true, red}, {"y"}}},
        {"format survives a paragraph", "{\\rtf1\\b a\\par b}", {{"a", true}, {"\n"}, {"b", true}}},
        {"formats of skipped parts do not leak", "{\\rtf1 a{\\*\\x\\b}b{\\fonttbl\\i}c}", {{"abc"}}},
    };
    for (const FormatCase &c : cases) {
        QTextDocument doc;
        // ASSERT stops at the first case that fails to read, since comparing its spans would be
        // meaningless.
        ASSERT_TRUE(rtf::read(c.rtf, doc)) << c.name;
        EXPECT_EQ(spansOf(doc), c.spans) << c.name;
    }
}

QTextCharFormat formatAt(const QTextDocument &doc, const QString &text)
{
    // Returns the format of the first fragment whose whole text equals the given string, so each
    // probed letter must stand as a fragment of its own.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text() == text)
                return it.fragment().charFormat();
    // A missing fragment fails the test and yields an empty format, so the checks that follow fail
    // rather than crash.
    ADD_FAILURE() << "no fragment " << text.toStdString();
    return {};
}

TEST(RtfReader, SetsFontsFromTheFontTableAndSizesAt96Dpi)
{
    QTextDocument doc;
    // \deff1 makes Arial the default font; \f2 is declared without braces inside the table and \f3
    // has no closing semicolon, yet both names are picked up.
    ASSERT_TRUE(rtf::read("{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\froman\\fcharset204 Times New Roman;}"
                          "{\\f1\\fswiss{\\*\\panose 020b0604020202020204}Arial;}{\\f3 Symbol}"
                          "\\f2 Courier New;}d{\\f0 t}{\\f3 s}{\\f2\\fs20 c}{\\f9\\fs24 u}{\\fs21 h}{\\fs0 z}}",
                          doc));
    EXPECT_EQ(formatAt(doc, "d").fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_EQ(formatAt(doc, "t").fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_EQ(formatAt(doc, "c").fontFamilies().toStringList(), QStringList{"Courier New"});
    EXPECT_EQ(formatAt(doc, "s").fontFamilies().toStringList(), QStringList{"Symbol"});  // no ';'
    EXPECT_EQ(formatAt(doc, "u").fontFamilies().toStringList(), QStringList{"Arial"});   // \f9 unknown
    // \fs counts half-points and sizes convert at 96 dpi: \fs20 is 10 pt, which times 96/72 gives
    // 13.3 and so 13 pixels; \fs24 gives 16 and \fs21 gives 14, while \fs0 sets no pixel size at
    // all.
    EXPECT_EQ(formatAt(doc, "c").intProperty(QTextFormat::FontPixelSize), 13);           // 10 pt
    EXPECT_EQ(formatAt(doc, "u").intProperty(QTextFormat::FontPixelSize), 16);           // 12 pt
    EXPECT_EQ(formatAt(doc, "h").intProperty(QTextFormat::FontPixelSize), 14);           // 10.5 pt
    EXPECT_FALSE(formatAt(doc, "z").hasProperty(QTextFormat::FontPixelSize));
}

TEST(RtfReader, AppliesParagraphFormatsUntilPard)
{
    QTextDocument doc;
    // \qc and \li300 carry past the first \par to b and are cleared only by \pard; \li300 is 300
    // twips, which is 20 pixels at 15 twips each.
    ASSERT_TRUE(rtf::read("{\\rtf1\\qc\\li300 a\\par b\\par\\pard c\\par\\qr d}", doc));
    const QTextBlock a = doc.begin(), b = a.next(), c = b.next(), d = c.next();
    ASSERT_TRUE(d.isValid());
    EXPECT_EQ(a.blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(a.blockFormat().leftMargin(), 20.0);
    EXPECT_EQ(b.blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_FALSE(c.blockFormat().hasProperty(QTextFormat::BlockAlignment));
    EXPECT_DOUBLE_EQ(c.blockFormat().leftMargin(), 0.0);
    EXPECT_EQ(d.blockFormat().alignment(), Qt::AlignRight);
}

TEST(RtfReader, NotRtfLeavesTheDocumentUnchanged)
{
    // Each input is rejected: empty input, text that is not RTF, a header cut short, a header that
    // does not start at the first byte, and a group that does not start with \rtf.
    for (const QByteArray &bytes : {QByteArray(), QByteArray("Hello"), QByteArray("{\\rt"), QByteArray(" {\\rtf1 x}"),
                                    QByteArray("{\\pict x}")}) {
        QTextDocument doc("keep me");
        EXPECT_FALSE(rtf::read(bytes, doc)) << bytes.constData();
        // A rejected input leaves the earlier text untouched.
        EXPECT_EQ(doc.toPlainText(), "keep me");
    }
}

TEST(RtfReader, ReadReplacesEarlierContent)
{
    QTextDocument doc;
    ASSERT_TRUE(rtf::read("{\\rtf1 {\\b old}\\par old}", doc));
    ASSERT_TRUE(rtf::read("{\\rtf1 new}", doc));
    // The second read drops both old paragraphs and their bold, leaving one plain span.
    EXPECT_EQ(spansOf(doc), std::vector<Span>{{"new"}});
    EXPECT_TRUE(doc.isUndoRedoEnabled());
    // Undo stays enabled for editing, but loading itself leaves nothing to undo.
    EXPECT_FALSE(doc.isUndoAvailable());
}

TEST(RtfReader, LoadsFilesAndKeepsTextWhenItCannot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString hint = dir.filePath("H00.rtf");
    const QString text = dir.filePath("notes.txt");
    {
        QFile f(hint);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A file with CR LF line ends, a font table, a colour table and a bold, coloured heading
        // followed by a plain line; the final \par yields a trailing empty block.
        f.write("{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}}\r\n"
                "{\\colortbl ;\\red0\\green0\\blue255;}\r\n"
                "\\viewkind4\\uc1\\pard\\cf1\\b\\f0\\fs20 \\'cf\\'ee\\'e4\\'f1\\'EA\\'e0\\'e7\\'ea\\'e8"
                "\\cf0\\b0\\par\r\nText\\par\r\n}\r\n");
        QFile t(text);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("plain text");
    }

    QTextDocument doc("before");
    // A missing file and a plain-text file both fail without touching the document.
    EXPECT_FALSE(rtf::load(dir.filePath("missing.rtf"), doc));
    EXPECT_FALSE(rtf::load(text, doc));
    EXPECT_EQ(doc.toPlainText(), "before");

    ASSERT_TRUE(rtf::load(hint, doc));
    EXPECT_EQ(blocksOf(doc), (QStringList{u"Подсказки"_qs, "Text", ""}));
    const QTextCharFormat heading = formatAt(doc, u"Подсказки"_qs);
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    // The heading's colour comes from entry 1 of the colour table, 0,0,255.
    EXPECT_EQ(heading.foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(heading.fontFamilies().toStringList(), QStringList{"Arial"});
}

TEST(RtfReader, BoundsGroupNesting)
{
    // 5000 nested groups, with bold set only in the innermost one.
    const QByteArray deep = "{\\rtf1 " + QByteArray(5000, '{') + "\\b x" + QByteArray(5000, '}') + "y}";
    QTextDocument doc;
    ASSERT_TRUE(rtf::read(deep, doc));
    // The groups past the limit close in order, so y is back in the outermost group.
    EXPECT_EQ(spansOf(doc), (std::vector<Span>{{"x", true}, {"y"}}));

    // 100000 unclosed groups still read, and the text inside them is kept.
    ASSERT_TRUE(rtf::read("{\\rtf1 " + QByteArray(100000, '{') + "z", doc));
    EXPECT_EQ(doc.toPlainText(), "z");
}

// Damaged and hostile input: the reader must finish, and every character it
// produces comes from at least one byte of the input.
TEST(RtfReader, SurvivesRandomBytes)
{
    const QByteArray sample = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                              "{\\colortbl;\\red255\\green0\\blue0;}\\uc1\\pard\\qc\\b\\cf1\\fs28 \\'c0\\u1041?"
                              "{\\i x\\par}{\\*\\g y}{\\pict\\bin2 ab}\\line\\tab\\~z\\plain w\\par}";
    // Bytes that steer the parser: braces, backslash, quote, star, digits, letters of common
    // control words, line ends and two bytes above 127.
    const QByteArray alphabet = "{}\\'*;-0123456789 abcfilrtuv\r\n\xe0\xff";
    // A fixed seed makes every round reproducible from its number.
    QRandomGenerator random(20261213);
    for (int round = 0; round < 4000; ++round) {
        QByteArray bytes;
        // Even rounds use a valid header followed by up to 399 bytes, one in three of them fully
        // random and the rest taken from the alphabet.
        if (round % 2 == 0) {
            bytes = "{\\rtf";
            const int length = random.bounded(400);
            for (int i = 0; i < length; ++i)
                bytes += random.bounded(3) == 0 ? char(random.bounded(256)) : alphabet[random.bounded(alphabet.size())];
        } else {
            bytes = sample;
            // Odd rounds make one to seven random edits to the sample, each overwriting, inserting
            // or removing one byte.
            for (int edits = random.bounded(1, 8); edits > 0; --edits) {
                // Edits start at index 5, so the five-byte "{\rtf" prefix stays intact and read
                // must succeed.
                const int at = random.bounded(5, int(bytes.size()));
                switch (random.bounded(3)) {
                case 0: bytes[at] = char(random.bounded(256)); break;
                case 1: bytes.insert(at, alphabet[random.bounded(alphabet.size())]); break;
                default: bytes.remove(at, 1); break;
                }
            }
        }
        QTextDocument doc;
        ASSERT_TRUE(rtf::read(bytes, doc)) << round;
        // The document's character count includes one final paragraph separator, hence the +1; any
        // more would mean characters made from no input byte.
        ASSERT_LE(doc.characterCount(), bytes.size() + 1) << round;
    }
}

}  // namespace
