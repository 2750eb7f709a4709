// The page HTML writer: character codes, head, the four passes with their
// element updates, the file's lines, naming, the guestbook step and failures.

#include "html/htmlwriter.h"

#include "editor/pagedocument.h"
#include "guestbook/gbfiles.h"
#include "htmlkit.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Each UTF-16 code unit becomes its signed 16-bit decimal followed by '!'. Units above 0x7FFF
// wrap: 0xFFFF is 65535 − 65536 = −1. The emoji's surrogates 0xD83D and 0xDE00 give 55357 − 65536
// = −10179 and 56832 − 65536 = −8704.
TEST(HtmlCod, SignedSixteenBitCodesEachEndedByBang)
{
    const struct
    {
        QString text;
        QString codes;
    } cases[] = {
        {"<B", "60!66!"},
        {"А", "1040!"},
        {QString(QChar(0xFFFF)), "-1!"},
        {QString(QChar(0x8000)), "-32768!"},
        {QString(QChar(0x7FFF)), "32767!"},
        {"😀", "-10179!-8704!"},  // a surrogate pair: two code units
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HTML_cod(c.text), c.codes) << c.text.toStdString();
}

TEST(HtmlHead, KeywordsJoinedByBlanksWithEmptyFieldsKept)
{
    // The six fields are joined by blanks, so inner empty fields keep their blanks, but trailing
    // blanks are dropped: "a", "", "b" gives "a  b" with two blanks.
    EXPECT_EQ(keywordText({"a", "", "b", "", "", ""}), "a  b");
    // A leading empty field keeps its blank, and all six empty gives an empty text.
    EXPECT_EQ(keywordText({"", "x", "", "", "", "y"}), " x    y");
    EXPECT_EQ(keywordText({"", "", "", "", "", ""}), "");
}

TEST(HtmlHead, SevenLinesWithTitleAndKeywordsAsTypedText)
{
    // Exactly seven entries and no trailing empty one: the head ends at </HEAD> with no line
    // break, and its sixth line is empty. The title's <, >, & and " are written as entities.
    const QStringList lines = headText("<b>Цены & \"скидки\"</b>", {"a", "", "b", "", "", ""}).split("\r\n");
    EXPECT_EQ(
        lines,
        (QStringList{
            "<HTML><HEAD><meta charset=windows-1251>",
            "<TITLE>&lt;b&gt;Цены &amp; &quot;скидки&quot;&lt;/b&gt;</TITLE><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html\">",
            "<META NAME=\"Keywords\" CONTENT=\"a  b\">",
            "<META NAME=\"Generator\" CONTENT=\"Velorin by KorvanaUA\"><META HTTP-EQUIV=\"Refresh\" CONTENT=\"600\">",
            "<META HTTP-EQUIV=\"LANG\" CONTENT=\"Russian\">",
            "",
            "</HEAD>",
        }));
}

// Title and keywords that try to leave their place in the head, typed or as
// fullwidth characters that the conversion to Windows-1251 would turn into
// markup: the written head shows them as text and has no other tag.
TEST(HtmlHead, NoTitleOrKeywordBecomesMarkup)
{
    TestSite site;
    // Fullwidth characters are written as decimal character references, so no conversion to
    // Windows-1251 can turn them into markup characters.
    const QList<QPair<QString, QByteArray>> cases = {
        {"</TITLE><script>alert(1)</script>", "&lt;/TITLE&gt;&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"\"><x>", "&quot;&gt;&lt;x&gt;"},
        {QString::fromUtf16(u"＜/TITLE＞＜script＞"), "&#65308;/TITLE&#65310;&#65308;script&#65310;"},
        {QString::fromUtf16(u"＂＞＜x＞ ＆"), "&#65282;&#65310;&#65308;x&#65310; &#65286;"},
    };
    // Each call opens a fresh page and keeps only the bytes before </HEAD>.
    const auto headOf = [&site](const QString &typed) {
        TestPage page(site, 1);
        page.doc.PageTitle = typed;
        page.doc.PageKeyW = {typed, "", "", "", "", ""};
        const QByteArray html = pageHtml(page.doc);
        return html.left(html.indexOf("</HEAD>"));
    };
    const QByteArray plain = headOf("x");
    for (const auto &[typed, written] : cases) {
        const QByteArray head = headOf(typed);
        EXPECT_TRUE(head.contains("<TITLE>" + written + "</TITLE>")) << head.constData();
        EXPECT_TRUE(head.contains("<META NAME=\"Keywords\" CONTENT=\"" + written + "\">")) << head.constData();
        // Compared with the head for a plain "x", any extra '<' or '"' would mean the typed text
        // had opened a tag or closed an attribute.
        EXPECT_EQ(head.count('<'), plain.count('<')) << head.constData();
        EXPECT_EQ(head.count('"'), plain.count('"')) << head.constData();
    }
}

// A page with one element of every kind, made in the order Lenta, TxtBoxes,
// JPics, Banners, Fotos, TxtBoxes, and their own colours everywhere, so that
// the fragments left on the elements are the ones written.
struct EveryKind : ::testing::Test
{
    TestSite site;
    // Page 2, so the published picture names below end in ".2".
    TestPage page{site, 2};

    void SetUp() override
    {
        writePicture(site, "PIC/a.png", 120, 60);
        page.doc.PageColorName = "Yellow";
        auto &l = page.add<TextLine>(ElementKind::Lenta, 1);
        l.setLineText("Строка");
        l.L_H_BackColor = "Red";
        auto &t1 = page.add<TextWindow>(ElementKind::TxtBoxes, 1);
        t1.T_Lbl_txt = "Первое окно";
        // JPics index 3: its published copy is named Pic3.2, after the index and the page number.
        auto &p = page.add<Picture>(ElementKind::JPics, 3);
        ASSERT_TRUE(p.choosePicture(site.path("PIC/a.png")));
        auto &b = page.add<Banner>(ElementKind::Banners, 1);
        ASSERT_TRUE(b.choosePicture(site.path("PIC/a.png")));
        b.B_Lbl_H_BackColor = "Blue";
        auto &f = page.add<PictureText>(ElementKind::Fotos, 1);
        ASSERT_TRUE(f.choosePicture(site.path("PIC/a.png")));
        auto &t2 = page.add<TextWindow>(ElementKind::TxtBoxes, 2);
        t2.T_Lbl_txt = "Второе окно";
        for (TextWindow *t : {&t1, &t2}) {
            t->T_Lbl_H_BackColor = "Lime";
            t->T_TxtH_BackColor = "White";
        }
        f.F_Lbl_H_BackColor = "Lime";
        f.F_TxtH_BackColor = "White";
        // A deleted element is hidden and never written.
        page.add<TextLine>(ElementKind::Lenta, 2).Visible = false;
    }

    // The page file and the picture copies, which the HTML page refers to.
    void savePageFile()
    {
        page.describe("Товары");
        ScriptedQuestions questions;
        ASSERT_EQ(SavePage(page.doc, questions).outcome, PageSave::Outcome::Saved);
    }
};

// The expected body is the body tag with the page colour followed directly by the fragments: JPics
// first, then TxtBoxes and Fotos in the order they were made (window 1, photo, window 2), then
// Banners, and Lenta last.
TEST_F(EveryKind, FourPassesInControlOrderStackPicturesLowestAndLinesOnTop)
{
    savePageFile();
    const QString body = bodyText(page.doc);
    const PageDocument &d = page.doc;
    const QString expected = "<BODY bgcolor=Yellow>" + d.JPics.at(3)->B_HTML() + d.TxtBoxes.at(1)->T_HTML()
                             + d.Fotos.at(1)->F_HTML() + d.TxtBoxes.at(2)->T_HTML() + d.Banners.at(1)->B_HTML()
                             + d.Lenta.at(1)->L_HTML();
    EXPECT_EQ(body, expected);
    // Each fragment must be non-empty, so the equality above cannot hold just because nothing was
    // written.
    for (const QString &fragment : {d.JPics.at(3)->B_HTML(), d.Fotos.at(1)->F_HTML(), d.Banners.at(1)->B_HTML(),
                                    d.TxtBoxes.at(1)->T_HTML(), d.Lenta.at(1)->L_HTML()})
        EXPECT_FALSE(fragment.isEmpty());
    EXPECT_EQ(body.count("Строка"), 1);  // the hidden line is not there
}

TEST_F(EveryKind, ElementsGetTheirPlaceAndTheirPublishedPictures)
{
    PageDocument &d = page.doc;
    d.JPics.at(3)->Top = 1234.5f;  // halves go to the even twip
    d.JPics.at(3)->Left = 1501.5f;
    d.Lenta.at(1)->Top = 600.4f;
    savePageFile();
    // bodyText is called for what it sets on the elements: whole-twip places, published picture
    // paths and the page colour.
    bodyText(d);
    // Halves round to even: 1234.5 becomes 1234 and 1501.5 becomes 1502, while 600.4 rounds down
    // to 600.
    EXPECT_EQ(d.JPics.at(3)->B_PozTop, 1234);
    EXPECT_EQ(d.JPics.at(3)->B_PozLeft, 1502);
    EXPECT_EQ(d.Lenta.at(1)->L_PozTop, 600);
    const QString wf = site.paths().wf() + '/';
    // Picture paths point into WF, named by kind, index and page number: JPics 3 on page 2 is
    // Pic3.2, Banners 1 is Bnn1.2 and Fotos 1 is Fot1.2.
    EXPECT_EQ(d.JPics.at(3)->B_PictPath, wf + "Pic3.2");
    EXPECT_EQ(d.Banners.at(1)->B_PictPath, wf + "Bnn1.2");
    EXPECT_EQ(d.Fotos.at(1)->F_PictPath, wf + "Fot1.2");
    EXPECT_EQ(d.Fotos.at(1)->WEB_bgColor, "Yellow");
    EXPECT_EQ(d.TxtBoxes.at(2)->WEB_bgColor, "Yellow");
    // The picture stands at its canvas place, 70 px down like every piece: 1234 twips are 82 px.
    EXPECT_TRUE(
        d.JPics.at(3)->B_HTML().contains("<img src=\"Pic3.2\" border=\"0\" style=\"position: absolute; top: 152px;"))
        << d.JPics.at(3)->B_HTML().toStdString();
}

TEST(HtmlBody, WindowColoursArePublishedAsThePageColourAndComeBack)
{
    TestSite site;
    TestPage page(site, 1);
    page.doc.PageColorName = "Yellow";
    auto &t = page.add<TextWindow>(ElementKind::TxtBoxes, 1);
    auto &l = page.add<TextLine>(ElementKind::Lenta, 1);
    l.setLineText("бегущая");
    // A new window and a new line start with the colour "window".
    ASSERT_EQ(t.T_Lbl_H_BackColor, "window");
    ASSERT_EQ(l.L_H_BackColor, "window");

    const QString body = bodyText(page.doc);
    // The written body carries the page colour instead of "window", yet the element fields keep
    // "window".
    EXPECT_TRUE(body.contains("Yellow"));
    EXPECT_FALSE(body.contains("window"));
    EXPECT_EQ(t.T_Lbl_H_BackColor, "window");
    EXPECT_EQ(t.T_TxtH_BackColor, "window");
    EXPECT_EQ(l.L_H_BackColor, "window");
    // Laid out again at the same place, with "window" as before.
    const QString withWindow = QString(body).replace("Yellow", "window");
    EXPECT_TRUE(t.T_HTML().contains("window"));
    EXPECT_TRUE(withWindow.contains(t.T_HTML()));
    EXPECT_TRUE(withWindow.contains(l.L_HTML()));
}

TEST(HtmlBody, PictureWithoutPictureKeepsAnEmptyPath)
{
    TestSite site;
    TestPage page(site, 1);
    auto &p = page.add<Picture>(ElementKind::JPics, 1);
    // A picture with nothing chosen is still written on the default White page, and its path stays
    // empty.
    EXPECT_EQ(bodyText(page.doc), "<BODY bgcolor=White>" + p.B_HTML());
    EXPECT_TRUE(p.B_PictPath.isEmpty());
}

TEST(HtmlFile, LinesOfThePageFromHeadToMarker)
{
    TestSite site;
    TestPage page(site, 1);
    // The smiley has no Windows-1251 byte, so only the title's start is checked; in the body it
    // survives as its codes.
    page.doc.PageTitle = "Магазин ☺";  // no Windows-1251 byte for the smiley
    page.doc.PageKeyW = {"a", "", "b", "", "", ""};
    page.add<TextLine>(ElementKind::Lenta, 1).setLineText("Привет ☺");
    const QByteArray html = pageHtml(page.doc);
    const QStringList lines = textfile::splitLines(textfile::fromCp1251(html));

    ASSERT_EQ(lines.size(), 11);
    EXPECT_TRUE(html.endsWith("<!-- Korvanet_Velorin Menu -->\r\n"));
    // Equal counts of CR LF and line feeds mean every line feed follows a carriage return.
    EXPECT_EQ(html.count("\r\n"), 11);
    EXPECT_EQ(html.count('\n'), 11);  // no bare line feeds
    EXPECT_TRUE(lines[1].startsWith("<TITLE>Магазин "));
    EXPECT_EQ(lines[2], "<META NAME=\"Keywords\" CONTENT=\"a  b\">");
    EXPECT_EQ(lines[7], " <SCRIPT LANGUAGE=  \"JavaScript\"><!-- ");
    EXPECT_TRUE(lines[8].startsWith("function Decode(){var temp=\" \",i,c=0,out=\" \";var str=\""));
    EXPECT_TRUE(lines[8].endsWith("\";l=str.length;while(c<=str.length-1){while(str.charAt(c)!='!')"
                                  "temp=temp+str.charAt(c++);c++;out=out+String.fromCharCode(temp);temp=\"\";}"
                                  "document.write(out);} //--></SCRIPT><SCRIPT LANGUAGE=\"JavaScript\"><!-- "));
    EXPECT_EQ(lines[9], "Decode();//--></SCRIPT>");
    EXPECT_EQ(lines[10], "<!-- Korvanet_Velorin Menu -->");
    // The body keeps the smiley as its code; the decoded text is the body text.
    const QString body = decodedBody(lines);
    // decodedBody starts with one blank, as the page's decoder starts out with " ".
    EXPECT_EQ(body, " " + bodyText(page.doc));
    EXPECT_TRUE(body.contains("Привет ☺"));
}

TEST(HtmlFile, PageWithoutElementsStillWritesItsBodyAsCodes)
{
    TestSite site;
    TestPage page(site, 3);
    page.doc.PageColorName = "#00FF00";
    const QStringList lines = textfile::splitLines(textfile::fromCp1251(pageHtml(page.doc)));
    // Even with no elements, the body tag with the colour, written as given, goes out as codes.
    EXPECT_EQ(decodedBody(lines), " <BODY bgcolor=#00FF00>");
}

TEST(SaveHtml, FileNamedByPageNumber)
{
    // Page 1 is index.html and any other page is its number with ".html"; WF then holds only that
    // file, with exactly the bytes of pageHtml.
    for (const auto &[number, name] : {std::pair{1, "index.html"}, {2, "2.html"}, {12, "12.html"}}) {
        TestSite site;
        TestPage page(site, number);
        ASSERT_EQ(SaveHTML(page.doc), QString());
        EXPECT_EQ(textfile::listFiles(site.paths().wf()), QStringList{name});
        EXPECT_EQ(site.readBytes(QString("WF/") + name), pageHtml(page.doc));
    }
}

TEST(SaveHtml, GuestbookFormLineAndScriptsOnlyWithAVisibleGuestbook)
{
    TestSite site(true);
    TestPage page(site, 2);
    site.writeBytes("WF/counter.php", "mine");  // a support file already in place stays
    site.writeBytes("WF/scr447gb.php", "old script");

    ASSERT_EQ(SaveHTML(page.doc), QString());
    EXPECT_EQ(site.readBytes("WF/scr447gb.php"), "old script");  // no guestbook: scripts left alone
    // Without a guestbook the file keeps its 11 lines.
    EXPECT_EQ(htmlLines(site, "WF/2.html").size(), 11);

    page.doc.Gbook.Visible = true;
    page.doc.Gbook.setGbCa(7, "me@example.org");
    // With a visible guestbook, the form line sits between the Decode line and the menu marker,
    // and both scripts are rewritten from the guestbook for "2.html", each ending in CR LF.
    ASSERT_EQ(SaveHTML(page.doc), QString());
    const QString html = textfile::fromCp1251(site.readBytes("WF/2.html"));
    EXPECT_TRUE(html.endsWith("Decode();//--></SCRIPT>\r\n" + page.doc.Gbook.GBform()
                              + "\r\n<!-- Korvanet_Velorin Menu -->\r\n"));
    EXPECT_EQ(textfile::fromCp1251(site.readBytes("WF/scr447gb.php")), page.doc.Gbook.GbIndex("2.html") + "\r\n");
    EXPECT_EQ(textfile::fromCp1251(site.readBytes("WF/scr667config.php")), page.doc.Gbook.GbConfig() + "\r\n");
    EXPECT_EQ(site.readBytes("WF/counter.php"), "mine");
    // Every file in SCR must also be present in WF.
    for (const QString &name : textfile::listFiles(site.paths().scr()))
        EXPECT_TRUE(textfile::exists(site.paths().wfFile(name))) << name.toStdString();
}

TEST(SaveHtml, FailuresNameTheFileAndKeepWhatWasThere)
{
    TestSite site;  // no SCR folder
    TestPage page(site, 1);
    page.doc.Gbook.Visible = true;
    // With no SCR folder the returned message names that folder in native separators, and
    // index.html is still in WF afterwards.
    const QString missing = SaveHTML(page.doc);
    EXPECT_TRUE(missing.contains(QDir::toNativeSeparators(site.paths().scr()))) << missing.toStdString();
    EXPECT_TRUE(textfile::exists(site.path("WF/index.html")));

    // A folder where the page's file should be: it cannot be replaced.
    TestSite blocked;
    TestPage other(blocked, 1);
    QDir().mkpath(blocked.path("WF/index.html"));
    // A folder standing where index.html goes makes SaveHTML return a message naming that path,
    // and the folder stays as it was.
    const QString error = SaveHTML(other.doc);
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(blocked.path("WF/index.html")))) << error.toStdString();
    EXPECT_TRUE(textfile::isFolder(blocked.path("WF/index.html")));
}

}  // namespace
