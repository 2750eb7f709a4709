#pragma once

#include "app/platformcolor.h"
#include "app/sitepaths.h"
#include "app/textfile.h"
#include "editor/pagedocument.h"
#include "menu/textforms.h"

#include <QStringList>

#include <array>

#include <functional>
#include <limits>
#include <vector>

// The page file's records as tables: one table per record kind lists its lines
// in file order, each with the property it holds and its textual form. The
// reader and the writer both walk the same table, so they cannot disagree.
namespace pagerecords {

// The element's picture is missing: Yes (true) saves the page as a draft.
using DraftQuestion = std::function<bool(const QString &question)>;

// Where the lines of a record go, and what a picture line needs to write the
// element's picture copy.
struct RecordOutput
{
    explicit RecordOutput(QStringList &lines) : lines(lines) { }

    QStringList &lines;
    QString webPath{};  // web folder with a trailing separator
    int page = 0;
    int index = 0;  // of the element being written
    DraftQuestion askDraft{};
    bool draft = false;   // a picture line was left empty, or its picture could not be read
    QStringList notes{};  // why the page is a draft without being asked (unreadable pictures)
    QString failure{};    // set when a line could not be written; the save stops
};

// Where the lines of a record come from.
struct RecordInput
{
    textfile::LineReader &in;
    SitePaths paths;  // template picture lines resolve into its PIC folder
    bool line(QString &text) { return in.readLine(text); }
};

enum class ReadStep {
    Next,      // the line was read
    SkipRest,  // the lines after this one are absent from this record
    Damaged,   // the line is missing or not of its form
};

template <class Subject>
struct Field
{
    // Appends the field's lines; false when the save has to stop.
    std::function<bool(Subject &, RecordOutput &)> write;
    std::function<ReadStep(Subject &, RecordInput &)> read;
};

template <class Subject>
using RecordTable = std::vector<Field<Subject>>;

// Textual forms: how a value stands on its line and how it is read back.
// Fractions use the point whatever the locale; whole values carry none.
struct IntegerForm
{
    using Value = qint16;
    static QString write(Value v) { return textforms::whole(v); }
    static bool read(const QString &s, Value &v)
    {
        qint64 w = 0;
        if (!textforms::toWhole(s, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max(), w))
            return false;
        v = Value(w);
        return true;
    }
};

struct LongForm
{
    using Value = qint32;
    static QString write(Value v) { return textforms::whole(v); }
    static bool read(const QString &s, Value &v)
    {
        qint64 w = 0;
        if (!textforms::toWhole(s, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), w))
            return false;
        v = Value(w);
        return true;
    }
};

struct SingleForm
{
    using Value = float;
    static QString write(Value v) { return textforms::single(v); }
    static bool read(const QString &s, Value &v) { return textforms::toSingle(s, v); }
};

struct DoubleForm
{
    using Value = double;
    static QString write(Value v);  // up to 15 significant digits
    static bool read(const QString &s, Value &v);
};

struct BooleanForm
{
    using Value = bool;
    static QString write(Value v) { return textforms::boolean(v); }
    static bool read(const QString &s, Value &v) { return textforms::toBoolean(s, v); }
};

struct TextForm
{
    using Value = QString;
    static QString write(const Value &v) { return v; }
    static bool read(const QString &s, Value &v)
    {
        v = s;
        return true;
    }
};

struct ColourForm
{
    using Value = quint32;
    static QString write(Value v) { return platformcolor::toDecimalText(v); }
    static bool read(const QString &s, Value &v) { return platformcolor::fromDecimalText(s, v); }
};

// Ranges of the sizes the panels allow.
struct SizeRange
{
    qint32 min;
    qint32 max;
};
inline constexpr SizeRange PictureSide{1, 3000};       // picture and banner size, free width and height
inline constexpr SizeRange PictureTextSide{1, 2500};   // picture of a picture with text
inline constexpr SizeRange ShownPictureSide{0, 3000};  // a picture's displayed width or height
inline constexpr SizeRange FontSize{8, 40};            // the font panel's size
inline constexpr SizeRange GuestbookWidth{400, 800};   // the guestbook panel's width

// Builders of the fields of one subject's table.
template <class Subject>
struct Lines
{
    // A one-line field reached through a getter and a setter.
    template <class Form, class Get, class Set>
    static Field<Subject> access(Get get, Set set)
    {
        return {[get](Subject &s, RecordOutput &out) {
                    out.lines.append(Form::write(get(s)));
                    return true;
                },
                [set](Subject &s, RecordInput &in) {
                    QString text;
                    typename Form::Value value{};
                    if (!in.line(text) || !Form::read(text, value))
                        return ReadStep::Damaged;
                    set(s, value);
                    return ReadStep::Next;
                }};
    }

    template <class Form>
    static Field<Subject> member(typename Form::Value Subject::*m)
    {
        return access<Form>([m](const Subject &s) { return s.*m; },
                            [m](Subject &s, const typename Form::Value &v) { s.*m = v; });
    }

    static Field<Subject> integer(qint16 Subject::*m) { return member<IntegerForm>(m); }
    static Field<Subject> whole(qint32 Subject::*m) { return member<LongForm>(m); }

    // A size a panel sets: a value outside the panel's range is damage, since
    // no panel can have made it (a picture 30000 pixels wide takes gigabytes).
    template <class Form>
    static Field<Subject> sized(typename Form::Value Subject::*m, SizeRange range)
    {
        return {member<Form>(m).write, [m, range](Subject &s, RecordInput &in) {
                    QString text;
                    typename Form::Value value{};
                    if (!in.line(text) || !Form::read(text, value) || value < range.min || value > range.max)
                        return ReadStep::Damaged;
                    s.*m = value;
                    return ReadStep::Next;
                }};
    }
    static Field<Subject> integer(qint16 Subject::*m, SizeRange range) { return sized<IntegerForm>(m, range); }
    static Field<Subject> whole(qint32 Subject::*m, SizeRange range) { return sized<LongForm>(m, range); }

    // A size the element works out itself (the displayed picture size): kept
    // within what the panels' sizes can lead to.
    static Field<Subject> clamped(qint32 Subject::*m, SizeRange range)
    {
        return access<LongForm>([m](const Subject &s) { return s.*m; },
                                [m, range](Subject &s, qint32 v) { s.*m = qBound(range.min, v, range.max); });
    }
    static Field<Subject> single(float Subject::*m) { return member<SingleForm>(m); }
    static Field<Subject> real(double Subject::*m) { return member<DoubleForm>(m); }
    static Field<Subject> boolean(bool Subject::*m) { return member<BooleanForm>(m); }
    static Field<Subject> text(QString Subject::*m) { return member<TextForm>(m); }
    static Field<Subject> colour(quint32 Subject::*m) { return member<ColourForm>(m); }

    // Top or Left of an element: the canvas value, and the whole-twip position
    // property the page writer starts from.
    static Field<Subject> place(float Subject::*m, qint32 Subject::*position)
    {
        return access<SingleForm>([m](const Subject &s) { return s.*m; },
                                  [m, position](Subject &s, float v) {
                                      s.*m = v;
                                      s.*position = textforms::roundHalfEven(v);
                                  });
    }

    // A heading or caption: an empty one means the element has none.
    static Field<Subject> heading(QString Subject::*m, bool Subject::*none)
    {
        return access<TextForm>([m](const Subject &s) { return s.*m; },
                                [m, none](Subject &s, const QString &v) {
                                    if (v.isEmpty())
                                        s.*none = true;
                                    s.*m = v;
                                });
    }

    // A multi-line text: its lines, an empty line and the end line.
    static Field<Subject> textBlock(QString Subject::*m);

    // A fixed line after which the rest of the record is present only when
    // the line is exactly `marker`.
    static Field<Subject> marker(const QString &marker);
};

// A text ending in CR LF loses that one CR LF; the text's lines follow, then an
// empty line and the end line.
void writeTextBlock(QString text, QStringList &lines);
// Reads the lines up to the end line, each followed by CR LF; the empty line the
// writer put before the end line is not part of the text. False when the file
// ends first.
bool readTextBlock(RecordInput &in, QString &text);

template <class Subject>
Field<Subject> Lines<Subject>::textBlock(QString Subject::*m)
{
    return {[m](Subject &s, RecordOutput &out) {
                writeTextBlock(s.*m, out.lines);
                return true;
            },
            [m](Subject &s, RecordInput &in) { return readTextBlock(in, s.*m) ? ReadStep::Next : ReadStep::Damaged; }};
}

template <class Subject>
Field<Subject> Lines<Subject>::marker(const QString &marker)
{
    return {[marker](Subject &, RecordOutput &out) {
                out.lines.append(marker);
                return true;
            },
            [marker](Subject &, RecordInput &in) {
                QString text;
                if (!in.line(text))
                    return ReadStep::Damaged;
                return text == marker ? ReadStep::Next : ReadStep::SkipRest;
            }};
}

// The path a picture line stands for: empty for none, a "Shablon\" line for a
// file of the PIC folder, anything else as it is.
QString picturePathOfLine(const QString &line, const SitePaths &paths);

// Whether the save may go on after the picture line of an element without a
// picture: asks the question and notes a draft.
bool acceptMissingPicture(RecordOutput &out, const char16_t *missing);
// Writes the copy of a loaded picture; false (and out.failure) when it failed.
// A picture that could not be read keeps its own path on the line and makes
// the page a draft, with a note naming it.
bool writePictureCopy(RecordOutput &out, ElementKind kind, bool loaded, const QString &path,
                      const std::function<imaging::WriteResult(const QString &)> &write, QString &cod);

// The picture line of the element at out.index: writes its picture copy into
// the web folder and names it, or, without a picture, asks the draft question.
// `missing` is the kind's text of the question.
template <class Subject>
Field<Subject> pictureLine(ElementKind kind, const char16_t *missing, QString Subject::*path, QString Subject::*cod,
                           bool (Subject::*load)(), imaging::WriteResult (Subject::*writeImage)(const QString &),
                           const imaging::ElementPicture &(Subject::*picture)() const)
{
    return {[=](Subject &s, RecordOutput &out) {
                if ((s.*path).isEmpty()) {
                    if (!acceptMissingPicture(out, missing))
                        return false;
                    out.lines.append(QString());
                    return true;
                }
                const auto write = [&s, writeImage](const QString &target) { return (s.*writeImage)(target); };
                return writePictureCopy(out, kind, (s.*picture)().isLoaded(), s.*path, write, s.*cod);
            },
            [=](Subject &s, RecordInput &in) {
                QString text;
                if (!in.line(text))
                    return ReadStep::Damaged;
                s.*path = picturePathOfLine(text, in.paths);
                if (!(s.*path).isEmpty())
                    (s.*load)();  // a picture that cannot be read leaves the element without one
                return ReadStep::Next;
            }};
}

// The record tables, in file order after the index line.
const RecordTable<Picture> &jpicsRecord();
const RecordTable<Banner> &bannersRecord();
const RecordTable<PictureText> &fotosRecord();
const RecordTable<TextWindow> &txtBoxesRecord();
const RecordTable<TextLine> &lentaRecord();
const RecordTable<Guestbook> &gbookRecord();

// The page's "Menu" record: where the menu frame stands on the page and its
// colours, then the page's title and keywords.
struct MenuRecord
{
    float left = 0;
    float top = 0;
    quint32 backColor = 0;
    QString menuColorName;
    QString title;
    std::array<QString, 6> keywords;

    static MenuRecord of(const PageDocument &page);
    void applyTo(PageDocument &page) const;
};
// The frame's lines at the start of the record: all that splicing the menu needs.
const RecordTable<MenuRecord> &menuPlaceRecord();
// The whole record: the frame's lines, then the title and keywords.
const RecordTable<MenuRecord> &menuRecord();

}  // namespace pagerecords
