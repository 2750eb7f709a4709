#include "app/rtfreader.h"

#include "app/textfile.h"

#include <QColor>
#include <QHash>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rtf {
namespace {

// Deeper groups are read as part of the deepest kept group, so hostile input
// cannot grow the format stack without bound.
constexpr int kMaxGroupDepth = 1000;
// Numeric parameters are clamped; real files never come near this.
constexpr qint64 kMaxParameter = 0x7fffffff;
// Largest font size accepted, in half points.
constexpr int kMaxHalfPoints = 3276;
// Largest paragraph indent or spacing accepted, in twips (22 inches).
constexpr int kMaxTwips = 31680;
// Gives 96 pixels per inch: 720 twips (half an inch) become 48 pixels.
constexpr double kTwipsPerPixel = 15.0;

// Where the characters of a group go; nested groups inherit it because the whole state is copied.
enum class Destination {
    Text,        // visible text
    FontTable,   // font numbers and names
    ColorTable,  // colour entries
    Skipped,     // holds nothing visible
};

// Several control words share one action, such as the underline styles, or \par, \sect, \page and
// \row.
enum class Word {
    FontTable,
    ColorTable,
    SkippedDestination,
    Binary,
    Unicode,
    FallbackLength,
    Red,
    Green,
    Blue,
    DefaultFont,
    Font,
    FontSize,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Hidden,
    Foreground,
    Background,
    Plain,
    ParagraphDefault,
    AlignLeft,
    AlignRight,
    AlignCenter,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstLineIndent,
    SpaceBefore,
    SpaceAfter,
    Paragraph,
    Character,
};

struct Keyword
{
    Word word;
    char16_t character = 0;  // for Word::Character
};

// Built on the first call and shared afterwards; the keys are views of string literals, so they
// stay valid. Names are looked up without the backslash and parameter.
const std::unordered_map<std::string_view, Keyword> &keywords()
{
    static const std::unordered_map<std::string_view, Keyword> table = {
        {"fonttbl", {Word::FontTable}},
        {"colortbl", {Word::ColorTable}},
        // Destinations whose content is never shown as text.
        {"stylesheet", {Word::SkippedDestination}},
        {"info", {Word::SkippedDestination}},
        {"pict", {Word::SkippedDestination}},
        {"nonshppict", {Word::SkippedDestination}},
        {"objdata", {Word::SkippedDestination}},
        {"fldinst", {Word::SkippedDestination}},
        {"header", {Word::SkippedDestination}},
        {"headerl", {Word::SkippedDestination}},
        {"headerr", {Word::SkippedDestination}},
        {"headerf", {Word::SkippedDestination}},
        {"footer", {Word::SkippedDestination}},
        {"footerl", {Word::SkippedDestination}},
        {"footerr", {Word::SkippedDestination}},
        {"footerf", {Word::SkippedDestination}},
        {"footnote", {Word::SkippedDestination}},
        {"ftnsep", {Word::SkippedDestination}},
        {"ftnsepc", {Word::SkippedDestination}},
        {"ftncn", {Word::SkippedDestination}},
        {"aftnsep", {Word::SkippedDestination}},
        {"aftnsepc", {Word::SkippedDestination}},
        {"aftncn", {Word::SkippedDestination}},
        {"annotation", {Word::SkippedDestination}},
        {"listtable", {Word::SkippedDestination}},
        {"listoverridetable", {Word::SkippedDestination}},
        {"revtbl", {Word::SkippedDestination}},
        {"filetbl", {Word::SkippedDestination}},
        {"xe", {Word::SkippedDestination}},
        {"tc", {Word::SkippedDestination}},
        {"txe", {Word::SkippedDestination}},
        {"rxe", {Word::SkippedDestination}},
        {"bin", {Word::Binary}},
        {"u", {Word::Unicode}},
        {"uc", {Word::FallbackLength}},
        {"red", {Word::Red}},
        {"green", {Word::Green}},
        {"blue", {Word::Blue}},
        {"deff", {Word::DefaultFont}},
        {"f", {Word::Font}},
        {"fs", {Word::FontSize}},
        {"b", {Word::Bold}},
        {"i", {Word::Italic}},
        {"ul", {Word::Underline}},
        {"uld", {Word::Underline}},
        {"uldb", {Word::Underline}},
        {"ulw", {Word::Underline}},
        {"ulnone", {Word::UnderlineNone}},
        {"strike", {Word::Strike}},
        {"v", {Word::Hidden}},
        {"cf", {Word::Foreground}},
        {"cb", {Word::Background}},
        {"highlight", {Word::Background}},
        {"plain", {Word::Plain}},
        {"pard", {Word::ParagraphDefault}},
        {"ql", {Word::AlignLeft}},
        {"qr", {Word::AlignRight}},
        {"qc", {Word::AlignCenter}},
        {"qj", {Word::AlignJustify}},
        {"li", {Word::LeftIndent}},
        {"ri", {Word::RightIndent}},
        {"fi", {Word::FirstLineIndent}},
        {"sb", {Word::SpaceBefore}},
        {"sa", {Word::SpaceAfter}},
        {"par", {Word::Paragraph}},
        {"sect", {Word::Paragraph}},
        {"page", {Word::Paragraph}},
        {"row", {Word::Paragraph}},
        {"line", {Word::Character, QChar::LineSeparator}},
        {"tab", {Word::Character, u'\t'}},
        {"cell", {Word::Character, u'\t'}},
        {"emdash", {Word::Character, u'\u2014'}},
        {"endash", {Word::Character, u'\u2013'}},
        {"emspace", {Word::Character, u'\u2003'}},
        {"enspace", {Word::Character, u'\u2002'}},
        {"bullet", {Word::Character, u'\u2022'}},
        {"lquote", {Word::Character, u'\u2018'}},
        {"rquote", {Word::Character, u'\u2019'}},
        {"ldblquote", {Word::Character, u'\u201C'}},
        {"rdblquote", {Word::Character, u'\u201D'}},
    };
    return table;
}

// Every byte of text is a Windows-1251 character.
const std::array<char16_t, 256> &cp1251Table()
{
    // Decodes all 256 bytes once, so each text byte then costs one table lookup.
    static const std::array<char16_t, 256> table = [] {
        QByteArray all(256, '\0');
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString decoded = textfile::fromCp1251(all);
        std::array<char16_t, 256> result{};
        for (int b = 0; b < 256; ++b)
            result[b] = decoded.at(b).unicode();
        return result;
    }();
    return table;
}

// Only ASCII letters count, so a control word's name ends at its first digit, '-', space or other
// byte.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Returns -1 for anything that is not a hex digit, which makes readHexByte leave the escape
// unread.
int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Control characters and the marks a text document uses for its own structure
// (paragraph and frame separators) are not text: breaks come from \par alone.
bool isTextChar(char16_t ch)
{
    // The tab is the only control character kept.
    if (ch < 0x20)
        return ch == u'\t';
    return ch != QChar::ParagraphSeparator && ch != 0xFDD0 && ch != 0xFDD1;
}

qreal twipsToPixels(int twips)
{
    // Clamping comes before the division: 40000 twips become 31680 / 15 = 2112 pixels.
    return qBound(-kMaxTwips, twips, kMaxTwips) / kTwipsPerPixel;
}

// What a group carries: it is copied on '{' and dropped on '}'.
struct GroupState
{
    QTextCharFormat charFormat;
    QTextBlockFormat blockFormat;
    // \* and the skipped destinations set this, and it lasts until the group closes.
    Destination destination = Destination::Text;
    int fallbackLength = 1;  // \ucN: characters that follow each \uN for older readers
    bool hidden = false;     // \v: hidden text, not shown
};

class Reader
{
public:
    // Holds a raw pointer into the bytes, so the QByteArray must outlive run. The cursor starts at
    // the start of the document.
    Reader(const QByteArray &bytes, QTextDocument &document)
        : m_data(bytes.constData()), m_size(bytes.size()), m_cursor(&document)
    {
        // The base state means the stack is never empty, so state() always has an entry.
        m_stack.emplace_back();  // outside every group
    }

    void run()
    {
        m_cursor.beginEditBlock();  // lay the document out once, not after every run
        // Bytes after the outermost group's closing brace are never read, because closeGroup sets
        // m_finished.
        while (m_pos < m_size && !m_finished) {
            const char c = m_data[m_pos++];
            switch (c) {
            case '{': openGroup(); break;
            case '}': closeGroup(); break;
            case '\\': readControl(); break;
            // Bare line breaks in RTF source are layout of the file, not text.
            case '\r':
            case '\n': break;
            default: textByte(uchar(c)); break;
            }
        }
        finish();  // a truncated file keeps what was read
        m_cursor.endEditBlock();
    }

private:
    GroupState &state() { return m_stack.back(); }

    void openGroup()
    {
        m_fallbackToSkip = 0;
        // Past the depth limit, braces are only counted and no state is pushed. The matching
        // closes use up the count first, so the deepest kept state stays in force.
        if (int(m_stack.size()) > kMaxGroupDepth) {
            ++m_overflowDepth;
            return;
        }
        m_stack.push_back(m_stack.back());
    }

    void closeGroup()
    {
        m_fallbackToSkip = 0;
        if (m_overflowDepth > 0) {
            --m_overflowDepth;
            return;
        }
        if (state().destination == Destination::FontTable)
            commitFontName();  // tolerate "{\f1 Arial}" without its ';'
        // A size of two means the base state plus the outermost group; closing it, or a stray '}'
        // at the base, ends the document.
        if (m_stack.size() <= 2) {
            finish();  // the outermost group ends the document
            return;
        }
        m_stack.pop_back();
        // The restored format may differ from the current run, so the next character compares
        // formats again.
        m_formatDirty = true;
    }

    void readControl()
    {
        // A backslash that is the last byte is dropped.
        if (m_pos >= m_size)
            return;
        if (!isLetter(m_data[m_pos])) {
            controlSymbol(m_data[m_pos++]);
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_size && isLetter(m_data[m_pos]))
            ++m_pos;
        const std::string_view name(m_data + start, size_t(m_pos - start));

        bool negative = false;
        // A '-' counts as a sign only when a digit follows it.
        if (m_pos + 1 < m_size && m_data[m_pos] == '-' && isDigit(m_data[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        bool hasParameter = false;
        qint64 value = 0;
        while (m_pos < m_size && isDigit(m_data[m_pos])) {
            hasParameter = true;
            // Clamping at each digit keeps value * 10 within qint64: "\fs99999999999" gives
            // 2147483647.
            value = qMin(value * 10 + (m_data[m_pos] - '0'), kMaxParameter);
            ++m_pos;
        }
        if (m_pos < m_size && m_data[m_pos] == ' ')
            ++m_pos;  // the space that ends a control word belongs to it
        controlWord(name, hasParameter, int(negative ? -value : value));
    }

    void controlSymbol(char c)
    {
        // \'hh is read before skipFallback runs because textByte consumes the fallback itself;
        // each escaped byte then counts as one fallback character.
        if (c == '\'') {
            readHexByte();
            return;
        }
        if (skipFallback())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}': appendChar(char16_t(c)); break;
        case '~': appendChar(u'\u00A0'); break;  // non-breaking space
        case '-': appendChar(u'\u00AD'); break;  // optional hyphen
        case '_': appendChar(u'\u2011'); break;  // non-breaking hyphen
        // Every starred group is skipped, known or not, so even known words inside it are ignored.
        case '*': state().destination = Destination::Skipped; break;
        case '\r':
        // A backslash followed by a line break ends a paragraph like \par.
        case '\n': endParagraph(); break;
        default: break;  // other symbols carry no text
        }
    }

    void readHexByte()
    {
        // With fewer than two bytes left, reading jumps to the end.
        if (m_pos + 2 > m_size) {
            m_pos = m_size;  // cut off in the middle of the escape
            return;
        }
        const int high = hexValue(m_data[m_pos]);
        const int low = hexValue(m_data[m_pos + 1]);
        // Invalid digits are not consumed; the bytes after the quote are then read as ordinary
        // text.
        if (high < 0 || low < 0)
            return;
        m_pos += 2;
        textByte(uchar(high * 16 + low));
    }

    void controlWord(std::string_view name, bool hasParameter, int parameter)
    {
        const auto found = keywords().find(name);
        const Keyword *keyword = found == keywords().end() ? nullptr : &found->second;
        // \binN skips its N bytes even in a skipped group or while a fallback is pending. The
        // count is clamped to what remains, and a negative count skips nothing.
        if (keyword && keyword->word == Word::Binary) {
            // Binary data follows whatever the destination; it is never text.
            m_pos += qBound(qsizetype(0), qsizetype(parameter), m_size - m_pos);
            return;
        }
        if (skipFallback() || !keyword || state().destination == Destination::Skipped)
            return;

        switch (keyword->word) {
        case Word::FontTable: state().destination = Destination::FontTable; return;
        case Word::ColorTable: state().destination = Destination::ColorTable; return;
        case Word::SkippedDestination: state().destination = Destination::Skipped; return;
        case Word::Unicode:
            if (hasParameter && parameter >= -32768 && parameter <= 65535) {
                appendChar(char16_t(parameter < 0 ? parameter + 65536 : parameter));
                // Set after the append, so the characters that follow are dropped, not this one.
                m_fallbackToSkip = state().fallbackLength;
            }
            return;
        case Word::FallbackLength:
            if (hasParameter)
                state().fallbackLength = qMax(0, parameter);
            return;
        case Word::Character: appendChar(keyword->character); return;
        default: break;
        }

        // The remaining words mean something only for the destination they appear in.
        switch (state().destination) {
        case Destination::FontTable:
            if (keyword->word == Word::Font && hasParameter)
                m_fontNumber = parameter;
            break;
        case Destination::ColorTable: colorTableWord(keyword->word, parameter); break;
        case Destination::Text: textWord(keyword->word, hasParameter, parameter); break;
        case Destination::Skipped: break;
        }
    }

    void colorTableWord(Word word, int parameter)
    {
        // Components are clamped to one byte: \red300 gives 255.
        const int value = qBound(0, parameter, 255);
        switch (word) {
        case Word::Red: m_entry.setRed(value); break;
        case Word::Green: m_entry.setGreen(value); break;
        case Word::Blue: m_entry.setBlue(value); break;
        default: return;
        }
        // An entry with no components stays invalid, which stands for the automatic colour.
        m_entryHasValue = true;
    }

    void textWord(Word word, bool hasParameter, int parameter)
    {
        // A toggle such as \b is on without a parameter and off with 0.
        const bool on = !hasParameter || parameter != 0;
        QTextCharFormat &chars = state().charFormat;
        QTextBlockFormat &block = state().blockFormat;
        switch (word) {
        case Word::DefaultFont:
            if (hasParameter)
                m_defaultFont = parameter;
            break;
        case Word::Font:
            // A font number missing from the table leaves the family unchanged.
            if (hasParameter && m_fonts.contains(parameter))
                chars.setFontFamilies(QStringList{m_fonts.value(parameter)});
            break;
        case Word::FontSize:
            if (hasParameter && parameter > 0) {
                const int halfPoints = qMin(parameter, kMaxHalfPoints);
                // Half points become pixels at 96 dpi: \fs24 is 12 points and gives 16 pixels.
                chars.setProperty(QTextFormat::FontPixelSize, qRound(halfPoints / 2.0 * 96 / 72.0));
            }
            break;
        case Word::Bold: chars.setFontWeight(on ? QFont::Bold : QFont::Normal); break;
        case Word::Italic: chars.setFontItalic(on); break;
        case Word::Underline: chars.setFontUnderline(on); break;
        case Word::UnderlineNone: chars.setFontUnderline(false); break;
        case Word::Strike: chars.setFontStrikeOut(on); break;
        case Word::Hidden: state().hidden = on; break;
        case Word::Foreground:
            // With the table ";\red255\green0\blue0;", \cf1 paints red, while \cf0 reaches the
            // empty first entry and clears the colour.
            if (const QColor color = tableColor(parameter); color.isValid())
                chars.setForeground(color);
            else
                chars.clearForeground();
            break;
        case Word::Background:
            if (const QColor color = tableColor(parameter); color.isValid())
                chars.setBackground(color);
            else
                chars.clearBackground();
            break;
        case Word::Plain:
            // With the family cleared, effectiveFormat falls back to the \deff font.
            chars = QTextCharFormat();
            state().hidden = false;
            break;
        case Word::ParagraphDefault: block = QTextBlockFormat(); break;
        case Word::AlignLeft: block.setAlignment(Qt::AlignLeft); break;
        case Word::AlignRight: block.setAlignment(Qt::AlignRight); break;
        case Word::AlignCenter: block.setAlignment(Qt::AlignHCenter); break;
        case Word::AlignJustify: block.setAlignment(Qt::AlignJustify); break;
        // Negative indents and spacing become zero; only the first-line indent may be negative,
        // for hanging paragraphs.
        case Word::LeftIndent: block.setLeftMargin(qMax(0.0, twipsToPixels(parameter))); break;
        case Word::RightIndent: block.setRightMargin(qMax(0.0, twipsToPixels(parameter))); break;
        case Word::FirstLineIndent: block.setTextIndent(twipsToPixels(parameter)); break;
        case Word::SpaceBefore: block.setTopMargin(qMax(0.0, twipsToPixels(parameter))); break;
        case Word::SpaceAfter: block.setBottomMargin(qMax(0.0, twipsToPixels(parameter))); break;
        case Word::Paragraph: endParagraph(); break;
        default: break;
        }
        // Marked even when nothing changed; syncRunFormat compares the formats before breaking a
        // run.
        m_formatDirty = true;
    }

    // Colour table entry n; invalid for the automatic colour and unknown entries.
    QColor tableColor(int index) const
    {
        return index >= 0 && index < int(m_colors.size()) ? m_colors[size_t(index)] : QColor();
    }

    // Consumes one fallback character after \uN; true when the caller must drop it.
    bool skipFallback()
    {
        if (m_fallbackToSkip <= 0)
            return false;
        --m_fallbackToSkip;
        return true;
    }

    void textByte(uchar byte)
    {
        // While a fallback is pending, the byte is dropped.
        if (!skipFallback())
            appendChar(cp1251Table()[byte]);
    }

    void appendChar(char16_t ch)
    {
        if (!isTextChar(ch))
            return;
        switch (state().destination) {
        case Destination::Text:
            // Hidden text is dropped, not inserted with a hidden format.
            if (state().hidden)
                break;
            syncRunFormat();
            m_run.append(QChar(ch));
            break;
        case Destination::FontTable:
            // Text up to ';' names the font numbered by the last \fN in the table.
            if (ch == u';')
                commitFontName();
            else
                m_fontName.append(QChar(ch));
            break;
        case Destination::ColorTable:
            if (ch == u';') {
                // Each ';' closes one entry, so an entry's index is its position in the table. The
                // next entry starts from black.
                m_colors.push_back(m_entryHasValue ? m_entry : QColor());
                m_entry = QColor(0, 0, 0);
                m_entryHasValue = false;
            }
            break;
        case Destination::Skipped: break;
        }
    }

    void commitFontName()
    {
        const QString name = m_fontName.trimmed();
        if (!name.isEmpty())
            m_fonts.insert(m_fontNumber, name);
        m_fontName.clear();
    }

    // The character format text is written with: the group's format, in the
    // document's default font (\deffN) when the group names none.
    QTextCharFormat effectiveFormat() const
    {
        QTextCharFormat format = m_stack.back().charFormat;
        // The default font is looked up when text is written, so a \deff that comes before the
        // font table still applies.
        if (!format.hasProperty(QTextFormat::FontFamilies) && m_fonts.contains(m_defaultFont))
            format.setFontFamilies(QStringList{m_fonts.value(m_defaultFont)});
        return format;
    }

    // Text is collected in runs of one format and inserted run by run.
    void syncRunFormat()
    {
        // The flag saves a format comparison for every character.
        if (!m_formatDirty)
            return;
        m_formatDirty = false;
        QTextCharFormat format = effectiveFormat();
        // When the format is unchanged after a group closes, the run continues unbroken.
        if (format == m_runFormat)
            return;
        flushRun();
        m_runFormat = format;
    }

    void flushRun()
    {
        if (m_run.isEmpty())
            return;
        m_cursor.insertText(m_run, m_runFormat);
        m_run.clear();
    }

    void endParagraph()
    {
        // A \par inside the font table, the colour table or a skipped group adds no paragraph.
        if (state().destination != Destination::Text)
            return;
        syncRunFormat();
        flushRun();
        // The ending block takes the group's paragraph format. The new block starts with that same
        // format and the current run format.
        m_cursor.setBlockFormat(state().blockFormat);
        m_cursor.insertBlock(state().blockFormat, m_runFormat);
    }

    void finish()
    {
        // Reached from both closeGroup and run; only the first call acts.
        if (m_finished)
            return;
        m_finished = true;
        flushRun();
        // Gives the last paragraph its format, which no \par applied.
        m_cursor.setBlockFormat(state().blockFormat);
    }

    const char *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    bool m_finished = false;

    std::vector<GroupState> m_stack;
    // How many braces past the depth limit are still open.
    int m_overflowDepth = 0;
    int m_fallbackToSkip = 0;

    QString m_run;
    QTextCharFormat m_runFormat;
    // Starts true, so the first character computes its format.
    bool m_formatDirty = true;

    QHash<int, QString> m_fonts;
    int m_fontNumber = 0;
    QString m_fontName;
    // -1 means no \deff has been read yet, so no default family is applied.
    int m_defaultFont = -1;

    std::vector<QColor> m_colors;
    QColor m_entry{0, 0, 0};
    bool m_entryHasValue = false;
};

}  // namespace

bool read(const QByteArray &rtfBytes, QTextDocument &document)
{
    // Without the header, the document is left as it was.
    if (!rtfBytes.startsWith("{\\rtf"))
        return false;
    // A loaded file is a fresh text: nothing to undo, and no undo record of the load.
    const bool undo = document.isUndoRedoEnabled();
    // The document is cleared and filled with undo off; the caller's setting is restored
    // afterwards.
    document.setUndoRedoEnabled(false);
    document.clear();
    Reader(rtfBytes, document).run();
    document.setUndoRedoEnabled(undo);
    return true;
}

bool load(const QString &path, QTextDocument &document)
{
    // Returns false both when the file cannot be read and when it is not RTF.
    const std::optional<QByteArray> bytes = textfile::readBytes(path);
    return bytes && read(*bytes, document);
}

}  // namespace rtf
