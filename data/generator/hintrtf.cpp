// Hint markup: "# title", blank line between blocks, "- item" and "1. step" lines, **bold**, __italic__, {red:text} (red, blue, green, orange).
#include "hintrtf.h"

#include "app/textfile.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <vector>

namespace hintrtf {

namespace {

// A name as written in the {name:text} markup, with the red, green and blue the header writes into
// the colour table.
struct Colour
{
    const char *name;
    int red, green, blue;
};

// Entry 1 of the colour table colours the title; \cf0 stays the default text colour.
constexpr Colour Colours[] = {
    {"heading", 31, 58, 147}, {"red", 192, 0, 0},     {"blue", 0, 80, 200},
    {"green", 0, 122, 51},    {"orange", 196, 98, 0},
};
// Index 1 and not 0, because the header writes an empty first entry that \cf0 refers to.
constexpr int HeadingColour = 1;

// Returns the table position plus one for the same reason, and 0 for an unknown name: "red" sits
// at i = 1, so {red:...} becomes \cf2. The name "heading" is accepted too and gives the title
// colour.
int colourIndex(const QString &name)
{
    for (int i = 0; i < int(std::size(Colours)); ++i) {
        if (name == QLatin1String(Colours[i].name))
            return i + 1;
    }
    return 0;
}

struct Paragraph
{
    enum Kind { Title, Text, Bullet, Step } kind;
    QString text;
    int line;             // first source line, for messages
    bool startsBlock;     // a blank line stood before it
};

QString lineError(int line, const QString &what)
{
    return QStringLiteral("line %1: %2").arg(line).arg(what);
}

// A blank line closes the current paragraph and marks the next one as starting a block, but only
// once a paragraph exists, so leading blank lines add nothing. Example: "# Help", "First line",
// "second", "", "- item" gives a Title "Help", a Text "First line second" and a Bullet "item" with
// startsBlock set.
std::vector<Paragraph> splitParagraphs(const QString &source)
{
    static const QRegularExpression stepStart(QStringLiteral("^\\d+\\.\\s"));
    std::vector<Paragraph> paragraphs;
    bool open = false;       // the last paragraph may take more lines
    bool blockBreak = false;
    const QStringList lines = source.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also drops the carriage return left by CRLF line ends.
        const QString line = lines[i].trimmed();
        const int number = i + 1;
        if (line.isEmpty()) {
            open = false;
            blockBreak = !paragraphs.empty();
            continue;
        }
        if (line.startsWith(QLatin1String("# "))) {
            paragraphs.push_back({Paragraph::Title, line.mid(2).trimmed(), number, blockBreak});
            open = false;
        } else if (line.startsWith(QLatin1String("- "))) {
            paragraphs.push_back({Paragraph::Bullet, line.mid(2).trimmed(), number, blockBreak});
            open = true;
        } else if (stepStart.match(line).hasMatch()) {
            // A step keeps its "1. " number in the text, while a bullet loses its "- ".
            paragraphs.push_back({Paragraph::Step, line, number, blockBreak});
            open = true;
        } else if (open) {
            // A line that starts no new paragraph is joined to the open one with a space.
            paragraphs.back().text += QLatin1Char(' ') + line;
        } else {
            paragraphs.push_back({Paragraph::Text, line, number, blockBreak});
            open = true;
        }
        blockBreak = false;
    }
    return paragraphs;
}

// Appends one character as RTF text: ASCII as it is (with \, { and } escaped),
// everything else as the \'hh byte of code page 1251.
bool appendChar(QByteArray &out, QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
        out.append('\\').append(char(u));
    } else if (u >= 0x20 && u < 0x7F) {
        out.append(char(u));
    } else {
        bool exact = false;
        const QByteArray byte = textfile::toCp1251(QString(c), &exact);
        if (!exact || byte.size() != 1)
            return false;
        // The byte is written as two lowercase hex digits: the letter я, byte 0xFF, becomes \'ff.
        out.append("\\'").append(QByteArray::number(uchar(byte[0]), 16).rightJustified(2, '0'));
    }
    return true;
}

// Writes the inline markup of one paragraph as RTF groups.
bool appendRuns(QByteArray &out, const Paragraph &paragraph, QString *error)
{
    enum Mark { Bold, Italic, Colour };
    // A stack of open marks, so a closing marker must match the most recently opened one.
    std::vector<Mark> open;
    const QString &text = paragraph.text;
    // The same marker on top of the stack closes it; one open deeper down means crossed markup and
    // fails; otherwise it opens a new group.
    auto toggle = [&](Mark mark, const char *start) {
        if (!open.empty() && open.back() == mark) {
            open.pop_back();
            out.append('}');
            return true;
        }
        if (std::find(open.begin(), open.end(), mark) != open.end())
            return false;  // crossed markup such as **a __b** c__
        open.push_back(mark);
        out.append(start);
        return true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QStringView rest = QStringView(text).mid(i);
        if (rest.startsWith(u"**") || rest.startsWith(u"__")) {
            const bool bold = rest.startsWith(u"**");
            if (!toggle(bold ? Bold : Italic, bold ? "{\\b " : "{\\i ")) {
                *error = lineError(paragraph.line, QStringLiteral("crossed bold and italic markup"));
                return false;
            }
            // Skips the second character of the two-character marker.
            ++i;
        } else if (text[i] == u'{') {
            // The colour name runs from '{' to the first ':' after it; with no ':' the index stays
            // 0 and the run is refused. Setting i to the colon lets the loop's ++i resume after
            // it, so "{red:warm}" becomes "{\cf2 warm}".
            const qsizetype colon = text.indexOf(u':', i);
            const int index = colon < 0 ? 0 : colourIndex(text.mid(i + 1, colon - i - 1));
            if (index == 0) {
                *error = lineError(paragraph.line, QStringLiteral("unknown colour after '{'"));
                return false;
            }
            open.push_back(Colour);
            out.append("{\\cf").append(QByteArray::number(index)).append(' ');
            i = colon;
        } else if (text[i] == u'}') {
            // '}' closes only a colour run; bold and italic are closed by repeating their marker.
            if (open.empty() || open.back() != Colour) {
                *error = lineError(paragraph.line, QStringLiteral("'}' closes no colour"));
                return false;
            }
            open.pop_back();
            out.append('}');
        } else if (!appendChar(out, text[i])) {
            *error = lineError(paragraph.line,
                               QStringLiteral("'%1' has no code page 1251 byte").arg(text[i]));
            return false;
        }
    }
    if (!open.empty()) {
        *error = lineError(paragraph.line, QStringLiteral("markup left open at the paragraph end"));
        return false;
    }
    return true;
}

QByteArray header()
{
    // The header sets code page 1251 to match the \'hh bytes written by appendChar; the empty
    // entry after \colortbl is colour 0, and \fs20 sets the text size in half-points.
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049\r\n"
                     "{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}}\r\n"
                     "{\\colortbl ;";
    for (const Colour &c : Colours) {
        out.append("\\red").append(QByteArray::number(c.red));
        out.append("\\green").append(QByteArray::number(c.green));
        out.append("\\blue").append(QByteArray::number(c.blue)).append(';');
    }
    out.append("}\r\n\\viewkind4\\uc1\\pard\\f0\\fs20\r\n");
    return out;
}

}  // namespace

QByteArray convert(const QString &source, QString *error)
{
    const std::vector<Paragraph> paragraphs = splitParagraphs(source);
    // Empty or blank-only source is refused here; the empty result is what callers test for
    // failure.
    if (paragraphs.empty()) {
        *error = QStringLiteral("the hint has no text");
        return {};
    }
    QByteArray out = header();
    for (const Paragraph &paragraph : paragraphs) {
        if (paragraph.startsBlock)
            out.append("\\pard\\par\r\n");
        switch (paragraph.kind) {
        case Paragraph::Title:
            // The title runs inside a group with bold, \fs28 and the heading colour, closed again
            // after its runs.
            out.append("\\pard{\\b\\fs28\\cf").append(QByteArray::number(HeadingColour)).append(' ');
            break;
        case Paragraph::Text:
            out.append("\\pard ");
            break;
        case Paragraph::Bullet:
            // Indents in twips: the body sits 284 in and the first line hangs back 170 so the \'95
            // bullet, which code page 1251 shows as a bullet sign, stands to its left.
            out.append("\\pard\\li284\\fi-170 \\'95 ");
            break;
        case Paragraph::Step:
            out.append("\\pard\\li284\\fi-284 ");
            break;
        }
        // On a markup fault the whole output is dropped; appendRuns has already set *error.
        if (!appendRuns(out, paragraph, error))
            return {};
        if (paragraph.kind == Paragraph::Title)
            out.append('}');
        out.append("\\par\r\n");
    }
    // Closes the \rtf1 group opened by the header.
    out.append("}\r\n");
    return out;
}

}  // namespace hintrtf
