/*
 * Reads and writes the menu file that MenuModel keeps in memory. LoadMenu clears the model, reads
 * the file's records through MenuFileReader, and marks the model damaged if reading stopped early
 * or menuFileWhole rejects the text; it then opens the current page's item or starts a new one.
 * The second LoadMenu copies an already loaded model instead of reading the file. A damaged read
 * sets m_readDamaged, which makes saveRefusal refuse and so stops SaveMenu from writing. SaveMenu
 * writes a frame record and then one record per entry in m_order, writing each button picture
 * before the menu file itself.
 */
#include "menu/menumodel.h"

#include "app/platformcolor.h"
#include "app/textfile.h"
#include "elements/imaging.h"
#include "menu/menutexts.h"
#include "menu/textforms.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <limits>

namespace {

// A separator line opens each record and EndOfText closes a link's caption; both are compared with
// whole lines.
const QString Separator = QString::fromUtf16(menutexts::RecordSeparator);
const QString EndOfText = QString::fromUtf16(menutexts::EndOfText);

// Highest page number a link or button record may carry; the lowest accepted is 1.
constexpr qint64 MaxPage = 32767;
// What the font panel and the button panel allow (twips for the button).
constexpr float MinFontSize = 8, MaxFontSize = 40;
// Button height and width bounds in twips; a value outside them makes the record damaged.
constexpr float MaxButtonHeight = 5000, MaxButtonWidth = 10000;
// Whole-number fields with no narrower range must fit a signed 32-bit value.
constexpr qint64 LongMin = std::numeric_limits<qint32>::min();
constexpr qint64 LongMax = std::numeric_limits<qint32>::max();

// For page 7 this is the prefix followed by 7, with no extension added.
QString buttonFileName(int page)
{
    return QString::fromLatin1(menutexts::ButtonPicturePrefix) + QString::number(page);
}

}  // namespace

// Reads the records of a menu file into the model. Each field reader is false
// when the file ends or the line is not of the field's form; reading then stops
// and everything read before stays.
class MenuFileReader
{
public:
    // Both the model and the line reader are held by reference, so they must outlive this reader;
    // the folder is the only place button pictures are looked up.
    MenuFileReader(MenuModel &menu, textfile::LineReader &reader, QString webFolder)
        : m_menu(menu), m_in(reader), m_web(std::move(webFolder))
    { }

    // True when the whole file was read.
    bool read()
    {
        QString line;
        // Lines before the first separator, and any lines between records, are skipped.
        while (m_in.readLine(line)) {
            if (line != Separator)
                continue;
            QString kind;
            // A separator on the last line ends the read as whole; menuFileWhole rejects that text
            // afterwards.
            if (!m_in.readLine(kind))
                return true;
            bool ok = true;
            // A record of an unknown kind is skipped up to the next separator line.
            if (kind == menutexts::FrameRecord)
                ok = readFrame();
            else if (kind == menutexts::LinkRecord)
                ok = readLink();
            else if (kind == menutexts::ButtonRecord)
                ok = readButton();
            if (!ok)
                return false;
        }
        return true;
    }

    // The line where reading stopped, which LoadMenu puts into the damaged-file message.
    int failedLine() const { return m_in.lineNumber(); }

private:
    bool text(QString &value) { return m_in.readLine(value); }

    bool single(float &value)
    {
        QString line;
        return m_in.readLine(line) && textforms::toSingle(line, value);
    }

    // A size a panel sets; outside the panel's range it is damage, since no
    // panel can have made it.
    bool sized(float &value, float min, float max) { return single(value) && value >= min && value <= max; }

    // The value is checked against min..max as a 64-bit number before being narrowed to Int, so an
    // out-of-range line is damage and never a wrapped value.
    template <typename Int>
    bool whole(Int &value, qint64 min, qint64 max)
    {
        QString line;
        qint64 v = 0;
        if (!m_in.readLine(line) || !textforms::toWhole(line, min, max, v))
            return false;
        value = Int(v);
        return true;
    }

    bool boolean(bool &value)
    {
        QString line;
        return m_in.readLine(line) && textforms::toBoolean(line, value);
    }

    bool colour(quint32 &value)
    {
        QString line;
        return m_in.readLine(line) && platformcolor::fromDecimalText(line, value);
    }

    bool readFrame()
    {
        MenuFrame &f = m_menu.Frame1;
        QString repeatedName;
        // The frame record holds the font name twice; the second copy is read only to keep the
        // position, and SaveMenu writes the name in both places.
        return text(f.Font.name) && boolean(f.Font.bold) && boolean(f.Font.italic) && text(repeatedName)
               && sized(f.Font.size, MinFontSize, MaxFontSize) && colour(f.ForeColor);
    }

    // A page number not yet used by an item of the same kind.
    bool pageNumber(int &n, const auto &items) { return whole(n, 1, MaxPage) && !items.contains(n); }

    bool readLink()
    {
        int n = 0;
        // A second link record for the same page makes the file damaged.
        if (!pageNumber(n, m_menu.LbLinks))
            return false;
        MenuLists &lists = m_menu.lists;
        // The page lists are grown to cover n before the fields below write entry n.
        lists.growTo(n);
        // The link, a copy of linkPattern, is added to the model and to the control order before
        // its fields are read, so a record that fails partway leaves a partly read link behind.
        TextLink &link = *m_menu.LbLinks.insert(n, m_menu.linkPattern);
        m_menu.addControl(MenuControl::Link, n);
        float fontSize = 0;
        // The fields must come in exactly the order SaveMenu writes them; the font size goes to a
        // local and is stored only once every field has passed.
        const bool fields = text(lists.MenuPageName[n]) && boolean(link.Visible) && colour(link.BackColor)
                            && boolean(link.FontBold) && boolean(link.FontItalic) && text(link.FontName)
                            && sized(fontSize, MinFontSize, MaxFontSize) && colour(link.ForeColor)
                            && single(link.Height) && single(link.Left) && single(link.Top) && single(link.Width)
                            && text(link.Tag) && text(lists.MenuLinkHtml[n])
                            && whole(lists.MenuLinkWidth[n], LongMin, LongMax);
        if (!fields)
            return false;
        link.FontSize = fontSize;
        QStringList caption;
        // Caption lines run up to EndOfText, and a file that ends first is damage. Lines are
        // joined with CRLF, so the lines A and B become A, CRLF, B.
        for (QString line;;) {
            if (!m_in.readLine(line))
                return false;
            if (line == EndOfText)
                break;
            caption.append(line);
        }
        link.Caption = caption.join(QStringLiteral("\r\n"));
        // Every link read gets the charset 204, whatever the file holds.
        link.Charset = 204;
        return true;
    }

    bool readButton()
    {
        int n = 0;
        if (!pageNumber(n, m_menu.BtnLinks))
            return false;
        ButtonLink &button = *m_menu.BtnLinks.insert(n, m_menu.buttonPattern);
        // A button read from the file is always visible; its record has no field for that.
        button.Visible = true;
        m_menu.addControl(MenuControl::Button, n);
        // A button on the current page sets ButtonLoaded, which openExistingItem turns into
        // buttons mode.
        const bool current = n == m_menu.CurPage;
        if (current)
            m_menu.ButtonLoaded = true;
        QString fileName;
        // The fields follow SaveMenu's order, with the picture's file name between Left and Top.
        if (!(whole(button.Appearance, LongMin, LongMax) && whole(button.BorderStyle, LongMin, LongMax)
              && sized(button.Height, 1, MaxButtonHeight) && single(button.Left) && text(fileName)))
            return false;
        // The picture is looked up in the web folder only, whatever the line names.
        const QString path = m_web + '/' + QFileInfo(fileName).fileName();
        // A picture that fails to load is not damage; the button keeps the picture copied from
        // buttonPattern.
        if (auto picture = imaging::loadStill(path))
            button.picture = *picture;
        if (current)
            m_menu.ButtonPicturePath = path;
        // Width must lie between 1 and MaxButtonWidth twips.
        return single(button.Top) && sized(button.Width, 1, MaxButtonWidth);
    }

    MenuModel &m_menu;
    textfile::LineReader &m_in;
    QString m_web;
};

// Everything a load fills is cleared, so reloading never keeps items from an earlier file or page.
void MenuModel::startLoading(int currentPage)
{
    CurPage = currentPage;
    Frame1 = MenuFrame();
    LbLinks.clear();
    BtnLinks.clear();
    m_order.clear();
    lists.resetForEntries(0);
    ButtonsMode = ButtonAdded = ButtonLoaded = false;
    ButtonPicturePath.clear();
    NewButtonTop = 0;
    pageNameBox.clear();
    buttonSwitch = {true, QString::fromUtf16(menutexts::UseButtons), false};
    m_readDamaged = false;
}

QString MenuModel::LoadMenu(int currentPage)
{
    startLoading(currentPage);
    const QString menuPath = m_paths.menuFile();
    const auto text = textfile::readUtf16(menuPath);
    // When readUtf16 gives no text, the model starts as the first page of a new site and reports
    // nothing.
    if (!text) {
        startFirstPage();
        MaxMenu();
        return {};
    }
    textfile::LineReader in(textfile::splitLines(*text));
    MenuFileReader reader(*this, in, m_paths.wf());
    // A file read to its end can still be damaged, for example one cut off right after a separator
    // line or missing its final newline.
    m_readDamaged = !reader.read() || !menuFileWhole(*text);
    if (!m_readDamaged)
        return openCurrentItem({});
    // The message takes the menu path and the line where reading stopped, and the current item is
    // still opened.
    return openCurrentItem(QString::fromUtf16(menutexts::DamagedMenuFile)
                               .arg(QDir::toNativeSeparators(menuPath))
                               .arg(reader.failedLine()));
}

// Copies the items of a model that is already loaded instead of reading the file again. The damage
// flag is copied too, so the result is the refusal message when the site's menu was damaged, and
// SaveMenu keeps refusing to write.
QString MenuModel::LoadMenu(int currentPage, const MenuModel &site)
{
    startLoading(currentPage);
    Frame1 = site.Frame1;
    LbLinks = site.LbLinks;
    BtnLinks = site.BtnLinks;
    lists = site.lists;
    m_order = site.m_order;
    m_readDamaged = site.m_readDamaged;
    // As the reader does for the current page's button; its picture is the
    // file the menu file names, which every save names Btn.<n>.
    ButtonLoaded = BtnLinks.contains(CurPage);
    if (ButtonLoaded)
        ButtonPicturePath = m_paths.wfFile(buttonFileName(CurPage));
    return openCurrentItem(saveRefusal());
}

// Only the frame's width and height are taken from the saved model; its font, colours and the
// damage flag stay as they are here.
void MenuModel::takeItems(const MenuModel &saved)
{
    Frame1.Width = saved.Frame1.Width;
    Frame1.Height = saved.Frame1.Height;
    LbLinks = saved.LbLinks;
    BtnLinks = saved.BtnLinks;
    lists = saved.lists;
    m_order = saved.m_order;
}

// The menu's items are read, with `damage` the message about a damaged menu
// file: the current page's item is opened, or started for a page new to it.
QString MenuModel::openCurrentItem(QString damage)
{
    // This check runs only when no damage is already reported: the page is in neither map yet has
    // a page file.
    if (damage.isEmpty() && !LbLinks.contains(CurPage) && !BtnLinks.contains(CurPage)
        && textfile::exists(m_paths.pageFile(CurPage))) {
        // The page is new to the menu, yet it has a page file: the menu file
        // lost its record, and saving would write over that page.
        m_readDamaged = true;
        damage =
            QString::fromUtf16(menutexts::UnlistedPageFile)
                .arg(QDir::toNativeSeparators(m_paths.menuFile()), QDir::toNativeSeparators(m_paths.pageFile(CurPage)));
    }
    // Only a link decides between the two, so a page that has a button but no link gets a new
    // link.
    if (LbLinks.contains(CurPage))
        openExistingItem();
    else
        startNewPageItem(LbLinks.isEmpty() ? 0 : LbLinks.lastKey());
    MaxMenu();
    return damage;
}

// A page new to the menu: its link copies the font, tag and colour of the
// highest-numbered item and stands 300 twips below it.
void MenuModel::startNewPageItem(int highestLink)
{
    // With no links, 0 picks linkPattern as the source. When the highest link has Top 1540, the
    // new link gets Top 1840 and Left 250.
    const TextLink &source = highestLink > 0 ? LbLinks[highestLink] : linkPattern;
    TextLink link = linkPattern;
    link.setFont(source.font());
    link.Tag = source.Tag;
    link.ForeColor = source.ForeColor;
    link.Caption.clear();
    link.Top = source.Top + 300;
    link.Left = 250;
    link.Visible = true;
    lists.growTo(CurPage);
    lists.MenuLinkWidth[CurPage] = MenuLists::NewPageLinkWidth;
    // The frame's back colour is reset to the tooltip colour for a page new to the menu.
    Frame1.BackColor = platformcolor::TooltipBack;
    NewButtonTop = 0;
    LbLinks.insert(CurPage, link);
    addControl(MenuControl::Link, CurPage);
}

// The first page of a new site, before any menu file exists.
void MenuModel::startFirstPage()
{
    TextLink link = linkPattern;
    link.Tag = QStringLiteral("8");
    link.Visible = true;
    link.Caption.clear();
    link.Top = 240;
    lists.growTo(CurPage);
    lists.MenuLinkWidth[CurPage] = 1000;
    NewButtonTop = 240;
    LbLinks.insert(CurPage, link);
    addControl(MenuControl::Link, CurPage);
}

void MenuModel::openExistingItem()
{
    TextLink &link = LbLinks[CurPage];
    NewButtonTop = textforms::roundHalfEven(link.Top);
    pageNameChanged(lists.MenuPageName.value(CurPage));
    // When this page's button was loaded, the link is hidden and the switch offers removing the
    // button; otherwise the link is shown.
    if (ButtonLoaded) {
        ButtonsMode = true;
        link.Visible = false;
        buttonSwitch = {true, QString::fromUtf16(menutexts::RemoveButton), false};
    } else {
        link.Visible = true;
    }
}

// A menu text is whole only when it ends with a newline, holds at least one separator standing
// alone at the start of a line, and does not end with a separator line. A separator line followed
// by one more line and a final CRLF passes; the same text cut after the separator line fails.
bool menuFileWhole(const QString &text)
{
    if (!text.endsWith(u'\n'))
        return false;
    bool record = false;  // a separator line, which starts a record
    // The search stops at the first separator that starts a line and is directly followed by a
    // line break; separators elsewhere in a line do not count.
    for (qsizetype at = text.indexOf(Separator); at >= 0 && !record; at = text.indexOf(Separator, at + 1)) {
        const qsizetype after = at + Separator.size();
        record = (at == 0 || text[at - 1] == u'\n') && (text[after] == u'\r' || text[after] == u'\n');
    }
    if (!record)
        return false;
    QStringView rest(text);
    // The final newline, and a CR before it, are cut so the last line can be compared with the
    // separator.
    rest.chop(1);
    if (rest.endsWith(u'\r'))
        rest.chop(1);
    return !rest.endsWith(Separator);
}

QString unlistedPageFile(const SitePaths &paths, const QSet<int> &listed)
{
    // Page file names are UsFrm followed by one to five digits with no leading zero; other names
    // are ignored.
    static const QRegularExpression pageFileName(QStringLiteral("^UsFrm([1-9][0-9]{0,4})$"));
    for (const QString &name : textfile::listFiles(paths.tls())) {
        const QRegularExpressionMatch m = pageFileName.match(name);
        // The first unlisted match in listFiles's order is returned as tls() joined with the name;
        // an empty result means every page file is listed.
        if (m.hasMatch() && !listed.contains(m.captured(1).toInt()))
            return paths.tls() + u'/' + name;
    }
    return {};
}

QString MenuModel::saveRefusal() const
{
    // Only a damaged read refuses, and the refusal names the menu file.
    if (!m_readDamaged)
        return {};
    return QString::fromUtf16(menutexts::KeepDamagedMenuFile).arg(QDir::toNativeSeparators(m_paths.menuFile()));
}

QString MenuModel::SaveMenu()
{
    if (const QString refusal = saveRefusal(); !refusal.isEmpty())
        return refusal;
    using namespace textforms;
    QStringList lines;
    const MenuFrame &f = Frame1;
    // The frame's size and back colour are not written; only its font and fore colour are.
    lines << Separator << QString::fromUtf16(menutexts::FrameRecord) << f.Font.name << boolean(f.Font.bold)
          << boolean(f.Font.italic) << f.Font.name << single(f.Font.size) << platformcolor::toDecimalText(f.ForeColor);

    // Records are written in m_order's order, which the reader rebuilds through addControl as it
    // reads.
    for (const MenuControl &control : std::as_const(m_order)) {
        const int n = control.index;
        if (control.kind == MenuControl::Button) {
            const ButtonLink &b = BtnLinks[n];
            lines << Separator << QString::fromUtf16(menutexts::ButtonRecord) << whole(n) << whole(b.Appearance)
                  << whole(b.BorderStyle) << single(b.Height) << single(b.Left);
            // A button without a picture still names its file, but no picture file is written for
            // it.
            if (!b.picture.isNull()) {
                const QString path = m_paths.wfFile(buttonFileName(n));
                // A picture that cannot be written stops the save before the menu file is touched,
                // and the message names the picture's path.
                if (!textfile::makeFolder(m_paths.wf()) || !imaging::writeGif(path, b.picture))
                    return QString::fromUtf16(menutexts::CannotWrite).arg(QDir::toNativeSeparators(path));
            }
            lines << buttonFileName(n) << single(b.Top) << single(b.Width);
        } else {
            const TextLink &l = LbLinks[n];
            // The font size is written rounded to a whole number and read back as a single; each
            // link record ends with its caption lines, EndOfText and an empty line.
            lines << Separator << QString::fromUtf16(menutexts::LinkRecord) << whole(n) << lists.MenuPageName.value(n)
                  << boolean(l.Visible) << platformcolor::toDecimalText(l.BackColor) << boolean(l.FontBold)
                  << boolean(l.FontItalic) << l.FontName << whole(roundHalfEven(l.FontSize))
                  << platformcolor::toDecimalText(l.ForeColor) << single(l.Height) << single(l.Left) << single(l.Top)
                  << single(l.Width) << l.Tag << lists.MenuLinkHtml.value(n) << whole(lists.MenuLinkWidth.value(n))
                  << l.Caption.split(QStringLiteral("\r\n")) << EndOfText << QString();
        }
    }

    const QString menuPath = m_paths.menuFile();
    // The menu file is written only after every button picture, so a failed picture leaves the old
    // menu file as it was.
    if (!textfile::makeFolder(m_paths.tls()) || !textfile::writeUtf16Lines(menuPath, lines))
        return QString::fromUtf16(menutexts::CannotWrite).arg(QDir::toNativeSeparators(menuPath));
    return {};
}
