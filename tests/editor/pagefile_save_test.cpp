// Writing page files: the byte-for-byte round trip of every record kind, the
// text blocks, the refusals and the draft question.

#include "editor/editortexts.h"
#include "app/textfile.h"
#include "site/pagelist.h"
#include "pagefiletestkit.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QStringList fileLines(const TestSite &site, const QString &relative)
{
    // Decodes the saved bytes as UTF-16 and splits them into lines, so tests can check the file's
    // layout.
    return textfile::splitLines(textfile::decodeUtf16(site.readBytes(relative)));
}

// A new first page holding one element of every kind, each with a picture
// where it takes one, and the guestbook.
void fillPage(const TestSite &site, PageDocument &doc)
{
    // The two pictures differ in shape, 120 by 60 and 40 by 80, and are chosen by the picture
    // elements below.
    writePicture(site, "PIC/wide.png", 120, 60);
    writePicture(site, "PIC/small.png", 40, 80);
    doc.PageColor = 0x00FFFF;
    doc.PageColorName = "Yellow";
    doc.PageTitle = "Первая страница";
    doc.PageKeyW = {"ключ", "", "b", "", "", "f"};
    doc.menu.Frame1.Left = 480.5f;
    doc.Gbook.Visible = true;
    // The guestbook's half twip, like the menu's 480.5, must survive the round trip unchanged.
    doc.Gbook.placeAt(1800.5f, 6000);
    doc.Gbook.setGbCa(7, "me@example.org");

    // create returns the new element under its base type; each cast matches the kind asked for.
    auto *p = static_cast<Picture *>(doc.create(ElementKind::JPics, 3));
    p->B_Size = 120;
    ASSERT_TRUE(p->choosePicture(site.path("PIC/wide.png")));
    p->Left = 3000.25f;

    auto *b = static_cast<Banner *>(doc.create(ElementKind::Banners, 1));
    b->B_Text = "Реклама & <скидки>";
    ASSERT_TRUE(b->choosePicture(site.path("PIC/small.png")));

    auto *f = static_cast<PictureText *>(doc.create(ElementKind::Fotos, 2));
    ASSERT_TRUE(f->choosePicture(site.path("PIC/wide.png")));
    f->setBodyText("Первая строка\r\nвторая");

    auto *t = static_cast<TextWindow *>(doc.create(ElementKind::TxtBoxes, 7));
    t->T_Lbl_txt.clear();
    t->NOlebl = true;
    t->T_Text = "Текст\r\n\r\nс пустой строкой\r\n";
    t->T_TxtH_BackColor = "window";
    t->Top = 1234.5f;

    auto *l = static_cast<TextLine *>(doc.create(ElementKind::Lenta, 2));
    l->setLineText("Бегущая строка");
    l->L_Run = true;
    for (auto &[index, e] : doc.TxtBoxes.instances())
        e->T_Resize();
}

// Saves a filled page, reopens it and saves again; the second file must equal the first byte for
// byte, so every field written is read back to the same value.
TEST(PageFileSave, EveryRecordKindRoundTripsByteForByte)
{
    TestSite site;
    QByteArray first;
    {
        OpenedPage page(site, 1);
        fillPage(site, page.doc);
        // A page name is set because saving with none is refused.
        page.doc.menu.pageNameChanged("Главная");
        ScriptedQuestions questions;
        ASSERT_EQ(SavePage(page.doc, questions).outcome, PageSave::Outcome::Saved);
        EXPECT_TRUE(questions.asked.isEmpty());
        first = site.readBytes("TLS/UsFrm1");
    }
    const QStringList lines = fileLines(site, "TLS/UsFrm1");
    EXPECT_EQ(lines.count(Separator), 7);  // guestbook, five elements, menu
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"65535", "Yellow", Separator, "Gbook"}));
    // Each chosen picture is copied into WF under a name built from its kind and index, such as
    // Pic3.1 for picture 3, and the page file holds that copy's full path.
    EXPECT_TRUE(lines.contains(site.paths().wf() + "/Pic3.1"));
    EXPECT_TRUE(lines.contains(site.paths().wf() + "/Bnn1.1"));
    EXPECT_TRUE(lines.contains(site.paths().wf() + "/Fot2.1"));
    for (const char *copy : {"WF/Pic3.1", "WF/Bnn1.1", "WF/Fot2.1"})
        EXPECT_TRUE(textfile::exists(site.path(copy))) << copy;
    // The file ends with the menu record, 18 lines in all: separator and tag, Frame1 Left 480.5 as
    // set, three values fillPage leaves alone, the title, the six keywords including their empty
    // ones, then five empty lines.
    EXPECT_EQ(lines.mid(lines.size() - 18), QStringList({Separator, "Menu", "480.5", "420", "13499135", "LemonChiffon",
                                                         "Первая страница", "ключ", "", "b", "", "", "f"})
                                                + QStringList(5, QString()));

    OpenedPage again(site, 1);
    ASSERT_FALSE(again.opened.page.damaged) << again.opened.page.line;
    // The page name set before the first save comes back on reopening.
    EXPECT_EQ(again.doc.menu.pageNameBox, "Главная");
    ScriptedQuestions questions;
    ASSERT_EQ(SavePage(again.doc, questions).outcome, PageSave::Outcome::Saved);
    EXPECT_EQ(site.readBytes("TLS/UsFrm1"), first);
}

TEST(PageFileSave, TextBlockLines)
{
    struct Case
    {
        QString text;
        QStringList lines;  // between the heading's lines and the end line
        QString reread;
    };
    // Saving drops one trailing CR LF, splits on CR LF and ends the block with an empty line
    // before EndOfText. Reading drops that empty line, so A CR LF CR LF returns as A CR LF, and an
    // empty text gives two empty lines.
    const QList<Case> cases{
        {"A\r\nB", {"A", "B", ""}, "A\r\nB"},
        {"A\r\nB\r\n", {"A", "B", ""}, "A\r\nB"},  // the one trailing CR LF goes
        {"A\r\n\r\n", {"A", "", ""}, "A\r\n"},
        {"", {"", ""}, ""},
    };
    for (const Case &c : cases) {
        TestSite site;
        {
            OpenedPage page(site, 1);
            page.doc.menu.pageNameChanged("Главная");
            page.doc.create(ElementKind::TxtBoxes, 1);
            page.doc.TxtBoxes.at(1)->T_Text = c.text;
            ScriptedQuestions q;
            ASSERT_TRUE(SavePage(page.doc, q).written());
        }
        const QStringList lines = fileLines(site, "TLS/UsFrm1");
        const qsizetype end = lines.indexOf(EndOfText);
        ASSERT_GT(end, 0);
        // Compares only the lines directly above the EndOfText line, as many as the case lists.
        EXPECT_EQ(lines.mid(end - c.lines.size(), c.lines.size()), c.lines) << c.text;

        OpenedPage page(site, 1);
        EXPECT_EQ(page.doc.TxtBoxes.at(1)->T_Text, c.reread) << c.text;
    }
}

TEST(PageFileSave, HiddenElementsAreNotWritten)
{
    TestSite site;
    {
        OpenedPage page(site, 1);
        page.doc.menu.pageNameChanged("Главная");
        page.doc.create(ElementKind::Lenta, 1);
        page.doc.create(ElementKind::Lenta, 2)->Visible = false;
        ScriptedQuestions q;
        ASSERT_TRUE(SavePage(page.doc, q).written());
    }
    OpenedPage page(site, 1);
    // The hidden Lenta 2 leaves no record, so only Lenta 1 is read back.
    EXPECT_EQ(page.doc.controlOrder(), (QList<ElementRef>{{ElementKind::Lenta, 1}}));
}

TEST(PageFileSave, RefusalsWriteNothing)
{
    TestSite site;
    site.writeMenu({{1, "Главная"}, {2, "Товары"}});
    const QByteArray menu = site.readBytes("TLS/Mnu");

    OpenedPage page(site, 2);
    ASSERT_EQ(page.doc.menu.pageNameBox, "Товары");
    ScriptedQuestions q;

    // Page 1's name already belongs to another page and is refused with an error icon; page 2's
    // own name is accepted at the end.
    page.doc.menu.pageNameBox = "Главная";  // the name of page 1
    PageSave save = SavePage(page.doc, q);
    EXPECT_EQ(save.outcome, PageSave::Outcome::Refused);
    EXPECT_EQ(save.message, QString::fromUtf16(editortexts::DuplicatePageName));
    EXPECT_TRUE(save.errorIcon);

    page.doc.menu.pageNameBox.clear();
    save = SavePage(page.doc, q);
    EXPECT_EQ(save.outcome, PageSave::Outcome::Refused);
    EXPECT_EQ(save.message, QString::fromUtf16(editortexts::NoPageName));

    page.doc.menu.pageNameBox = "Товары";
    page.doc.menu.ButtonsMode = true;  // a picture button was asked for but none chosen
    save = SavePage(page.doc, q);
    EXPECT_EQ(save.outcome, PageSave::Outcome::Refused);
    EXPECT_EQ(save.message, QString::fromUtf16(editortexts::NoMenuButton));

    // None of the three refusals wrote the page file or changed the menu file's bytes.
    EXPECT_FALSE(textfile::exists(site.path("TLS/UsFrm2")));
    EXPECT_EQ(site.readBytes("TLS/Mnu"), menu);

    page.doc.menu.ButtonsMode = false;  // its own old name is allowed
    EXPECT_EQ(SavePage(page.doc, q).outcome, PageSave::Outcome::Saved);
    EXPECT_TRUE(textfile::exists(site.path("TLS/UsFrm2")));
}

TEST(PageFileSave, DraftQuestionPerPictureKind)
{
    struct Case
    {
        ElementKind kind;
        const char16_t *missing;
    };
    // Each picture-taking kind with no picture chosen asks one question: its own missing-picture
    // text, two CR LF pairs, then the same draft question.
    for (const Case &c :
         {Case{ElementKind::JPics, editortexts::NoPicture}, Case{ElementKind::Banners, editortexts::NoBannerPicture},
          Case{ElementKind::Fotos, editortexts::NoPictureTextPicture}}) {
        TestSite site;
        OpenedPage page(site, 1);
        page.doc.menu.pageNameChanged("Главная");
        page.doc.create(c.kind, 1);
        ScriptedQuestions q;
        EXPECT_EQ(SavePage(page.doc, q).outcome, PageSave::Outcome::Draft);
        EXPECT_EQ(q.asked, QStringList{QString::fromUtf16(c.missing)
                                       + "\r\n\r\n Сохранить страницу как черновик не передавая в интернет ?"});
    }
}

TEST(PageFileSave, DraftYesWritesPageAndMenu)
{
    TestSite site;
    OpenedPage page(site, 1);
    page.doc.menu.pageNameChanged("Главная");
    page.doc.create(ElementKind::JPics, 1);
    ScriptedQuestions q;
    // With the scripted answer left at its default, the draft is written: the record is saved with
    // an empty picture line, and the menu file is written too.
    EXPECT_EQ(SavePage(page.doc, q).outcome, PageSave::Outcome::Draft);
    const QStringList lines = fileLines(site, "TLS/UsFrm1");
    const qsizetype tag = lines.indexOf("JPics");
    ASSERT_GT(tag, 0);
    EXPECT_EQ(lines[tag + 1], "1");
    // tag + 1 is the index line; tag + 4 is the fourth field line, the picture path, which is
    // empty for a draft.
    EXPECT_EQ(lines[tag + 4], "");  // the picture line
    EXPECT_TRUE(textfile::exists(site.path("TLS/Mnu")));

    OpenedPage reopened(site, 1);
    EXPECT_FALSE(reopened.opened.page.damaged);
    EXPECT_TRUE(reopened.doc.JPics.at(1)->B_PictPath.isEmpty());
}

TEST(PageFileSave, DraftNoKeepsOldPageAndWritesNoMenu)
{
    TestSite site;
    site.writeMenu({{1, "Главная"}});
    site.writeUtf16("TLS/UsFrm1", pageLines({menuRecord()}));
    const QByteArray oldPage = site.readBytes("TLS/UsFrm1");
    const QByteArray oldMenu = site.readBytes("TLS/Mnu");

    OpenedPage page(site, 1);
    page.doc.create(ElementKind::Lenta, 1);
    page.doc.create(ElementKind::Banners, 1);
    page.doc.create(ElementKind::JPics, 1);
    ScriptedQuestions q;
    // Answering No abandons the whole save after one question, leaving both files byte for byte as
    // they were.
    q.draftAnswer = false;
    EXPECT_EQ(SavePage(page.doc, q).outcome, PageSave::Outcome::Abandoned);
    EXPECT_EQ(q.asked.size(), 1);  // the save ends at the first No
    EXPECT_EQ(site.readBytes("TLS/UsFrm1"), oldPage);
    EXPECT_EQ(site.readBytes("TLS/Mnu"), oldMenu);
}

}  // namespace

namespace {

// A file that cannot be written ends the save with a message naming it; the
// old page file and the menu file stay as they were.
TEST(PageFileSave, UnwritableFileNamedAndOldFilesKept)
{
    // Blocks either the page file itself or the copy of picture 1 in WF, each by a folder standing
    // where the file has to go.
    for (const QString &blocked : {QStringLiteral("TLS/UsFrm1"), QStringLiteral("WF/Pic1.1")}) {
        TestSite site;
        writePicture(site, "PIC/wide.png", 120, 60);
        site.writeMenu({{1, "Главная"}});
        const QByteArray oldMenu = site.readBytes("TLS/Mnu");
        QDir().mkpath(site.path(blocked));  // a folder where the file has to go
        OpenedPage page(site, 1);
        static_cast<Picture *>(page.doc.create(ElementKind::JPics, 1))->choosePicture(site.path("PIC/wide.png"));
        ScriptedQuestions q;
        const PageSave save = SavePage(page.doc, q);
        EXPECT_EQ(save.outcome, PageSave::Outcome::Failed) << blocked;
        // The message must name the blocked path in the platform's native separators.
        EXPECT_TRUE(save.message.contains(QDir::toNativeSeparators(site.path(blocked)))) << save.message;
        EXPECT_EQ(site.readBytes("TLS/Mnu"), oldMenu) << blocked;
        // The page file is either the blocking folder or absent, so a failed picture copy stops
        // the save before the page file is written.
        EXPECT_TRUE(QFileInfo(site.path("TLS/UsFrm1")).isDir() || !textfile::exists(site.path("TLS/UsFrm1")))
            << blocked;
    }
}

}  // namespace
