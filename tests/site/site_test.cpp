/*
 * Checks the site-level routines against a TestSite folder: LoadList reading the menu file into a
 * PageListing and MenuLists, ClearSite emptying the TLS and WF folders, the template catalog
 * choosing tabs, captions and previews, and AppState setting the current page and resetting its
 * shared values. Each test writes files through TestSite, calls one routine and compares the
 * returned values or the files left on disk. Menu records are built by hand from the separator
 * line Sep, the tag line LbLinks, a number line and a name line.
 */
#include "app/appstate.h"
#include "app/textfile.h"
#include "menu/menulists.h"
#include "site/clearsite.h"
#include "site/pagelist.h"
#include "site/templatecatalog.h"
#include "testsite.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// Each record starts with this exact line; the tests show that a line differing from it, even by
// one trailing blank, does not start a record.
const QString Sep = QStringLiteral("~$#%ЪЪ№ // №ЪЪ%#$~");

// Collects page names in listing order so a whole listing can be compared in one expectation.
QStringList names(const PageListing &list)
{
    QStringList out;
    for (const auto &p : list.pages)
        out << p.name;
    return out;
}
}  // namespace

// The menu lists pages 1, 7 and 2 in that order; the listing keeps file order rather than number
// order, and largest is the maximum, 7, so the next new page is 8.
TEST(LoadList, ListsPagesInMenuFileOrderAndFindsTheLargestNumber)
{
    TestSite site;
    site.writeMenu({{1, QStringLiteral("Главная")}, {7, QStringLiteral("Фото")}, {2, "News"}});
    MenuLists lists;
    const PageListing list = LoadList(site.paths().menuFile(), lists);

    EXPECT_TRUE(list.menuExists);
    EXPECT_TRUE(list.damage.isEmpty());
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("Главная"), QStringLiteral("Фото"), "News"}));
    EXPECT_EQ(list.links.value(QStringLiteral("Фото")), 7);
    EXPECT_EQ(list.largest, 7);
    EXPECT_EQ(list.nextPageNumber(), 8);

    EXPECT_EQ(lists.entries(), 4);  // one entry more than there are pages
    // The extra MenuLists slot sits past the last page: the test expects its link width to be 1500
    // and its page name empty, while a listed page's width is 0.
    EXPECT_EQ(lists.MenuLinkWidth.last(), 1500);
    EXPECT_EQ(lists.MenuLinkWidth[1], 0);
    EXPECT_TRUE(lists.MenuPageName[3].isEmpty());
}

// With no menu file, largest stays 0, so nextPageNumber gives 1, and MenuLists still holds its one
// trailing entry.
TEST(LoadList, WithoutAMenuFileTheSiteHasNoPages)
{
    TestSite site;
    MenuLists lists;
    const PageListing list = LoadList(site.paths().menuFile(), lists);
    EXPECT_FALSE(list.menuExists);
    EXPECT_TRUE(list.pages.isEmpty());
    EXPECT_EQ(list.largest, 0);
    EXPECT_EQ(list.nextPageNumber(), 1);
    EXPECT_EQ(lists.entries(), 1);
}

// Only Sep followed by the exact tag LbLinks makes a page record. The Frame1 and BtnLinks records,
// the separator with a trailing blank and the lower-case tag are all passed over without counting
// as damage, leaving only the page 3 record named Three.
TEST(LoadList, SkipsOtherRecordsAndNearMissSeparators)
{
    TestSite site;
    site.writeUtf16("TLS/Mnu", {Sep, "Frame1", "Arial", Sep, "BtnLinks", "9", "0", Sep + " ", "LbLinks", "8",
                                "not a record",  // separator with a blank
                                Sep, "lblinks", "6", "lower-case tag", Sep, "LbLinks", "3", "Three"});
    MenuLists lists;
    const PageListing list = LoadList(site.paths().menuFile(), lists);
    EXPECT_EQ(names(list), QStringList{"Three"});
    EXPECT_EQ(list.largest, 3);
    EXPECT_TRUE(list.damage.isEmpty());
}

// Each case appends one bad tail after two good records; the listing must keep One and Two with
// largest 2 and must report damage. The last case shows that a name already listed also counts as
// damage.
TEST(LoadList, DamagedFileKeepsWhatWasReadBeforeTheDamage)
{
    struct Case
    {
        const char *what;
        QStringList tail;
    };
    const Case cases[] = {
        {"number line not a number", {Sep, "LbLinks", "x5", "Bad"}},
        {"number out of range", {Sep, "LbLinks", "70000", "Bad"}},
        {"file ends after the number", {Sep, "LbLinks", "5"}},
        {"file ends after the tag", {Sep, "LbLinks"}},
        {"short name met twice", {Sep, "LbLinks", "5", "One"}},
    };
    for (const auto &c : cases) {
        TestSite site;
        site.writeUtf16("TLS/Mnu", QStringList{Sep, "LbLinks", "1", "One", Sep, "LbLinks", "2", "Two"} + c.tail);
        MenuLists lists;
        const PageListing list = LoadList(site.paths().menuFile(), lists);
        EXPECT_EQ(names(list), (QStringList{"One", "Two"})) << c.what;
        EXPECT_EQ(list.largest, 2) << c.what;
        EXPECT_FALSE(list.damage.isEmpty()) << c.what;
    }
}

// Makes 200 pseudo-random files from a fixed seed, so a failure repeats on every run. Every third
// file starts with a valid separator and tag, so the parser gets past the start of a record before
// it meets the garbage.
TEST(LoadList, RandomBytesNeverCrash)
{
    TestSite site;
    quint32 seed = 12345;
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes;
        // The seed taken modulo 400 gives a length from 0 to 399 bytes.
        const int size = int(seed % 400);
        for (int i = 0; i < size; ++i) {
            seed = seed * 1103515245u + 12345u;
            bytes.append(char(seed >> 16));
        }
        if (round % 3 == 0)
            bytes = textfile::encodeUtf16Lines({Sep, "LbLinks"}) + bytes;
        site.writeBytes("TLS/Mnu", bytes);
        MenuLists lists;
        const PageListing list = LoadList(site.paths().menuFile(), lists);
        // Whatever the bytes, MenuLists must hold exactly one entry more than the listing has
        // pages.
        EXPECT_EQ(lists.entries(), list.pages.size() + 1);
    }
}

// Every file named UsFrm followed by anything is removed, including the read-only UsFrm10 and
// UsFrmX, along with the menu. H00.rtf, the templates and the lower-case usfrm2 stay. WF is
// emptied, including its subfolder, but the folder itself is kept.
TEST(ClearSite, RemovesEveryPageAndEmptiesTheWebFolder)
{
    TestSite site;
    site.writeMenu({{1, "A"}, {10, "B"}});
    for (const char *name : {"TLS/UsFrm1", "TLS/UsFrm10", "TLS/UsFrmX", "TLS/Tmp0_0", "TLS/H00.rtf", "TLS/usfrm2",
                             "WF/index.html", "WF/sub/Pic1.1"})
        site.writeBytes(name, "x");
    // Making the page read-only checks that ClearSite removes it anyway.
    QFile::setPermissions(site.path("TLS/UsFrm10"), QFileDevice::ReadOwner | QFileDevice::ReadOther);

    ClearSite(site.paths());

    EXPECT_EQ(textfile::listFiles(site.path("TLS")), (QStringList{"H00.rtf", "Tmp0_0", "usfrm2"}));
    EXPECT_TRUE(textfile::isFolder(site.path("WF")));
    EXPECT_TRUE(QDir(site.path("WF")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    MenuLists lists;
    EXPECT_EQ(LoadList(site.paths().menuFile(), lists).nextPageNumber(), 1);
}

// ClearSite must cope with WF being missing and with no menu file, and it must leave WF in place
// afterwards.
TEST(ClearSite, MissingWebFolderAndMenuAreSkipped)
{
    TestSite site;
    textfile::removeFolder(site.path("WF"));
    site.writeBytes("TLS/UsFrm1", "x");
    ClearSite(site.paths());
    EXPECT_FALSE(textfile::exists(site.path("TLS/UsFrm1")));
    EXPECT_TRUE(textfile::isFolder(site.path("WF")));
}

// A collection counts only when its slot 0 template, Tmp<c>_0, exists; tabs 0 to 2 show
// regardless.
TEST(TemplateCatalog, TabsOfExistingCollectionsAreShown)
{
    TestSite site;
    for (const char *name : {"TLS/Tmp0_0", "TLS/Tmp2_0", "TLS/Tmp9_0", "TLS/Tmp5_1"})
        site.writeBytes(name, "x");
    const auto tabs = templatecatalog::visibleTabs(site.paths());
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(tabs[c], c <= 2 || c == 9) << c;  // Tmp5_1 alone does not make collection 5
}

TEST(TemplateCatalog, CaptionsAndPreviewsWithTheirReplacements)
{
    TestSite site;
    site.writeBytes("TLS/ShLbl1_0.txt", "\xC4\xEE\xEC\xE0\xF8\xED\xFF\xFF");  // "Домашняя" in Windows-1251
    site.writeBytes("TLS/ShImg1_0.jpg", "jpg");
    site.writeBytes("TLS/ShImg1_1.jpg", "jpg");
    site.writeBytes("TLS/ShLbl1_2.txt", "Caption without preview");
    // Byte 0x98 has no character in Windows-1251, so the caption must carry U+FFFD in its place,
    // as checked further down.
    site.writeBytes("TLS/ShLbl1_3.txt", "bad \x98 byte");
    site.writeBytes("TLS/ShImg1_3.jpg", "jpg");

    using templatecatalog::slot;
    // Slot 0 has both a caption file and a preview, so the caption is used as read: it is not
    // plain, not in development, and it points to its own picture.
    const auto withCaption = slot(site.paths(), 1, 0);
    EXPECT_EQ(withCaption.caption, QStringLiteral("Домашняя"));
    EXPECT_FALSE(withCaption.plainCaption);
    EXPECT_FALSE(withCaption.inDevelopment);
    EXPECT_EQ(withCaption.previewPath, site.path("TLS/ShImg1_0.jpg"));

    // Slot 1 has a preview but no caption, so the fallback caption appears and plainCaption is
    // set.
    const auto noCaption = slot(site.paths(), 1, 1);
    EXPECT_EQ(noCaption.caption, QStringLiteral("Универсальный шаблон"));
    EXPECT_TRUE(noCaption.plainCaption);

    // Slot 2 has a caption but no preview, so it counts as in development: its caption is
    // replaced, and its preview falls back to the shared ShImgX.jpg.
    const auto noPreview = slot(site.paths(), 1, 2);
    EXPECT_EQ(noPreview.caption, QStringLiteral("Шаблон в разработке"));
    EXPECT_TRUE(noPreview.inDevelopment);
    EXPECT_EQ(noPreview.previewPath, site.path("TLS/ShImgX.jpg"));

    const auto badBytes = slot(site.paths(), 1, 3);
    EXPECT_EQ(badBytes.caption, QStringLiteral("bad \uFFFD byte"));

    // templateName joins the collection and the slot with an underscore: 2 and 13 give 2_13.
    EXPECT_EQ(templatecatalog::templateName(2, 13), "2_13");
}

// chooseTemplate is given the largest page number so the template opens as the next page: 3 + 1 =
// 4, with the path on the template file Tmp1_4. choosePage takes the number from the link and uses
// the UsFrm path for that number.
TEST(AppState, OpeningPagesAndTemplatesSetsNumberAndPath)
{
    TestSite site;
    site.writeMenu({{1, "A"}, {3, "C"}});
    MenuLists lists;
    const PageListing list = LoadList(site.paths().menuFile(), lists);

    AppState state(site.paths());
    state.chooseTemplate(1, 4, list.largest);
    EXPECT_EQ(state.CurPage, 4);
    EXPECT_EQ(state.PagePath, site.path("TLS/Tmp1_4"));

    state.choosePage(list.links.value("C"));
    EXPECT_EQ(state.CurPage, 3);
    EXPECT_EQ(state.PagePath, site.path("TLS/UsFrm3"));
}

// resetForEditor clears the page text and the flags, sets HintsHidden back to true and restores
// the default colours, but it leaves ToolsShown as it was. WebPath is the site root followed by
// WF/.
TEST(AppState, EditorLoadResetsTheSharedValuesButNotTheToolSwitch)
{
    AppState state(SitePaths("/site"));
    state.ToolsShown = true;
    state.NameEntered = true;
    state.StartDone = true;
    state.HintsHidden = false;
    state.PageTitle = "T";
    state.PageKeyW[5] = "k";
    state.PageColorName = "Red";
    state.resetForEditor();
    EXPECT_TRUE(state.ToolsShown);
    EXPECT_FALSE(state.NameEntered);
    EXPECT_FALSE(state.StartDone);
    EXPECT_TRUE(state.HintsHidden);
    EXPECT_TRUE(state.PageTitle.isEmpty());
    EXPECT_TRUE(state.PageKeyW[5].isEmpty());
    EXPECT_EQ(state.PageColorName, "White");
    EXPECT_EQ(state.MenuColorName, "LemonChiffon");
    EXPECT_EQ(state.WebPath, "/site/WF/");
}
