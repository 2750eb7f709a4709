// The page chooser: the page list, its buttons, opening pages, removing the
// first page, the damaged menu file and ending the program.
#include "skinfixture.h"

#include "app/appstate.h"
#include "app/apptexts.h"
#include "app/ui/editorhost.h"
#include "app/textfile.h"
#include "app/ui/picturebutton.h"
#include "site/sitetexts.h"
#include "site/ui/pagechooser.h"
#include "site/ui/templategallery.h"
#include "scriptedasker.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>

namespace {

// Stands in for the editor and records the saveOk flag of each openEditor call, so a test can
// check both whether the editor was opened and how.
struct RecordingEditor : EditorHost
{
    QList<bool> opened;  // saveOk of each opening
    void openEditor(bool saveOk) override { opened << saveOk; }
};

// Each test gets a fresh site with the button skins written, an AppState on its paths, and a
// ScriptedAsker that records each question and answers from its queue.
class ChooserTest : public ::testing::Test
{
protected:
    void SetUp() override { writeSkins(site); }

    // For each page, writes an editor file and a published html file alongside the menu record, as
    // a real page has.
    void makeSite(const QList<QPair<int, QString>> &pages)
    {
        site.writeMenu(pages);
        for (const auto &page : pages) {
            site.writeUtf16(QStringLiteral("TLS/UsFrm%1").arg(page.first), {"16777215", "White"});
            site.writeBytes("WF/" + SitePaths::htmlFileName(page.first), "<html></html>");
        }
    }

    // openChooser loads the listing and shows the window after construction. With no editor,
    // choosing a page or template only sets AppState.
    std::unique_ptr<PageChooser> open(EditorHost *editor = nullptr)
    {
        auto chooser = std::make_unique<PageChooser>(state, asker, editor);
        chooser->openChooser();
        return chooser;
    }

    // Clicks the centre of the row inside the viewport, as a user would, so the chooser's click
    // handling runs and not just a selection change.
    void clickRow(PageChooser &chooser, int row)
    {
        QListWidget *list = chooser.list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    TestSite site;
    AppState state{site.paths()};
    ScriptedAsker asker;
};

QStringList listed(const PageChooser &chooser)
{
    QStringList names;
    for (int i = 0; i < chooser.list()->count(); ++i)
        names << chooser.list()->item(i)->text();
    return names;
}

// Each of the two buttons has a picture and a label, and all four must show or hide together; a
// mix fails the test and counts as hidden.
bool buttonsShown(const PageChooser &c)
{
    const QWidget *parts[] = {c.changeButton(), c.changeLabel(), c.removeButton(), c.removeLabel()};
    int shown = 0;
    for (const QWidget *w : parts)
        shown += w->isVisible();
    EXPECT_TRUE(shown == 0 || shown == 4) << "button pictures and labels differ";
    return shown == 4;
}

}  // namespace

// The menu holds numbers 1, 5 and 2, so the largest is 5 and the next page is 6, and MenuLists has
// four entries for three pages. Clicking row 1 selects page 5, and only then do the buttons
// appear; no question is asked.
TEST_F(ChooserTest, ListsPagesInMenuOrderAndShowsButtonsOnlyAfterAClick)
{
    makeSite({{1, "Главная"}, {5, "Наши товары"}, {2, "О нас"}});
    auto chooser = open();
    EXPECT_EQ(state.MnuPath, site.path("TLS/Mnu"));
    EXPECT_EQ(listed(*chooser), QStringList({"Главная", "Наши товары", "О нас"}));
    EXPECT_EQ(chooser->listing().nextPageNumber(), 6);
    EXPECT_EQ(chooser->menuLists().entries(), 4);
    EXPECT_EQ(chooser->list()->height(), 52);  // 780 twips
    EXPECT_TRUE(chooser->list()->isVisible());
    EXPECT_TRUE(chooser->listCaption()->isVisible());
    EXPECT_FALSE(chooser->emptySiteNote()->isVisible());
    EXPECT_FALSE(buttonsShown(*chooser));

    clickRow(*chooser, 1);
    EXPECT_EQ(state.CurPage, 5);
    EXPECT_EQ(state.PagePath, site.path("TLS/UsFrm5"));
    EXPECT_TRUE(buttonsShown(*chooser));
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_TRUE(asker.asked.isEmpty());
}

// With no menu file, the list and its caption hide and a note fills the upper half. The note must
// fit its own height and end above the gallery.
TEST_F(ChooserTest, WithoutMenuFileTheGalleryShowsWithANoteAboutTheFirstPage)
{
    auto chooser = open();
    EXPECT_FALSE(chooser->list()->isVisible());
    EXPECT_FALSE(chooser->listCaption()->isVisible());
    EXPECT_FALSE(buttonsShown(*chooser));
    // The empty upper half says where the first page comes from, in full.
    const QLabel *note = chooser->emptySiteNote();
    ASSERT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QString::fromUtf16(sitetexts::EmptySiteNote));
    // heightForWidth at the note's current width being no more than its height means the wrapped
    // text is not cut off.
    EXPECT_LE(note->heightForWidth(note->width()), note->height());
    EXPECT_LT(note->geometry().bottom(), chooser->gallery()->geometry().top());
    EXPECT_TRUE(chooser->gallery()->isVisible());
    EXPECT_EQ(chooser->size(), QSize(800, 600));  // 12000 x 9000 twips
    EXPECT_EQ(chooser->windowTitle(), "Velorin");
}

// Even with TLS gone, tab 0 shows without a face picture, captions fall back to the in-development
// text and no question is asked. A preview still opens collection 0, slot 2 as page 1.
TEST_F(ChooserTest, WithoutTheTLSFolderTheGalleryStillOpens)
{
    ASSERT_TRUE(QDir(site.path("TLS")).removeRecursively());
    RecordingEditor editor;
    auto chooser = open(&editor);
    EXPECT_FALSE(chooser->list()->isVisible());
    EXPECT_TRUE(chooser->gallery()->tab(0)->isVisible());
    EXPECT_TRUE(chooser->gallery()->tab(0)->face().isEmpty());
    EXPECT_EQ(chooser->gallery()->caption(0)->text(), QString::fromUtf16(sitetexts::TemplateInDevelopment));
    EXPECT_TRUE(asker.asked.isEmpty());
    QTest::mousePress(chooser->gallery()->preview(2), Qt::LeftButton);
    EXPECT_EQ(state.CurPage, 1);
    EXPECT_EQ(state.PagePath, site.path("TLS/Tmp0_2"));
}

// A single click only selects the row; the double click opens the editor with saveOk true for the
// existing page and hides the chooser.
TEST_F(ChooserTest, DoubleClickOpensTheEditorOnThePage)
{
    makeSite({{1, "Главная"}, {2, "О нас"}});
    RecordingEditor editor;
    auto chooser = open(&editor);
    QListWidget *list = chooser->list();
    const QPoint row1 = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row1);
    EXPECT_TRUE(editor.opened.isEmpty());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row1);
    EXPECT_EQ(state.CurPage, 2);
    EXPECT_EQ(state.PagePath, site.path("TLS/UsFrm2"));
    EXPECT_EQ(editor.opened, QList<bool>{true});
    EXPECT_FALSE(chooser->isVisible());
}

// The button acts on release: while it is pressed it shows the pressed face and the editor is not
// yet open. Pressing the label behaves the same as pressing the picture.
TEST_F(ChooserTest, ChangeButtonOpensTheClickedPageThroughPictureOrLabel)
{
    makeSite({{1, "Главная"}, {3, "Услуги"}});
    RecordingEditor editor;
    for (const bool byLabel : {false, true}) {
        SCOPED_TRACE(byLabel ? "label" : "picture");
        editor.opened.clear();
        auto chooser = open(&editor);
        clickRow(*chooser, 1);
        QWidget *target =
            byLabel ? static_cast<QWidget *>(chooser->changeLabel()) : static_cast<QWidget *>(chooser->changeButton());
        QTest::mousePress(target, Qt::LeftButton);
        EXPECT_EQ(chooser->changeButton()->face(), "GREEN_D.bmp");
        EXPECT_TRUE(editor.opened.isEmpty());
        QTest::mouseRelease(target, Qt::LeftButton);
        EXPECT_EQ(chooser->changeButton()->face(), "GREEN.bmp");
        EXPECT_EQ(editor.opened, QList<bool>{true});
        EXPECT_EQ(state.CurPage, 3);
        EXPECT_EQ(state.PagePath, site.path("TLS/UsFrm3"));
    }
}

// Tmp1_0 makes collection 1 exist so its tab can be pressed. With pages 1 and 3 the template opens
// as page 4, and the editor gets saveOk false because nothing has been saved yet.
TEST_F(ChooserTest, ChoosingATemplateStartsTheNextPageUnsaved)
{
    makeSite({{1, "Главная"}, {3, "Услуги"}});
    site.writeUtf16("TLS/Tmp1_0", {"16777215"});
    RecordingEditor editor;
    auto chooser = open(&editor);
    QTest::mousePress(chooser->gallery()->tab(1), Qt::LeftButton);
    QTest::mousePress(chooser->gallery()->preview(4), Qt::LeftButton);
    EXPECT_EQ(state.CurPage, 4);
    EXPECT_EQ(state.PagePath, site.path("TLS/Tmp1_4"));
    EXPECT_EQ(editor.opened, QList<bool>{false});
    EXPECT_FALSE(chooser->isVisible());
}

// Without an editor the chooser stays open after the choice.
TEST_F(ChooserTest, WithoutAnEditorChoosingOnlySetsTheValues)
{
    auto chooser = open();
    QTest::mousePress(chooser->gallery()->preview(0), Qt::LeftButton);
    EXPECT_EQ(state.CurPage, 1);  // an empty site starts with page 1
    EXPECT_EQ(state.PagePath, site.path("TLS/Tmp0_0"));
    EXPECT_TRUE(chooser->isVisible());
}

// Removing page 1 clears the whole site. If it is the only page, one question is asked; otherwise
// the first-page question comes, then the whole-site question, and a No to the first stops before
// the second. Every question is a warning with Yes and No and a beep.
TEST_F(ChooserTest, RemovingThePageOneAsksOnceForTheOnlyPageAndTwiceOtherwise)
{
    using B = QMessageBox::StandardButton;
    struct Case
    {
        const char *name;
        QList<QPair<int, QString>> pages;
        std::deque<B> answers;
        QList<const char16_t *> questions;
        bool cleared;
    };
    const QList<const char16_t *> twice = {sitetexts::FirstPageQuestion, sitetexts::WholeSiteQuestion};
    const QList<const char16_t *> once = {sitetexts::RemovePageQuestion};
    const Case cases[] = {
        {"only page, yes", {{1, "Главная"}}, {B::Yes}, once, true},
        {"only page, no", {{1, "Главная"}}, {B::No}, once, false},
        {"yes, yes", {{1, "Главная"}, {2, "О нас"}}, {B::Yes, B::Yes}, twice, true},
        {"yes, no", {{1, "Главная"}, {2, "О нас"}}, {B::Yes, B::No}, twice, false},
        {"no", {{1, "Главная"}, {2, "О нас"}}, {B::No}, twice.mid(0, 1), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own site and state, since a cleared site would leave nothing for the
        // next case.
        TestSite fresh;
        writeSkins(fresh);
        AppState st(fresh.paths());
        fresh.writeMenu(c.pages);
        for (const auto &page : c.pages)
            fresh.writeUtf16(QStringLiteral("TLS/UsFrm%1").arg(page.first), {"16777215"});
        fresh.writeBytes("WF/index.html", "<html></html>");
        const QByteArray menuBefore = fresh.readBytes("TLS/Mnu");

        ScriptedAsker scripted;
        scripted.answers = c.answers;
        PageChooser chooser(st, scripted);
        chooser.openChooser();
        QListWidget *list = chooser.list();
        // Row 0 is page 1; selecting it makes the remove button appear before it is clicked.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QTest::mouseClick(chooser.removeButton(), Qt::LeftButton);

        ASSERT_EQ(scripted.asked.size(), c.questions.size());
        for (int i = 0; i < c.questions.size(); ++i) {
            EXPECT_EQ(scripted.asked[i].text, QString::fromUtf16(c.questions[i]));
            EXPECT_EQ(scripted.asked[i].buttons, QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(scripted.asked[i].icon, QMessageBox::Warning);
            EXPECT_TRUE(scripted.asked[i].beep);
        }
        // When cleared, the menu, page 1 and the WF contents are gone and the listing restarts at
        // page 1. Otherwise the menu is byte for byte as before and every page file and list row
        // remains.
        if (c.cleared) {
            EXPECT_FALSE(QFile::exists(fresh.path("TLS/Mnu")));
            EXPECT_FALSE(QFile::exists(fresh.path("TLS/UsFrm1")));
            EXPECT_TRUE(QDir(fresh.path("WF")).isEmpty());
            EXPECT_FALSE(chooser.list()->isVisible());
            EXPECT_EQ(chooser.listing().nextPageNumber(), 1);
        } else {
            EXPECT_EQ(fresh.readBytes("TLS/Mnu"), menuBefore);
            for (const auto &page : c.pages)
                EXPECT_TRUE(QFile::exists(fresh.path(QStringLiteral("TLS/UsFrm%1").arg(page.first))));
            EXPECT_TRUE(QFile::exists(fresh.path("WF/index.html")));
            EXPECT_EQ(chooser.list()->count(), c.pages.size());
        }
        EXPECT_TRUE(chooser.isVisible());
    }
}

// Appends a record whose number line is not a number. The two good pages still appear, and exactly
// one warning about the damaged menu is shown without closing the chooser.
TEST_F(ChooserTest, DamagedMenuFileListsWhatWasReadAndSaysSo)
{
    makeSite({{1, "Главная"}, {2, "О нас"}});
    QStringList lines = textfile::splitLines(*textfile::readUtf16(site.path("TLS/Mnu")));
    lines << "~$#%ЪЪ№ // №ЪЪ%#$~"
          << "LbLinks"
          << "не число"
          << "Сломано";
    site.writeUtf16("TLS/Mnu", lines);

    auto chooser = open();
    EXPECT_EQ(listed(*chooser), QStringList({"Главная", "О нас"}));
    ASSERT_EQ(asker.asked.size(), 1);
    EXPECT_EQ(asker.asked[0].text, QString::fromUtf16(sitetexts::DamagedMenuFile));
    EXPECT_EQ(asker.asked[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(chooser->isVisible());
}

// The close button asks first: No keeps the window and emits nothing, while Yes hides it and emits
// endProgram once.
TEST_F(ChooserTest, CloseButtonEndsTheProgramOnlyOnYes)
{
    auto chooser = open();
    QSignalSpy ended(chooser.get(), &PageChooser::endProgram);

    asker.answers = {QMessageBox::No};
    QTest::mouseClick(chooser->closeButton(), Qt::LeftButton);
    ASSERT_EQ(asker.asked.size(), 1);
    EXPECT_EQ(asker.asked[0].text, QString::fromUtf16(apptexts::EndProgramQuestion));
    EXPECT_EQ(asker.asked[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(ended.count(), 0);

    asker.answers = {QMessageBox::Yes};
    QTest::mouseClick(chooser->closeButton(), Qt::LeftButton);
    EXPECT_EQ(asker.asked.size(), 2);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(ended.count(), 1);
}
