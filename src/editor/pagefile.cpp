/*
 * Reads and writes the page file. PageReader takes the colour header, then, at each separator
 * line, dispatches on the next line's tag to the guestbook, the menu record or an element kind;
 * the element is created in the document, its fields are read through its record table, and then
 * it is laid out. Saving builds every line in memory first: the colour header, the guestbook if
 * visible, each visible element in control order, and the menu record last. The file is written
 * only when all of these succeed, and after it the menu is maxed and saved. openPage loads the
 * menu before the page file, because the page's menu record is applied onto the loaded Frame1.
 */
#include "editor/pagefile.h"

#include "editor/editortexts.h"
#include "editor/pagerecords.h"
#include "menu/menutexts.h"

#include <QDir>
#include <QFileInfo>

using namespace pagerecords;

namespace {

const QString Separator = QString::fromUtf16(menutexts::RecordSeparator);
// Five empty lines pad every written record; the reader ignores them because it skips every line
// until the next separator.
constexpr int EmptyLinesAfterRecord = 5;

// The tableFor and layOut overloads are chosen by overload resolution inside the generic lambdas
// passed to visit, so each element type reaches its own table and layout.
const RecordTable<Picture> &tableFor(const Picture &)
{
    return jpicsRecord();
}
const RecordTable<Banner> &tableFor(const Banner &)
{
    return bannersRecord();
}
const RecordTable<PictureText> &tableFor(const PictureText &)
{
    return fotosRecord();
}
const RecordTable<TextWindow> &tableFor(const TextWindow &)
{
    return txtBoxesRecord();
}
const RecordTable<TextLine> &tableFor(const TextLine &)
{
    return lentaRecord();
}

// What each kind does once its record has been read.
void layOut(Picture &e)
{
    e.B_Resize();
}
void layOut(Banner &e)
{
    e.B_Resize();
}
void layOut(PictureText &e)
{
    e.F_Resize();
    e.F_SetCharset(204);
    e.F_Resize();
}
void layOut(TextWindow &e)
{
    e.T_Resize();
    e.T_SetCharset(204);
}
void layOut(TextLine &e)
{
    e.L_Resize();
}

// SkipRest ends the record early as complete, so the fields after an unmatched marker keep their
// current values; Damaged stops at once and reports failure.
template <class Subject>
bool readFields(Subject &s, const RecordTable<Subject> &table, RecordInput &in)
{
    for (const Field<Subject> &field : table) {
        switch (field.read(s, in)) {
        case ReadStep::Next: continue;
        case ReadStep::SkipRest: return true;
        case ReadStep::Damaged: return false;
        }
    }
    return true;
}

template <class Subject>
bool writeFields(Subject &s, const RecordTable<Subject> &table, RecordOutput &out)
{
    // Lines appended before a failing field stay in the list, but the caller then discards the
    // whole list.
    for (const Field<Subject> &field : table) {
        if (!field.write(s, out))
            return false;
    }
    return true;
}

// Reads the records of a page file into the page; false at the first damage.
class PageReader
{
public:
    PageReader(PageDocument &page, textfile::LineReader &in) : m_page(page), m_in{in, page.paths()} { }

    bool read()
    {
        if (!readHeader())
            return false;
        QString line;
        // Lines that are not separators are skipped, which passes over the record padding, unknown
        // records and unread record bodies.
        while (m_in.line(line)) {
            if (line != Separator)
                continue;
            QString tag;
            // A separator that is the file's last line counts as damage.
            if (!m_in.line(tag) || !readRecord(tag))
                return false;
        }
        return true;
    }

private:
    bool readHeader()
    {
        QString colour;
        if (!m_in.line(colour))
            return false;
        // An empty first line means white with no name line; otherwise the colour number is
        // followed by its name line.
        if (colour.isEmpty()) {
            m_page.PageColor = 0xFFFFFF;
            m_page.PageColorName = QStringLiteral("white");
            return true;
        }
        return ColourForm::read(colour, m_page.PageColor) && m_in.line(m_page.PageColorName);
    }

    bool readRecord(const QString &tag)
    {
        if (tag == editortexts::GuestbookRecord) {
            m_page.Gbook.Visible = true;
            // GbTxtCH runs even on damage, so a partly read guestbook is still refreshed.
            const bool complete = readFields(m_page.Gbook, gbookRecord(), m_in);
            m_page.Gbook.GbTxtCH();
            return complete;
        }
        if (tag == menutexts::PageMenuRecord) {
            // The record starts from the document's current values, so lines a damaged record
            // leaves unread keep them; applyTo runs whatever the outcome.
            MenuRecord record = MenuRecord::of(m_page);
            const bool complete = readFields(record, menuRecord(), m_in);
            record.applyTo(m_page);
            return complete;
        }
        for (ElementKind kind : AllElementKinds) {
            if (tag == kindTag(kind))
                return readElement(kind);
        }
        return true;  // a record of an unknown kind is passed over
    }

    bool readElement(ElementKind kind)
    {
        QString line;
        qint16 index = 0;
        if (!m_in.line(line) || !IntegerForm::read(line, index))
            return false;
        // The pattern record's field lines are not consumed here; the read loop skips them until
        // the next separator.
        if (index == 0)
            return true;  // the pattern is never loaded from a file
        if (!m_page.create(kind, index))
            return false;  // the index is negative or in use
        bool complete = false;
        // layOut runs even when the fields were damaged, so a partly read element is still laid
        // out.
        m_page.visit({kind, index}, [&](auto &e) {
            complete = readFields(e, tableFor(e), m_in);
            layOut(e);
        });
        return complete;
    }

    PageDocument &m_page;
    RecordInput m_in;
};

void endRecord(QStringList &lines)
{
    for (int i = 0; i < EmptyLinesAfterRecord; ++i)
        lines.append(QString());
}

// The lines of the page file. False, with `result` set, when the draft
// question was declined or a picture copy could not be written.
bool writePageLines(PageDocument &page, SaveQuestions &questions, QStringList &lines, PageSave &result)
{
    // The header is always two lines, so reading it back takes the non-empty branch.
    lines << ColourForm::write(page.PageColor) << page.PageColorName;
    RecordOutput out(lines);
    out.webPath = page.webPath();
    out.page = page.page();
    out.askDraft = [&questions](const QString &q) { return questions.saveAsDraft(q); };
    bool complete = true;
    if (page.Gbook.Visible) {
        lines << Separator << QString::fromUtf16(editortexts::GuestbookRecord);
        writeFields(page.Gbook, gbookRecord(), out);
        endRecord(lines);
    }
    for (const ElementRef &ref : page.visibleElements()) {
        // Separator, tag and index line, matching readElement, which reads the index before the
        // fields.
        lines << Separator << kindTag(ref.kind) << QString::number(ref.index);
        // The picture line names its copy from this index and out.page: for picture 3 on page 2
        // the copy is Pic3.2 in the web folder.
        out.index = ref.index;
        page.visit(ref, [&](auto &e) { complete = writeFields(e, tableFor(e), out); });
        if (!complete)
            break;
        endRecord(lines);
    }
    if (!complete) {
        // An empty failure means acceptMissingPicture refused (the draft question was declined);
        // writePictureCopy sets failure when a copy could not be written.
        result.outcome = out.failure.isEmpty() ? PageSave::Outcome::Abandoned : PageSave::Outcome::Failed;
        result.message = out.failure;
        return false;
    }
    lines << Separator << QString::fromUtf16(menutexts::PageMenuRecord);
    MenuRecord record = MenuRecord::of(page);
    writeFields(record, menuRecord(), out);
    endRecord(lines);
    // out.draft is set when a picture line was left empty or its picture could not be read.
    result.outcome = out.draft ? PageSave::Outcome::Draft : PageSave::Outcome::Saved;
    result.message = out.notes.join(QStringLiteral("\r\n"));
    return true;
}

PageSave refusal(const char16_t *message, bool errorIcon = false)
{
    return {PageSave::Outcome::Refused, QString::fromUtf16(message), errorIcon};
}

// Another page of the menu has this short name. The menu was read from the
// menu file when the page opened, and only this page's saves write that file.
bool nameTakenByOtherPage(const PageDocument &page, const QString &name)
{
    const MenuModel &menu = page.menu;
    // The keys of LbLinks serve as page numbers; the page being saved is skipped so it may keep
    // its own name.
    for (auto it = menu.LbLinks.keyBegin(); it != menu.LbLinks.keyEnd(); ++it) {
        if (*it != page.page() && menu.lists.MenuPageName.value(*it) == name)
            return true;
    }
    return false;
}

PageSave failure(const QString &message)
{
    return {PageSave::Outcome::Failed, message};
}

}  // namespace

PageLoad LoadPage(PageDocument &page, const QString &path)
{
    // A missing file is no damage: the page simply stays empty.
    if (!QFileInfo::exists(path))
        return {};
    auto in = textfile::LineReader::open(path);
    if (!in)
        return {true, 0};
    PageReader reader(page, *in);
    if (!reader.read())
        return {true, in->lineNumber()};
    return {};
}

std::optional<MenuPlace> readMenuPlace(const QString &pageFileText)
{
    textfile::LineReader in(textfile::splitLines(pageFileText));
    MenuPlace place;
    QString line;
    // When the first line is not empty it is the colour number, and the next line gives the name
    // kept as pageColor.
    in.readLine(line);
    if (line.isEmpty())
        place.pageColor = QStringLiteral("white");
    else
        in.readLine(place.pageColor);
    RecordInput input{in, SitePaths()};
    while (in.readLine(line)) {
        if (line != Separator || !in.readLine(line) || line != menutexts::PageMenuRecord)
            continue;
        MenuRecord record;
        // Only the frame's four lines are read, so a record with damaged title or keyword lines
        // still yields a place; only the first Menu record found is used.
        if (!readFields(record, menuPlaceRecord(), input))
            return std::nullopt;
        place.left = record.left;
        place.top = record.top;
        place.menuColor = record.menuColorName;
        return place;
    }
    return std::nullopt;
}

PageOpen openPage(PageDocument &page, int pageNumber, const QString &path, const MenuModel *siteMenu)
{
    PageOpen opened;
    // The menu comes from siteMenu when one is given, otherwise from the menu file.
    opened.menuDamage = siteMenu ? page.menu.LoadMenu(pageNumber, *siteMenu) : page.menu.LoadMenu(pageNumber);
    opened.page = LoadPage(page, path);
    return opened;
}

PageOpen openPageForEditing(PageDocument &page, int pageNumber, const QString &path, const MenuModel *siteMenu)
{
    const PageOpen opened = openPage(page, pageNumber, path, siteMenu);
    page.menu.LinkResize();
    return opened;
}

HeadlessPage::HeadlessPage(const SitePaths &paths, int number, const MenuModel *siteMenu)
    : doc(paths, host), opened(openPageForEditing(doc, number, paths.pageFile(number), siteMenu))
{ }

PageSave SavePage(PageDocument &page, SaveQuestions &questions, MenuWriting menuWriting)
{
    MenuModel &menu = page.menu;
    // A menu file read damaged stays as it is, and so does the page file, which
    // would not match it.
    if (const QString kept = menu.saveRefusal(); !kept.isEmpty())
        return failure(kept);
    if (menu.pageNameBox.isEmpty())
        return refusal(editortexts::NoPageName);
    if (menu.ButtonsMode && !menu.ButtonAdded && !menu.ButtonLoaded)
        return refusal(editortexts::NoMenuButton);
    if (nameTakenByOtherPage(page, menu.pageNameBox))
        return refusal(editortexts::DuplicatePageName, true);

    const SitePaths &paths = page.paths();
    // The result is not checked here; a missing folder shows up as a failed picture copy.
    textfile::makeFolder(paths.wf());  // the picture copies go there
    QStringList lines;
    PageSave result;
    // On false nothing is written, so the old page file stays.
    if (!writePageLines(page, questions, lines, result))
        return result;

    const QString pageFile = paths.pageFile(page.page());
    if (!textfile::makeFolder(paths.tls()) || !textfile::writeUtf16Lines(pageFile, lines))
        return failure(QString::fromUtf16(editortexts::CannotWrite).arg(QDir::toNativeSeparators(pageFile)));
    // MaxMenu runs for both MenuWriting values; only SaveMenu depends on who writes the menu.
    menu.MaxMenu();
    if (menuWriting == MenuWriting::BySave) {
        // A SaveMenu failure is reported after the page file has already been replaced.
        if (const QString error = menu.SaveMenu(); !error.isEmpty())
            return failure(error);
    }
    return result;
}
