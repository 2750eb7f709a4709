// Reading page files: every record's lines land in their properties, and the
// reader's rules for odd and damaged files.

#include "editor/pagerecords.h"
#include "pagefiletestkit.h"

#include <gtest/gtest.h>

namespace {

// Builds the guestbook record's field lines in file order: Left, Top, width, thirteen GbCw values
// from 100 to 112, GbCa 1 and 3 to 9 with GbCa 2 absent, sixteen GbCa values c10 to c25, then six
// GbLine values.
QStringList gbookLines()
{
    QStringList l{"1800.5", "5160", "600"};
    for (int n = 12; n <= 24; ++n)
        l << QString::number(88 + n);  // GbCw12 = 100 ... GbCw24 = 112
    l << "a1.php"
      << "20"
      << "2048"
      << "icq"
      << "Админ"
      << "me@example.org";  // GbCa1, 3 .. 7
    l << "1"
      << "0";  // GbCa8, GbCa9
    for (int n = 10; n <= 25; ++n)
        l << QStringLiteral("c%1").arg(n);
    for (int n = 1; n <= 6; ++n)
        l << QStringLiteral("L%1").arg(n);
    return l;
}

// Each list holds one record's field lines after its tag. The first line is the element's index,
// which the test reads back through at(3), at(2) and so on. The JPics line at 10 is the marker
// that makes its last two lines be read as the free size.
const QStringList JPicsLines{"3",    "64",      "140",  "",        "1.5",  "150", "1245.5",
                             "2000", "3000.25", "2145", "newJPic", "True", "77",  "88"};
const QStringList BannersLines{"2",    "60",          "180",  "2",    "",     "3",     "180",
                               "11",   "255",         "Red",  "204",  "True", "False", "Arial",
                               "12",   "-2147483640", "Navy", "11",   "7",    "190",   "1500",
                               "4000", "500",         "True", "3300", "3",    "",      "http://example.org",
                               "True"};
const QStringList FotosLines{"1",       "89",       "129",  "1",      "65535",     "Yellow", "True",   "True",
                             "Verdana", "14",       "128",  "Maroon", "Заголовок", "",       "1.25",   "160",
                             "11",      "16776960", "Aqua", "204",    "False",     "True",   "Tahoma", "10",
                             "8421504", "Gray",     "1",    "95",     "55",        "1800",   "2500.5", "700",
                             "3480",    "4",        "6",    "Первая", "Вторая",    "",       EndOfText};
const QStringList TxtBoxesLines{"4",    "2475",        "7320.5", "16777215", "False", "True",    "Arial",
                                "12",   "255",         "Red",    "65280",    "Lime",  "Новости", "False",
                                "3",    "-2147483643", "window", "204",      "True",  "False",   "Courier New",
                                "11",   "0",           "Black",  "2000",     "3300",  "1200",    "True",
                                "3435", "2",           "5",      "Строка",   "",      EndOfText};
const QStringList LentaLines{"5",
                             "Бегущая строка",
                             "16777215",
                             "window",
                             "204",
                             "True",
                             "False",
                             "Times New Roman",
                             "14",
                             "16711680",
                             "#0000FF",
                             "301",
                             "375",
                             "900",
                             "1500",
                             "4515",
                             "http://example.org/",
                             "True",
                             "3",
                             "True"};

// Lays the records out one after another, ending with the menu record, which holds the page title
// and keywords checked after every element.
QStringList fullPage()
{
    return pageLines({record("Gbook", gbookLines()), record("JPics", JPicsLines), record("Banners", BannersLines),
                      record("Fotos", FotosLines), record("TxtBoxes", TxtBoxesLines), record("Lenta", LentaLines),
                      menuRecord()});
}

TEST(PageFileRead, EveryLineLandsInItsProperty)
{
    TestSite site;
    site.writeUtf16("TLS/UsFrm1", fullPage());
    OpenedPage page(site, 1);
    PageDocument &doc = page.doc;
    // On damage the reader records the offending line, which is streamed as the failure message.
    ASSERT_FALSE(page.opened.page.damaged) << page.opened.page.line;

    // The two header lines before any record give the page colour and its name.
    EXPECT_EQ(doc.PageColor, 65535u);
    EXPECT_EQ(doc.PageColorName, "Yellow");

    const Guestbook &g = doc.Gbook;
    EXPECT_TRUE(g.Visible);
    EXPECT_FLOAT_EQ(g.Left, 1800.5f);
    EXPECT_EQ(g.GbLeft(), 1800);  // halves go to the even neighbour
    EXPECT_EQ(g.GbTop(), 5160);
    EXPECT_EQ(g.GbWidh(), 600);
    for (int n = 12; n <= 24; ++n)
        EXPECT_EQ(g.GbCw(n), QString::number(88 + n)) << n;
    EXPECT_EQ(g.GbCa(1), "a1.php");
    EXPECT_EQ(g.GbCa(2), "gbdat.php");  // not stored: keeps its default
    EXPECT_EQ(g.GbCa(3), "20");
    EXPECT_EQ(g.GbCa(7), "me@example.org");
    EXPECT_EQ(g.GbCa(8), "1");
    EXPECT_EQ(g.GbCa(9), "0");
    for (int n = 10; n <= 25; ++n)
        EXPECT_EQ(g.GbCa(n), QStringLiteral("c%1").arg(n)) << n;
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(g.GbLine(n), QStringLiteral("L%1").arg(n)) << n;

    // Elements are looked up by the index on their record's first line: 3 here, 2 for the banner
    // and 1 for the picture with text.
    const Picture &p = *doc.JPics.at(3);
    EXPECT_TRUE(p.Visible);
    EXPECT_EQ(p.B_ImageHeight, 64);
    EXPECT_EQ(p.B_ImageWidth, 140);
    EXPECT_TRUE(p.B_PictPath.isEmpty());
    EXPECT_DOUBLE_EQ(p.B_Proportion, 1.5);
    EXPECT_EQ(p.B_Size, 150);
    EXPECT_FLOAT_EQ(p.Height, 1245.5f);
    EXPECT_FLOAT_EQ(p.Top, 2000);
    EXPECT_FLOAT_EQ(p.Left, 3000.25f);
    // The whole-twip positions follow the float ones: Top 2000 stays 2000, and Left 3000.25 drops
    // its fraction to 3000.
    EXPECT_EQ(p.B_PozTop, 2000);
    EXPECT_EQ(p.B_PozLeft, 3000);
    EXPECT_FLOAT_EQ(p.Width, 2145);
    EXPECT_TRUE(p.JpNOprop);
    EXPECT_EQ(p.jPicHt, 77);
    EXPECT_EQ(p.jPicWt, 88);

    const Banner &b = *doc.Banners.at(2);
    EXPECT_EQ(b.B_ImageHeight, 60);
    EXPECT_EQ(b.B_ImageWidth, 180);
    EXPECT_EQ(b.B_Img_Style, 2);
    EXPECT_DOUBLE_EQ(b.B_Proportion, 3);
    EXPECT_EQ(b.B_Size, 180);
    EXPECT_EQ(b.B_Style, 11);
    EXPECT_EQ(b.B_Txt_BackColor, 255u);
    EXPECT_EQ(b.B_Lbl_H_BackColor, "Red");
    EXPECT_TRUE(b.B_Txt_FontBold);
    EXPECT_FALSE(b.B_Txt_FontItalic);
    EXPECT_EQ(b.B_Txt_FontName, "Arial");
    EXPECT_EQ(b.B_Txt_FontSize, 12);
    // The signed line -2147483640 is kept as its 32-bit unsigned pattern: 4294967296 - 2147483640
    // = 2147483656, which is 0x80000008.
    EXPECT_EQ(b.B_Txt_ForeColor, 0x80000008u);
    EXPECT_EQ(b.B_Lbl_H_ForeColor, "Navy");
    EXPECT_EQ(b.B_Txt_Left, 11);
    EXPECT_EQ(b.B_Txt_Top, 7);
    EXPECT_EQ(b.B_Txt_Width, 190);
    EXPECT_FLOAT_EQ(b.Top, 4000);
    EXPECT_EQ(b.B_PozTop, 4000);
    EXPECT_EQ(b.B_PozLeft, 500);
    EXPECT_TRUE(b.Visible);
    EXPECT_EQ(b.B_Txt_FnI, 3);
    EXPECT_TRUE(b.B_Text.isEmpty());
    EXPECT_TRUE(b.NOlebl);  // an empty caption: the banner has none
    EXPECT_EQ(b.B_URL, "http://example.org");
    EXPECT_TRUE(b.B_Txt_FontU);

    const PictureText &f = *doc.Fotos.at(1);
    EXPECT_EQ(f.F_Img_Style, 1);
    EXPECT_EQ(f.F_Lbl_BackColor, 65535u);
    EXPECT_EQ(f.F_Lbl_H_BackColor, "Yellow");
    EXPECT_TRUE(f.F_Lbl_FontBold);
    EXPECT_TRUE(f.F_Lbl_FontItalic);
    EXPECT_EQ(f.F_Lbl_FontName, "Verdana");
    EXPECT_EQ(f.F_Lbl_FontSize, 14);
    EXPECT_EQ(f.F_Lbl_ForeColor, 128u);
    EXPECT_EQ(f.F_Lbl_H_ForeColor, "Maroon");
    EXPECT_EQ(f.F_Lbl_Text, "Заголовок");
    EXPECT_DOUBLE_EQ(f.F_Proportion, 1.25);
    EXPECT_EQ(f.F_size, 160);
    EXPECT_EQ(f.F_Style, 11);
    EXPECT_EQ(f.F_Txt_BackColor, 16776960u);
    EXPECT_EQ(f.F_TxtH_BackColor, "Aqua");
    EXPECT_FALSE(f.F_Txt_FontBold);
    EXPECT_TRUE(f.F_Txt_FontItalic);
    EXPECT_EQ(f.F_Txt_FontName, "Tahoma");
    EXPECT_EQ(f.F_Txt_FontSize, 10);
    EXPECT_EQ(f.F_Txt_ForeColor, 8421504u);
    EXPECT_EQ(f.F_TxtH_ForeColor, "Gray");
    EXPECT_EQ(f.F_Txt_PozRt, 1);
    EXPECT_EQ(f.F_TxtSize, 55);
    // Top 2500.5 becomes 2500 for F_PozTop, the even neighbour of the half, as with the
    // guestbook's 1800.5.
    EXPECT_FLOAT_EQ(f.Top, 2500.5f);
    EXPECT_EQ(f.F_PozTop, 2500);
    EXPECT_EQ(f.F_PozLeft, 700);
    EXPECT_EQ(f.F_Lbl_FntI, 4);
    EXPECT_EQ(f.F_Txt_FntI, 6);
    // The two text lines come back joined by CR LF; the empty line before EndOfText ends the block
    // and is not part of the text.
    EXPECT_EQ(f.F_Text, "Первая\r\nВторая");

    const TextWindow &t = *doc.TxtBoxes.at(4);
    EXPECT_FLOAT_EQ(t.Left, 7320.5f);
    EXPECT_EQ(t.T_PozLeft, 7320);
    EXPECT_EQ(t.T_BackColor, 16777215u);
    EXPECT_FALSE(t.T_Lbl_FontBold);
    EXPECT_TRUE(t.T_Lbl_FontItalic);
    EXPECT_EQ(t.T_Lbl_FontName, "Arial");
    EXPECT_EQ(t.T_Lbl_FontSize, 12);
    EXPECT_EQ(t.T_Lbl_ForeColor, 255u);
    EXPECT_EQ(t.T_Lbl_H_ForeColor, "Red");
    EXPECT_EQ(t.T_Lbl_BackColor, 65280u);
    EXPECT_EQ(t.T_Lbl_H_BackColor, "Lime");
    EXPECT_EQ(t.T_Lbl_txt, "Новости");
    EXPECT_FALSE(t.NOlebl);
    EXPECT_FALSE(t.T_TxBox_Active);
    EXPECT_EQ(t.T_TxBox_Style, 3);
    // -2147483643 reads as 0x80000005 in the same way, while its name line is kept as written.
    EXPECT_EQ(t.T_Txt_BackColor, 0x80000005u);
    EXPECT_EQ(t.T_TxtH_BackColor, "window");
    EXPECT_TRUE(t.T_Txt_FontBold);
    EXPECT_FALSE(t.T_Txt_FontItalic);
    EXPECT_EQ(t.T_Txt_FontName, "Courier New");
    EXPECT_EQ(t.T_Txt_FontSize, 11);
    EXPECT_EQ(t.T_Txt_ForeColor, 0u);
    EXPECT_EQ(t.T_TxtH_ForeColor, "Black");
    EXPECT_EQ(t.T_Txt_Height, 2000);
    EXPECT_EQ(t.T_Txt_Weidth, 3300);
    EXPECT_FLOAT_EQ(t.Top, 1200);
    EXPECT_EQ(t.T_PozTop, 1200);
    EXPECT_EQ(t.T_Lbl_FnI, 2);
    EXPECT_EQ(t.T_Txt_FnI, 5);
    EXPECT_EQ(t.T_Text, "Строка");

    const TextLine &l = *doc.Lenta.at(5);
    EXPECT_EQ(l.L_Text, "Бегущая строка");
    EXPECT_EQ(l.L_Txt_BackColor, 16777215u);
    EXPECT_EQ(l.L_H_BackColor, "window");
    EXPECT_TRUE(l.L_Txt_FontBold);
    EXPECT_EQ(l.L_Txt_FontName, "Times New Roman");
    EXPECT_EQ(l.L_Txt_FontSize, 14);
    EXPECT_EQ(l.L_Txt_ForeColor, 16711680u);
    EXPECT_EQ(l.L_H_ForeColor, "#0000FF");
    EXPECT_FLOAT_EQ(l.Top, 900);
    EXPECT_EQ(l.L_PozTop, 900);
    EXPECT_EQ(l.L_PozLeft, 1500);
    EXPECT_EQ(l.L_URL, "http://example.org/");
    EXPECT_TRUE(l.L_Txt_FontU);
    EXPECT_EQ(l.L_Txt_FontNamI, 3);
    EXPECT_TRUE(l.L_Run);
    EXPECT_EQ(l.L_Width, 301);  // 4515 twips \ 15

    EXPECT_FLOAT_EQ(doc.menu.Frame1.Left, 480);
    EXPECT_FLOAT_EQ(doc.menu.Frame1.Top, 360.5f);
    EXPECT_EQ(doc.menu.Frame1.BackColor, 13499135u);
    EXPECT_EQ(doc.MenuColorName, "LemonChiffon");
    EXPECT_EQ(doc.PageTitle, "Заголовок страницы");
    // The six keyword lines keep their empty entries in place, so the third keyword stays empty
    // instead of the list closing up.
    EXPECT_EQ(doc.PageKeyW, (std::array<QString, 6>{"k1", "k2", "", "k4", "k5", "k6"}));

    const QList<ElementRef> fileOrder{{ElementKind::JPics, 3},
                                      {ElementKind::Banners, 2},
                                      {ElementKind::Fotos, 1},
                                      {ElementKind::TxtBoxes, 4},
                                      {ElementKind::Lenta, 5}};
    // controlOrder follows the order of the records in the file, and the guestbook has no place in
    // it.
    EXPECT_EQ(doc.controlOrder(), fileOrder);
}

TEST(PageFileRead, PictureRecordWithoutMarkerKeepsItsFreeSize)
{
    TestSite site;
    QStringList old = JPicsLines;
    // Any line other than the marker leaves JpNOprop false and the last two lines unread as sizes,
    // so jPicHt and jPicWt keep a default Picture's values.
    old[10] = "oldJPic";
    site.writeUtf16("TLS/UsFrm1", pageLines({record("JPics", old), menuRecord()}));
    OpenedPage page(site, 1);
    ASSERT_FALSE(page.opened.page.damaged);
    const Picture &p = *page.doc.JPics.at(3);
    EXPECT_FALSE(p.JpNOprop);
    EXPECT_EQ(p.jPicHt, Picture().jPicHt);
    EXPECT_EQ(p.jPicWt, Picture().jPicWt);
    EXPECT_EQ(page.doc.PageTitle, "Заголовок страницы");  // the lines after the marker were passed over
}

TEST(PageFileRead, RunningLineOnlyForTrue)
{
    // Only the exact text True turns the running line on; 1 is not taken as true. A line that does
    // not run has L_Width 0 instead of 4515 divided by 15 in whole numbers, 301.
    for (const char *last : {"True", "False", "1"}) {
        TestSite site;
        QStringList lenta = LentaLines;
        lenta.last() = last;
        site.writeUtf16("TLS/UsFrm1", pageLines({record("Lenta", lenta), menuRecord()}));
        OpenedPage page(site, 1);
        ASSERT_FALSE(page.opened.page.damaged) << last;
        const TextLine &l = *page.doc.Lenta.at(5);
        EXPECT_EQ(l.L_Run, QString(last) == "True") << last;
        EXPECT_EQ(l.L_Width, QString(last) == "True" ? 301 : 0) << last;
    }
}

TEST(PageFileRead, EmptyFirstLineGivesWhitePage)
{
    TestSite site;
    // An empty header line stands for no colour: the page becomes 0xFFFFFF named white in
    // lowercase, unlike the White of a missing file.
    site.writeUtf16("TLS/UsFrm1", pageLines({menuRecord()}, {""}));
    OpenedPage page(site, 1);
    EXPECT_FALSE(page.opened.page.damaged);
    EXPECT_EQ(page.doc.PageColor, 0xFFFFFFu);
    EXPECT_EQ(page.doc.PageColorName, "white");
    EXPECT_EQ(page.doc.PageTitle, "Заголовок страницы");  // the second line is already the separator
}

TEST(PageFileRead, IndexZeroAndUnknownRecordsArePassedOver)
{
    TestSite site;
    QStringList pattern = LentaLines;
    // A record with index 0 is read through and dropped, and a tag-like line inside it is consumed
    // as a field, so the second Lenta record, index 5, is the only element.
    pattern[0] = "0";
    pattern[1] = "TxtBoxes";  // lines of a skipped record are never taken for a tag
    // An unknown tag such as Clock, and a stray line between records, are skipped too; none of
    // them counts as damage.
    site.writeUtf16("TLS/UsFrm1", pageLines({record("Lenta", pattern), record("Clock", {"1", "2"}),
                                             QStringList{"stray line"}, record("Lenta", LentaLines), menuRecord()}));
    OpenedPage page(site, 1);
    EXPECT_FALSE(page.opened.page.damaged);
    // The pattern element stays invisible, so the index 0 record did not become it.
    EXPECT_FALSE(page.doc.Lenta.pattern().Visible);
    EXPECT_EQ(page.doc.controlOrder(), (QList<ElementRef>{{ElementKind::Lenta, 5}}));
    EXPECT_EQ(page.doc.PageTitle, "Заголовок страницы");
}

TEST(PageFileRead, MissingFileLeavesPageEmpty)
{
    TestSite site;
    OpenedPage page(site, 1);
    // A missing file is not damage: the document keeps its defaults, with no elements and the
    // colour name White.
    EXPECT_FALSE(page.opened.page.damaged);
    EXPECT_TRUE(page.doc.controlOrder().isEmpty());
    EXPECT_EQ(page.doc.PageColorName, "White");
}

// Sizes drive memory: one that no panel can make is damage, and a picture's
// displayed size is kept within what the panels' sizes lead to.
TEST(PageFileRead, SizesNoPanelCanMakeAreDamage)
{
    // Takes the list by value, so each case changes one line of a fresh copy and leaves the shared
    // lists intact.
    const auto with = [](QStringList lines, int at, const QString &value) {
        lines[at] = value;
        return lines;
    };
    const QList<QPair<const char *, QStringList>> damaged = {
        {"free picture width 30000", record("JPics", with(JPicsLines, 13, "30000"))},
        {"free picture height 0", record("JPics", with(JPicsLines, 12, "0"))},
        {"picture size 30000", record("JPics", with(JPicsLines, 5, "30000"))},
        {"banner size 5000", record("Banners", with(BannersLines, 6, "5000"))},
        {"banner font size 400", record("Banners", with(BannersLines, 14, "400"))},
        {"picture with text size 2600", record("Fotos", with(FotosLines, 15, "2600"))},
        {"text window font size 7", record("TxtBoxes", with(TxtBoxesLines, 7, "7"))},
        {"text line font size 41", record("Lenta", with(LentaLines, 8, "41"))},
        {"guestbook width 30000", record("Gbook", with(gbookLines(), 2, "30000"))},
    };
    for (const auto &[name, lines] : damaged) {
        TestSite site;
        site.writeUtf16("TLS/UsFrm1", pageLines({lines, menuRecord()}));
        OpenedPage page(site, 1);
        EXPECT_TRUE(page.opened.page.damaged) << name;
    }

    TestSite site;
    site.writeUtf16("TLS/UsFrm1",
                    pageLines({record("JPics", with(with(JPicsLines, 1, "30000"), 2, "-5")), menuRecord()}));
    OpenedPage page(site, 1);
    EXPECT_FALSE(page.opened.page.damaged);
    EXPECT_EQ(page.doc.JPics.at(3)->B_ImageHeight, 3000);
    EXPECT_EQ(page.doc.JPics.at(3)->B_ImageWidth, 0);
}

// Each damaged file keeps the records read before the damage and stops there.
TEST(PageFileRead, DamageKeepsWhatWasRead)
{
    QStringList badNumber = TxtBoxesLines;
    badNumber[7] = "twelve";  // T_Lbl_FontSize
    QStringList bigIndex = TxtBoxesLines;
    // Index 40000 rejects the record before any field is stored, so no text window 4 exists
    // afterwards.
    bigIndex[0] = "40000";
    // Builds the record from only its first 20 field lines and keeps at most 22 of its lines;
    // written without a menu record, the file ends inside it.
    QStringList truncated = record("TxtBoxes", TxtBoxesLines.mid(0, 20)).mid(0, 22);

    struct Case
    {
        const char *name;
        QStringList damaged;
        bool textWindowKept;
    };
    // A repeated Lenta record reusing index 5 is damage. A bad number or a short file keeps the
    // text window with what was read, while an unusable index creates none.
    const QList<Case> cases{
        {"not a number", record("TxtBoxes", badNumber), true},
        {"index beyond 16 bits", record("TxtBoxes", bigIndex), false},
        {"index in use", record("Lenta", LentaLines), false},
        {"file ends inside a record", truncated, true},
    };
    for (const Case &c : cases) {
        TestSite site;
        QList<QStringList> records{record("Lenta", LentaLines), c.damaged};
        if (QString(c.name) != "file ends inside a record")
            records << menuRecord();
        site.writeUtf16("TLS/UsFrm1", pageLines(records));
        OpenedPage page(site, 1);
        EXPECT_TRUE(page.opened.page.damaged) << c.name;
        EXPECT_TRUE(page.doc.Lenta.at(5)) << c.name;
        EXPECT_TRUE(page.doc.PageTitle.isEmpty()) << c.name;  // the menu record was not reached
        const TextWindow *t = page.doc.TxtBoxes.at(4);
        EXPECT_EQ(t != nullptr, c.textWindowKept) << c.name;
        if (t) {
            EXPECT_FLOAT_EQ(t->Left, 7320.5f) << c.name;  // read before the damage
        }
    }
}

TEST(PageFileRead, TemplatePictureLinesResolveIntoPicFolder)
{
    const SitePaths paths(QStringLiteral("/site"));
    // A Shablon prefix followed by a backslash is replaced by the site's PIC folder, and further
    // backslashes become slashes; a full path is kept as it is, and an empty line stays empty.
    EXPECT_EQ(pagerecords::picturePathOfLine("Shablon\\x.jpg", paths), "/site/PIC/x.jpg");
    EXPECT_EQ(pagerecords::picturePathOfLine("Shablon\\sea\\x.jpg", paths), "/site/PIC/sea/x.jpg");
    EXPECT_EQ(pagerecords::picturePathOfLine("/site/WF/Pic1.2", paths), "/site/WF/Pic1.2");
    EXPECT_EQ(pagerecords::picturePathOfLine("", paths), "");
}

TEST(PageFileRead, TemplatePictureIsLoaded)
{
    TestSite site;
    writePicture(site, "PIC/sea.png", 120, 60);
    QStringList pic = JPicsLines;
    pic[3] = "Shablon\\sea.png";
    pic[5] = "120";  // B_Size
    site.writeUtf16("TLS/Tmp0_1", pageLines({record("JPics", pic), menuRecord()}));
    // The page is opened from the explicit file TLS/Tmp0_1 in place of its own page file, still as
    // page 1.
    OpenedPage page(site, 1, site.path("TLS/Tmp0_1"));
    const Picture &p = *page.doc.JPics.at(3);
    EXPECT_EQ(p.B_PictPath, site.path("PIC/sea.png"));
    // The template picture is found in the PIC folder and loaded while the record is read.
    EXPECT_TRUE(p.picture().isLoaded());
    EXPECT_FALSE(p.B_HTML().isEmpty());  // laid out once read
}

}  // namespace
