/*
 * Tests how MenuModel reads and writes the site's menu file TLS/Mnu: a new page's item, a saved
 * and reloaded site, byte-for-byte round trips, loading from a menu held in memory, record order,
 * damaged or foreign files, and very large input. The file is UTF-16 lines in records that start
 * with the record separator and a kind line (Frame1, LbLinks, BtnLinks); a link record ends with
 * the end-of-text marker and an empty line. A page is worked on with LoadMenu(page) first, then
 * edits such as pageNameChanged, GrafButON and BtAdd, then SaveMenu. LoadMenu and SaveMenu return
 * an empty string on success and a message otherwise.
 */
#include "menutestkit.h"

#include "app/platformcolor.h"
#include "app/textfile.h"
#include "menu/menutexts.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Both markers come from menutexts so the tests build and compare lines with the same values the
// model uses.
const QString Sep = QString::fromUtf16(menutexts::RecordSeparator);
const QString End = QString::fromUtf16(menutexts::EndOfText);

// Opens page `page`, names it and saves the menu, as saving the page does.
void savePage(MenuModel &menu, int page, const QString &name)
{
    // The order is the one page saving uses: the page is loaded before it is renamed, and MaxMenu
    // runs before SaveMenu. The ASSERT returns only from this helper, not from the test that calls
    // it.
    menu.LoadMenu(page);
    menu.pageNameChanged(name);
    menu.MaxMenu();
    ASSERT_EQ(menu.SaveMenu(), QString());
}

QStringList menuLines(const TestSite &site)
{
    // A missing or unreadable menu file gives an empty list.
    return textfile::splitLines(textfile::readUtf16(site.paths().menuFile()).value_or(QString()));
}

// Loading the first page of a site with no menu file gives a default visible link but writes
// nothing to disk.
TEST(MenuFile, FirstPageOfANewSiteGetsLinkOneAndWritesNothing)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    EXPECT_EQ(menu.LoadMenu(1), QString());
    const TextLink *link = menu.currentLink();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Top, 240);
    EXPECT_EQ(link->Tag, u"8"_s);
    EXPECT_TRUE(link->Visible);
    EXPECT_EQ(menu.lists.MenuLinkWidth[1], 1000);
    EXPECT_EQ(menu.NewButtonTop, 240);
    EXPECT_FALSE(textfile::exists(site.paths().menuFile()));
}

TEST(MenuFile, ANewPageGetsItsItemBelowTheHighestItemWithItsFont)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    savePage(menu, 1, u"Главная"_s);
    menu.LoadMenu(2);
    // Page 2's item is moved to Top 700 with its own font, colour and tag, so that page 3's new
    // item can be checked to inherit them.
    menu.currentLink()->setFont({u"Verdana"_s, true, true, 12});
    menu.currentLink()->Top = 700;
    menu.currentLink()->ForeColor = 255;
    menu.currentLink()->Tag = u"7"_s;
    menu.pageNameChanged(u"Товары"_s);
    ASSERT_EQ(menu.SaveMenu(), QString());

    EXPECT_EQ(menu.LoadMenu(3), QString());
    const TextLink &item = menu.LbLinks[3];
    // 1000 is page 2's Top of 700 plus 300; the item for a new page goes 300 below the item with
    // the highest page number.
    EXPECT_EQ(item.Top, 1000);
    EXPECT_EQ(item.Left, 250);
    EXPECT_EQ(item.FontName, u"Verdana"_s);
    EXPECT_TRUE(item.FontBold && item.FontItalic);
    EXPECT_EQ(item.FontSize, 12);
    EXPECT_EQ(item.ForeColor, 255u);
    EXPECT_EQ(item.Tag, u"7"_s);
    EXPECT_TRUE(item.Caption.isEmpty());
    // A new page's link width is 1500, while the first link of a new site gets 1000.
    EXPECT_EQ(menu.lists.MenuLinkWidth[3], 1500);
    EXPECT_EQ(menu.Frame1.BackColor, platformcolor::TooltipBack);
    EXPECT_EQ(menu.NewButtonTop, 0);
    // The other pages' items are as saved, and a new item is not written before a save.
    EXPECT_EQ(menu.lists.MenuPageName[2], u"Товары"_s);
    // Only pages 1 and 2 have records: page 3's item exists in memory only until a save.
    EXPECT_EQ(menuLines(site).count(u"LbLinks"_s), 2);
}

TEST(MenuFile, AnExistingPageFindsItsNameAndItsButton)
{
    TestSite site;
    ScriptedHost host;
    writeButtonPicture(site, u"a.gif"_s);
    MenuModel menu(site.paths(), host);
    savePage(menu, 1, u"Главная"_s);
    menu.LoadMenu(2);
    menu.pageNameChanged(u"О нас"_s);
    menu.ButtonsMode = true;
    menu.GrafButON();
    // Of the four values, the third becomes the button's Left and the fourth its Top, as checked
    // below.
    ASSERT_EQ(menu.BtAdd(u"a.gif"_s, {450, 1500, 300, 900}), QString());
    ASSERT_EQ(menu.SaveMenu(), QString());

    EXPECT_EQ(menu.LoadMenu(2), QString());
    EXPECT_EQ(menu.pageNameBox, u"О нас"_s);
    EXPECT_TRUE(menu.ButtonLoaded);
    EXPECT_TRUE(menu.ButtonsMode);
    EXPECT_FALSE(menu.ButtonAdded);
    // A page with a button has its text link hidden.
    EXPECT_FALSE(menu.LbLinks[2].Visible);
    EXPECT_EQ(menu.buttonSwitch.caption, QString::fromUtf16(menutexts::RemoveButton));
    // The button's picture is read from the published WF/Btn.2, not from the a.gif it was made
    // from.
    EXPECT_EQ(menu.ButtonPicturePath, site.paths().wfFile(u"Btn.2"_s));
    EXPECT_EQ(menu.NewButtonTop, 900);
    const ButtonLink &button = menu.BtnLinks[2];
    EXPECT_EQ(button.picture.size(), QSize(100, 30));
    EXPECT_EQ(button.Left, 300);
    EXPECT_EQ(button.Top, 900);

    // Page 1 opened later keeps page 2's button and its own link.
    EXPECT_EQ(menu.LoadMenu(1), QString());
    // Loading page 1 clears ButtonLoaded because page 1 has no button, yet page 2's button stays
    // visible in the menu.
    EXPECT_FALSE(menu.ButtonLoaded);
    EXPECT_TRUE(menu.LbLinks[1].Visible);
    EXPECT_TRUE(menu.BtnLinks[2].Visible);
}

TEST(MenuFile, SavingWritesEveryButtonPictureAsAnEightBitGif)
{
    TestSite site;
    ScriptedHost host;
    writeButtonPicture(site, u"a.gif"_s);
    MenuModel menu(site.paths(), host);
    savePage(menu, 1, u"Главная"_s);
    menu.LoadMenu(2);
    menu.pageNameChanged(u"Цены"_s);
    menu.ButtonsMode = true;
    menu.GrafButON();
    ASSERT_EQ(menu.BtAdd(u"a.gif"_s, {450, 1500, 300, 900}), QString());
    ASSERT_EQ(menu.SaveMenu(), QString());

    const QString gif = site.paths().wfFile(u"Btn.2"_s);
    ASSERT_TRUE(textfile::exists(gif));

    // Saving page 1 writes page 2's picture again, although it did not change.
    menu.LoadMenu(1);
    // Damaging the file makes the rewrite visible: only a fresh write can turn it back into a GIF.
    site.writeBytes(u"WF/Btn.2"_s, "damaged");
    ASSERT_EQ(menu.SaveMenu(), QString());
    const QByteArray bytes = site.readBytes(u"WF/Btn.2"_s);
    EXPECT_TRUE(bytes.startsWith("GIF8"));
    const QImage written(gif, "GIF");
    EXPECT_EQ(written.size(), QSize(100, 30));
    QSet<QRgb> colours;
    for (int y = 0; y < written.height(); ++y)
        for (int x = 0; x < written.width(); ++x)
            colours.insert(written.pixel(x, y));
    // An eight-bit GIF holds at most 256 colours.
    EXPECT_LE(colours.size(), 256);
}

// A menu of three pages as saving them builds it: the home page's link, page
// 2's link in its own font and width under a frame font of its own, and page
// 3's picture button.
void saveThreePages(const TestSite &site, MenuModel &menu)
{
    writeButtonPicture(site, u"b.gif"_s);
    savePage(menu, 1, u"Главная страница сайта"_s);
    menu.LoadMenu(2);
    // A fractional font size, 9.75, to check how link and frame records store it.
    menu.currentLink()->setFont({u"Arial"_s, false, true, 9.75f});
    menu.lists.MenuLinkWidth[2] = 700;
    menu.pageNameChanged(u"Наши товары и услуги"_s);
    menu.Frame1.Font = {u"Tahoma"_s, true, false, 9.75f};
    menu.Frame1.ForeColor = platformcolor::WindowText;
    ASSERT_EQ(menu.SaveMenu(), QString());
    menu.LoadMenu(3);
    menu.pageNameChanged(u"Контакты"_s);
    menu.ButtonsMode = true;
    menu.GrafButON();
    ASSERT_EQ(menu.BtAdd(u"b.gif"_s, {400, 1200, 250, 700}), QString());
    menu.MaxMenu();
    ASSERT_EQ(menu.SaveMenu(), QString());
}

TEST(MenuFile, SaveThenLoadThenSaveGivesTheSameBytes)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    saveThreePages(site, menu);
    const QByteArray first = site.readBytes(u"TLS/Mnu"_s);

    // A fresh model per page: loading any one page and saving must reproduce the same bytes.
    for (int page : {1, 2, 3}) {
        MenuModel reopened(site.paths(), host);
        ASSERT_EQ(reopened.LoadMenu(page), QString());
        ASSERT_EQ(reopened.SaveMenu(), QString());
        EXPECT_EQ(site.readBytes(u"TLS/Mnu"_s), first) << "page " << page;
    }

    // Page 2's name broke into several caption lines, each a file line; the
    // font size 9.75 is whole in the link record and kept in the frame record.
    const QStringList lines = menuLines(site);
    // record is the index of page 2's name line, so record - 1 is its page number and record - 2
    // the kind line.
    const qsizetype record = lines.indexOf(u"Наши товары и услуги"_s);
    ASSERT_GT(record, 2);
    EXPECT_EQ(lines[record - 2], u"LbLinks"_s);
    // Counting from the name line, +6 is the font size (9.75 written as 10) and +15 the first
    // caption line.
    EXPECT_EQ(lines[record + 6], u"10"_s);
    const QStringList caption = menu.LbLinks[2].Caption.split(u"\r\n"_s);
    ASSERT_GE(caption.size(), 2);
    EXPECT_EQ(lines.mid(record + 15, caption.size()), caption);
    EXPECT_EQ(lines[record + 15 + caption.size()], End);
    // In the frame record the size stays 9.75; the last line is how platformcolor::WindowText is
    // written.
    EXPECT_EQ(lines.mid(0, 8), (QStringList{Sep, u"Frame1"_s, u"Tahoma"_s, u"True"_s, u"False"_s, u"Tahoma"_s,
                                            u"9.75"_s, u"-2147483640"_s}));
    MenuModel reread(site.paths(), host);
    reread.LoadMenu(3);
    EXPECT_EQ(reread.LbLinks[2].Caption, menu.LbLinks[2].Caption);
    // The caption read back has no line break after its last line.
    EXPECT_FALSE(reread.LbLinks[2].Caption.endsWith(u"\r\n"_s));
}

// The site build keeps one menu in memory for all its pages: a page opened
// from it must find what it finds in the menu file, and a page saved from it
// must hand its items on to the next.
TEST(MenuFile, OpeningFromAMenuInMemoryEqualsOpeningFromTheFile)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    saveThreePages(site, menu);
    const QByteArray saved = site.readBytes(u"TLS/Mnu"_s);

    // Loaded once, on page 1, and used as the source for every page below, including page 4, which
    // the file does not list.
    MenuModel inMemory(site.paths(), host);
    ASSERT_EQ(inMemory.LoadMenu(1), QString());
    for (int page : {1, 2, 3, 4}) {
        SCOPED_TRACE(page);
        MenuModel fromFile(site.paths(), host);
        MenuModel fromMemory(site.paths(), host);
        ASSERT_EQ(fromFile.LoadMenu(page), QString());
        ASSERT_EQ(fromMemory.LoadMenu(page, inMemory), QString());
        EXPECT_EQ(fromMemory.pageNameBox, fromFile.pageNameBox);
        EXPECT_EQ(fromMemory.ButtonLoaded, fromFile.ButtonLoaded);
        EXPECT_EQ(fromMemory.ButtonsMode, fromFile.ButtonsMode);
        EXPECT_EQ(fromMemory.ButtonPicturePath, fromFile.ButtonPicturePath);
        EXPECT_EQ(fromMemory.NewButtonTop, fromFile.NewButtonTop);
        EXPECT_EQ(fromMemory.Frame1.Width, fromFile.Frame1.Width);
        EXPECT_EQ(fromMemory.Frame1.Height, fromFile.Frame1.Height);
        EXPECT_EQ(fromMemory.LbLinks.keys(), fromFile.LbLinks.keys());
        EXPECT_EQ(fromMemory.currentLink()->Caption, fromFile.currentLink()->Caption);
        // The file is read between the two saves because both write the same TLS/Mnu; the saved
        // bytes are put back at the end so each page starts from the same file.
        ASSERT_EQ(fromMemory.SaveMenu(), QString());
        const QByteArray written = site.readBytes(u"TLS/Mnu"_s);
        ASSERT_EQ(fromFile.SaveMenu(), QString());
        EXPECT_EQ(written, site.readBytes(u"TLS/Mnu"_s));
        site.writeBytes(u"TLS/Mnu"_s, saved);
    }

    // A page renamed and saved from the menu in memory hands its name on.
    MenuModel page2(site.paths(), host);
    page2.LoadMenu(2, inMemory);
    page2.pageNameChanged(u"Каталог"_s);
    page2.MaxMenu();
    // takeItems hands page 2's renamed item and its frame width back to the menu in memory, so
    // page 3 loaded from it sees them.
    inMemory.takeItems(page2);
    MenuModel page3(site.paths(), host);
    page3.LoadMenu(3, inMemory);
    EXPECT_EQ(page3.lists.MenuPageName.value(2), u"Каталог"_s);
    EXPECT_EQ(page3.LbLinks[2].Caption, page2.LbLinks[2].Caption);
    EXPECT_EQ(inMemory.Frame1.Width, page2.Frame1.Width);
}

TEST(MenuFile, RecordsFollowTheControlOrderWithFrameFirst)
{
    TestSite site;
    // Items stored 3, 1 stay in that order, and the new page's item comes last.
    site.writeUtf16(u"TLS/Mnu"_s,
                    {u"junk"_s,  Sep,        u"LbLinks"_s, u"3"_s, u"C"_s,   u"True"_s, u"0"_s,   u"False"_s,
                     u"False"_s, u"Arial"_s, u"10"_s,      u"0"_s, u"195"_s, u"250"_s,  u"540"_s, u"300"_s,
                     u"1"_s,     u"C"_s,     u"1500"_s,    u"C"_s, End,      QString(), Sep,      u"Other"_s,
                     u"x"_s,     Sep,        u"LbLinks"_s, u"1"_s, u"A"_s,   u"True"_s, u"0"_s,   u"False"_s,
                     u"False"_s, u"Arial"_s, u"10"_s,      u"0"_s, u"195"_s, u"250"_s,  u"240"_s, u"300"_s,
                     u"1"_s,     u"A"_s,     u"1000"_s,    u"A"_s, End,      QString()});
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    ASSERT_EQ(menu.LoadMenu(4), QString());
    // 840 is item 3's Top of 540 plus 300.
    EXPECT_EQ(menu.LbLinks[4].Top, 840);  // below item 3, the highest number
    ASSERT_EQ(menu.SaveMenu(), QString());
    QList<int> pages;
    const QStringList lines = menuLines(site);
    EXPECT_EQ(lines[1], u"Frame1"_s);
    // Collects the page number that follows each separator and LbLinks line, in file order.
    for (qsizetype i = 0; i + 2 < lines.size(); ++i) {
        if (lines[i] == Sep && lines[i + 1] == u"LbLinks"_s)
            pages.append(lines[i + 2].toInt());
    }
    // Loaded items keep their order and the new page's item is written after them.
    EXPECT_EQ(pages, (QList<int>{3, 1, 4}));
}

struct DamageCase
{
    const char *what;
    QStringList tail;  // lines after a good record of page 1
};

TEST(MenuFile, ADamagedFileKeepsWhatWasReadAndSaysSo)
{
    // Each case puts this good record of page 1 first, so what was read before the damage can be
    // checked.
    const QStringList good = {Sep,        u"LbLinks"_s, u"1"_s,       u"Главная"_s, u"True"_s,    u"0"_s,   u"False"_s,
                              u"False"_s, u"Arial"_s,   u"10"_s,      u"0"_s,       u"195"_s,     u"250"_s, u"240"_s,
                              u"300"_s,   u"1"_s,       u"Главная"_s, u"1000"_s,    u"Главная"_s, End,      QString()};
    const DamageCase cases[] = {
        {"page number not a number", {Sep, u"LbLinks"_s, u"два"_s, u"B"_s}},
        {"page number beyond 16 bits", {Sep, u"LbLinks"_s, u"70000"_s, u"B"_s}},
        {"page number met twice", {Sep, u"LbLinks"_s, u"1"_s, u"B"_s}},
        {"height not a number",
         {Sep, u"LbLinks"_s, u"2"_s, u"B"_s, u"True"_s, u"0"_s, u"False"_s, u"False"_s, u"Arial"_s, u"10"_s, u"0"_s,
          u"high"_s}},
        {"file ends inside a caption",
         {Sep, u"LbLinks"_s, u"2"_s, u"B"_s, u"True"_s, u"0"_s, u"False"_s, u"False"_s, u"Arial"_s, u"10"_s, u"0"_s,
          u"195"_s, u"250"_s, u"540"_s, u"300"_s, u"1"_s, u"B"_s, u"1500"_s, u"B"_s}},
        {"file ends inside a button", {Sep, u"BtnLinks"_s, u"2"_s, u"0"_s}},
        {"frame size not a number",
         {Sep, u"Frame1"_s, u"Arial"_s, u"False"_s, u"False"_s, u"Arial"_s, u"big"_s, u"0"_s}},
    };
    for (const DamageCase &c : cases) {
        TestSite site;
        site.writeUtf16(u"TLS/Mnu"_s, good + c.tail);
        ScriptedHost host;
        MenuModel menu(site.paths(), host);
        // The message must contain the damage word and the file's name, while page 1's name and
        // link stay as read.
        const QString message = menu.LoadMenu(1);
        EXPECT_TRUE(message.contains(u"поврежден"_s)) << c.what;
        EXPECT_TRUE(message.contains(u"Mnu"_s)) << c.what;
        EXPECT_EQ(menu.lists.MenuPageName.value(1), u"Главная"_s) << c.what;
        EXPECT_EQ(menu.pageNameBox, u"Главная"_s) << c.what;
        EXPECT_TRUE(menu.LbLinks[1].Visible) << c.what;
    }
}

TEST(MenuFile, RemovingAPageDropsItsLinkAndButton)
{
    TestSite site;
    ScriptedHost host;
    writeButtonPicture(site, u"a.gif"_s);
    MenuModel menu(site.paths(), host);
    savePage(menu, 1, u"Один"_s);
    menu.LoadMenu(2);
    menu.pageNameChanged(u"Два"_s);
    menu.ButtonsMode = true;
    menu.GrafButON();
    // An empty set of values leaves the button at BtAdd's defaults.
    ASSERT_EQ(menu.BtAdd(u"a.gif"_s, {}), QString());
    ASSERT_EQ(menu.SaveMenu(), QString());
    savePage(menu, 3, u"Три"_s);

    menu.LoadMenu(2);
    // Page 2 is loaded before it is removed; its link and button go together.
    menu.RemovePage(2);
    ASSERT_EQ(menu.SaveMenu(), QString());
    const QStringList lines = menuLines(site);
    EXPECT_FALSE(lines.contains(u"Два"_s));
    // Page 2 held the only button, so no BtnLinks record may remain.
    EXPECT_FALSE(lines.contains(u"BtnLinks"_s));
    EXPECT_TRUE(lines.contains(u"Один"_s));
    EXPECT_TRUE(lines.contains(u"Три"_s));
}

TEST(MenuFile, AMenuFileThatCannotBeWrittenIsNamedAndKeptAsItWas)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    savePage(menu, 1, u"Один"_s);
    const QByteArray before = site.readBytes(u"TLS/Mnu"_s);
    menu.pageNameChanged(u"Другое имя"_s);
    QString message;
    {
        // The folder is unwritable only inside this scope, so it can be written again before the
        // file is read below.
        LockedFolder locked(site.path(u"TLS"_s));
        if (!locked.unwritable())
            GTEST_SKIP() << "no way to make a folder unwritable here";
        message = menu.SaveMenu();
    }
    EXPECT_TRUE(message.contains(u"Mnu"_s)) << message.toStdString();
    // A failed save leaves the old file whole, not cut short or emptied.
    EXPECT_EQ(site.readBytes(u"TLS/Mnu"_s), before);
}

}  // namespace

namespace {

// A complete link record; after the separator come the kind, the page number and the name, the
// font size sits at index 9, the Top is page * 300 (600 for page 2), and the caption is the last
// line before the end marker.
QStringList linkRecord(int page, const QString &name)
{
    return {Sep,
            u"LbLinks"_s,
            QString::number(page),
            name,
            u"True"_s,
            u"0"_s,
            u"False"_s,
            u"False"_s,
            u"Arial"_s,
            u"10"_s,
            u"0"_s,
            u"195"_s,
            u"250"_s,
            QString::number(page * 300),
            u"300"_s,
            u"1"_s,
            name,
            u"1500"_s,
            name,
            End,
            QString()};
}

QByteArray utf16(const QStringList &lines, bool bigEndian, bool mark)
{
    // The first two bytes, a little-endian mark, are dropped so the mark can be left out or
    // replaced by the other order's mark.
    QByteArray bytes = textfile::encodeUtf16Lines(lines).mid(2);
    if (bigEndian) {
        // Swaps each byte pair to turn little-endian units into big-endian ones; "A" as 41 00
        // becomes 00 41.
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            std::swap(bytes[i], bytes[i + 1]);
    }
    if (mark)
        bytes.prepend(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    return bytes;
}

// Files that hold no menu, or not all of it: reported, and never written over.
TEST(MenuFile, AFileCutShortOrNotAMenuIsDamagedAndKept)
{
    const QStringList lines = linkRecord(1, u"Главная"_s) + linkRecord(2, u"Цены"_s);
    const QByteArray whole = utf16(lines, false, true);
    // Cutting six bytes removes three UTF-16 units, so the file ends inside its line endings; a
    // separator last opens a record with nothing after it.
    const QList<QPair<const char *, QByteArray>> cases = {
        {"empty", QByteArray()},
        {"byte-order mark only", QByteArray("\xFF\xFE")},
        {"UTF-8", lines.join(u"\r\n"_s).toUtf8() + "\r\n"},
        {"cut in a line", whole.left(whole.size() - 6)},
        {"a separator last", utf16(lines + QStringList{Sep}, false, true)},
    };
    for (const auto &[what, bytes] : cases) {
        TestSite site;
        site.writeBytes(u"TLS/Mnu"_s, bytes);
        ScriptedHost host;
        MenuModel menu(site.paths(), host);
        EXPECT_TRUE(menu.LoadMenu(1).contains(u"поврежден"_s)) << what;
        // A file that could not be read as a menu is not written over: SaveMenu reports that
        // instead.
        EXPECT_TRUE(menu.SaveMenu().contains(u"не перезаписан"_s)) << what;
        EXPECT_EQ(site.readBytes(u"TLS/Mnu"_s), bytes) << what;
    }
    // A page file of a page the menu does not list: the file lost that record.
    TestSite site;
    site.writeBytes(u"TLS/Mnu"_s, utf16(linkRecord(1, u"Главная"_s), false, true));
    site.writeBytes(u"TLS/UsFrm2"_s, "page two");
    ScriptedHost host;
    MenuModel menu(site.paths(), host);
    // Page 2 has a page file but no record in the menu, so it is not treated as new and the save
    // is refused; page 3, with neither, loads as a new page.
    EXPECT_TRUE(menu.LoadMenu(2).contains(u"UsFrm2"_s)) << "page 2 is not new: its page file is there";
    EXPECT_FALSE(menu.SaveMenu().isEmpty());
    EXPECT_TRUE(menu.LoadMenu(3).isEmpty());
}

// Sizes a panel sets: beyond what the panel allows the file is damaged.
TEST(MenuFile, SizesNoPanelCanMakeAreDamage)
{
    QStringList bigFont = linkRecord(2, u"Цены"_s);
    // 400 is far beyond any size the font panel offers.
    bigFont[9] = u"400"_s;  // the link's font size
    const QStringList frame = {Sep, u"Frame1"_s, u"Arial"_s, u"False"_s, u"False"_s, u"Arial"_s, u"90"_s, u"0"_s};
    const QStringList wideButton = {Sep,      u"BtnLinks"_s, u"2"_s,     u"0"_s,   u"0"_s,
                                    u"300"_s, u"250"_s,      u"Btn.2"_s, u"540"_s, u"300000"_s};
    for (const QStringList &tail : {bigFont, frame, wideButton}) {
        TestSite site;
        site.writeUtf16(u"TLS/Mnu"_s, linkRecord(1, u"Главная"_s) + tail);
        ScriptedHost host;
        MenuModel menu(site.paths(), host);
        EXPECT_TRUE(menu.LoadMenu(1).contains(u"поврежден"_s)) << tail.join(u' ').toStdString();
    }
}

TEST(MenuFile, ByteOrderMarksAreHonouredAndAMissingMarkMeansLittleEndian)
{
    const QStringList lines = linkRecord(1, u"Главная"_s) + linkRecord(2, u"Цены"_s);
    // Two cases: big-endian with its mark, and little-endian with no mark at all.
    for (const auto &[bigEndian, mark] : {std::pair{true, true}, std::pair{false, false}}) {
        TestSite site;
        site.writeBytes(u"TLS/Mnu"_s, utf16(lines, bigEndian, mark));
        ScriptedHost host;
        MenuModel menu(site.paths(), host);
        EXPECT_EQ(menu.LoadMenu(2), QString());
        EXPECT_EQ(menu.lists.MenuPageName.value(1), u"Главная"_s);
        EXPECT_EQ(menu.pageNameBox, u"Цены"_s);
    }
}

TEST(MenuFile, LargeAndMeaninglessFilesLoadWithoutHarm)
{
    TestSite site;
    ScriptedHost host;
    MenuModel menu(site.paths(), host);

    // 100 000 records: every page number of the 16-bit range once, between
    // records of unknown kinds, and a name line of a million characters.
    QStringList lines;
    // Each page adds a 21-line record and four lines of unknown records, so 32767 pages give 819
    // 175 lines and 98 301 records.
    lines.reserve(1400000);
    for (int page = 1; page <= 32767; ++page) {
        lines += linkRecord(page, page == 7 ? QString(1000000, u'ы') : u"стр "_s + QString::number(page));
        lines << Sep << u"Unknown"_s << Sep << u"Other"_s;
    }
    site.writeUtf16(u"TLS/Mnu"_s, lines);
    EXPECT_EQ(menu.LoadMenu(5), QString());
    EXPECT_EQ(menu.LbLinks.size(), 32767);
    EXPECT_EQ(menu.pageNameBox, u"стр 5"_s);
    EXPECT_EQ(menu.LoadMenu(7), QString());
    // The long name is broken into caption lines joined by "\r\n"; each break adds two characters
    // and none of the name's are lost.
    EXPECT_EQ(menu.currentLink()->Caption.size(), 1000000 + 2 * (menu.currentLink()->Caption.count(u'\n')));

    // Bytes that are no text at all; a wrong byte order.
    QByteArray noise(200000, '\0');
    // A fixed seed and a linear congruential step give the same noise every run; each byte is bits
    // 23 to 30 of the state.
    quint32 state = 12345;
    for (char &c : noise) {
        state = state * 1103515245u + 12345u;
        c = char(state >> 23);
    }
    // The second case is little-endian text behind a big-endian mark, so every unit is read in the
    // wrong order.
    for (const QByteArray &bytes : {noise, utf16(linkRecord(1, u"Главная"_s), false, false).prepend("\xFE\xFF")}) {
        site.writeBytes(u"TLS/Mnu"_s, bytes);
        menu.LoadMenu(1);
        // Whatever the file holds, loading still leaves a current link, shown as for a new page.
        ASSERT_NE(menu.currentLink(), nullptr);
        EXPECT_TRUE(menu.currentLink()->Visible);
    }
}

}  // namespace
