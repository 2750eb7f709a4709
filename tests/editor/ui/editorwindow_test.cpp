// The editor window: its load, the start-up prompt for the page name, the
// toolbar while the page has no name, the save command with its refusals and
// the draft question, saving on the way back, closing, and the add dialog.
#include "editorfixture.h"

#include "app/platformcolor.h"
#include "app/ui/hintswindow.h"
#include "editor/editortexts.h"
#include "editor/ui/adddialog.h"
#include "editor/ui/canvas.h"
#include "editor/ui/editorwindowtexts.h"
#include "elements/elementbase.h"
#include "html/htmltexts.h"
#include "menu/ui/menuframeview.h"
#include "panels/paneltexts.h"
#include "panels/ui/metapanelwidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace {

using Button = EditorWindow::Button;

// Reads the background-role colour from the name box's palette, which the start-up prompt switches
// on every blink.
QColor boxColour(ToolWindow &tools)
{
    return tools.pageNameBox()->palette().color(tools.pageNameBox()->backgroundRole());
}

TEST_F(EditorFixture, LoadShowsTheFrameToolbarAndMenuSelection)
{
    EditorWindow &e = openNewPage();
    // The window opens at 800 by 600 pixels, with the menu frame selected and the half-second
    // timer running.
    EXPECT_EQ(e.size(), QSize(800, 600));
    EXPECT_EQ(e.windowTitle(), QString::fromUtf16(editorwindowtexts::WindowTitle));
    EXPECT_TRUE(state.HintsHidden);
    EXPECT_EQ(state.WebPath, site.paths().wf() + '/');
    EXPECT_EQ(state.PageColorName, QStringLiteral("White"));
    EXPECT_EQ(e.canvas()->selection().kind, CanvasSelection::Kind::MenuFrame);
    EXPECT_EQ(state.CurElem, &e.page().menu);
    EXPECT_TRUE(e.timer()->isActive());
    EXPECT_EQ(e.timer()->interval(), 500);

    // One row per toolbar button: caption, bitmap face and left edge in pixels.
    const struct
    {
        Button button;
        const char16_t *caption;
        const char *face;
        int leftPx;
    } toolbar[] = {
        {Button::Back, editorwindowtexts::Back, "violet.bmp", 148},
        {Button::Hints, editorwindowtexts::Hints, "SILVER.bmp", 240},
        {Button::Add, editorwindowtexts::Add, "GRN.bmp", 332},
        {Button::Remove, editorwindowtexts::Remove, "RD.bmp", 424},
        {Button::Tools, editorwindowtexts::Tools, "BLUE.bmp", 516},
        {Button::Save, editorwindowtexts::Save, "yellow.bmp", 608},
    };
    for (const auto &t : toolbar) {
        EXPECT_EQ(e.buttonLabel(t.button)->text(), QString::fromUtf16(t.caption));
        EXPECT_EQ(e.button(t.button)->face(), QString::fromLatin1(t.face));
        // Every button is 93 by 23 pixels on the top row, and the left edges step by 92 pixels.
        EXPECT_EQ(e.button(t.button)->geometry(), QRect(t.leftPx, 0, 93, 23));
    }
    EXPECT_EQ(e.button(Button::Save)->toolTip(), QString::fromUtf16(editorwindowtexts::SaveTip));
    // The canvas reaches the window's frame line on the right: no strip of the page is hidden.
    EXPECT_EQ(e.canvas()->geometry().right(), e.width() - 2);
}

TEST_F(EditorFixture, NewPageBlinksTheNameBoxAndKeepsTheToolbarInertUntilNamed)
{
    openNewPage();
    // ticks advances the window's timer by the given number of intervals.
    ticks(1);  // blink phase on
    EXPECT_TRUE(tools.isVisible());
    EXPECT_TRUE(state.ToolsShown);
    EXPECT_TRUE(tools.pageNameBox()->isVisible());
    EXPECT_EQ(tools.titleLabel()->text(), QString::fromUtf16(paneltexts::EnterPageName));
    EXPECT_EQ(boxColour(tools), platformcolor::toQColor(0x00C0FFFF));
    // The next tick swaps the name box to the other colour and brings the hints window up.
    ticks(1);  // blink phase off: the other colour, the hints come up
    EXPECT_EQ(boxColour(tools), platformcolor::toQColor(0x00FFC0FF));
    EXPECT_FALSE(state.HintsHidden);
    EXPECT_TRUE(hints.window()->isVisible());

    // Without a name the toolbar does nothing.
    describe(QStringLiteral("Title"), QStringLiteral("garden"));
    // Without a name the Add button opens no dialog.
    editor->addReleased();
    EXPECT_EQ(editor->addDialog(), nullptr);
    // The Tools press does not toggle here: the tools stay shown.
    editor->toolsPressed();
    EXPECT_TRUE(state.ToolsShown);
    editor->saveReleased();
    editor->removeReleased();
    // Save and Remove ask nothing and write no page file.
    EXPECT_TRUE(asker.asked.isEmpty());
    EXPECT_FALSE(exists("TLS/UsFrm1"));
    // A click on the page is redirected to the menu frame.
    editor->canvas()->selectPage({3000, 3000});
    // Selecting the page is turned into a selection of the menu frame while no name is entered.
    EXPECT_EQ(editor->canvas()->selection().kind, CanvasSelection::Kind::MenuFrame);

    ticks(3);
    typeName("Home");
    EXPECT_TRUE(state.NameEntered);
    // One more tick after the name is typed ends the prompt: StartDone is set and the timer stops.
    ticks(1);
    EXPECT_TRUE(state.StartDone);
    EXPECT_FALSE(editor->timer()->isActive()) << "the prompt is over";
    // A name tag of 1 for the new page.
    EXPECT_EQ(tools.pageNameTag(), QStringLiteral("1"));
    EXPECT_EQ(tools.titleLabel()->text(), QString::fromUtf16(paneltexts::TitleMenu));
    EXPECT_EQ(hints.window()->hintShown(), HintsWindow::StartHint);
    EXPECT_EQ(boxColour(tools), platformcolor::toQColor(platformcolor::ButtonHighlight));
    // A new page counts as changed, so leaving it later asks about saving.
    EXPECT_FALSE(editor->SaveOK) << "a new page starts with unsaved changes";

    editor->addReleased();
    ASSERT_NE(editor->addDialog(), nullptr);
    // Once named, Tools toggles: the tools hide and the button shows the BLUE face, which reads
    // BLUE_D while on.
    editor->toolsPressed();
    EXPECT_FALSE(state.ToolsShown);
    EXPECT_FALSE(tools.isVisible());
    EXPECT_EQ(editor->button(Button::Tools)->face(), QStringLiteral("BLUE.bmp"));
}

TEST_F(EditorFixture, EmptyingTheNameStartsThePromptAgain)
{
    namedNewPage();
    ASSERT_FALSE(editor->timer()->isActive());
    tools.pageNameBox()->selectAll();
    QTest::keyClick(tools.pageNameBox(), Qt::Key_Delete);
    EXPECT_FALSE(state.NameEntered);
    EXPECT_TRUE(tools.pageNameTag().isEmpty());
    // Emptying the name clears NameEntered and the tag and starts the timer, so the prompt runs
    // again.
    EXPECT_TRUE(editor->timer()->isActive());
}

TEST_F(EditorFixture, ExistingPageGetsItsToolsAndStartsSaved)
{
    namedNewPage();
    // Saving creates the page file so openPage can load it back.
    editor->saveReleased();
    ASSERT_TRUE(exists("TLS/UsFrm1"));
    state.ToolsShown = false;
    tools.hide();

    openPage(1);
    EXPECT_EQ(tools.pageNameBox()->text(), QStringLiteral("Home"));
    EXPECT_TRUE(state.NameEntered);
    EXPECT_EQ(editor->page().PageTitle, QStringLiteral("Title"));
    // Three half-second ticks are not enough; the fourth, at 2000 ms, shows the tools.
    ticks(3);
    EXPECT_FALSE(tools.isVisible()) << "about two seconds pass first";
    ticks(1);
    EXPECT_TRUE(tools.isVisible());
    EXPECT_TRUE(state.StartDone);
    // A loaded page starts with no unsaved changes.
    EXPECT_TRUE(editor->SaveOK);
    EXPECT_FALSE(editor->timer()->isActive());
}

TEST_F(EditorFixture, SaveRefusesWithoutTitleBeforeKeywordAndShowsTheDescriptionPanel)
{
    namedNewPage();
    // Title and keyword are both emptied.
    describe(QString(), QString());
    editor->saveReleased();
    ASSERT_EQ(asker.asked.size(), 1);
    // One message joins the missing-title text with the fill-in request and comes with a beep.
    EXPECT_EQ(asker.asked[0].text,
              QString::fromUtf16(htmltexts::NoTitle) + QString::fromUtf16(htmltexts::FillDescription));
    EXPECT_TRUE(asker.asked[0].beep);
    // The refusal selects the page and opens the description panel, making the tools and hints
    // visible.
    EXPECT_EQ(editor->canvas()->selection().kind, CanvasSelection::Kind::Page);
    EXPECT_TRUE(tools.metaPanelWidget()->isVisible());
    EXPECT_EQ(tools.titleLabel()->text(), QString::fromUtf16(paneltexts::MetaTitle));
    EXPECT_TRUE(tools.isVisible());
    EXPECT_FALSE(state.HintsHidden);

    tools.metaPanel().titleBoxChanged(QStringLiteral("Title"));
    editor->saveReleased();
    ASSERT_EQ(asker.asked.size(), 2);
    // With the title filled the keyword is checked next: the title is checked first and only one
    // refusal comes per save.
    EXPECT_EQ(asker.asked[1].text,
              QString::fromUtf16(htmltexts::NoKeyword) + QString::fromUtf16(htmltexts::FillDescription));
    EXPECT_FALSE(exists("TLS/UsFrm1"));
    EXPECT_FALSE(exists("TLS/Mnu"));
}

TEST_F(EditorFixture, ADeclinedDraftWritesNothingAndAnAcceptedOneNoHtml)
{
    namedNewPage();
    // A picture added without an image leads to the draft question on save.
    editor->addChosen(AddElementDialog::Choice::Picture);
    QSignalSpy published(editor.get(), &EditorWindow::published);

    asker.answers = {QMessageBox::No};
    editor->saveReleased();
    ASSERT_EQ(asker.asked.size(), 1);
    // The question starts with the missing-picture text and ends with the draft question.
    EXPECT_TRUE(asker.asked[0].text.startsWith(QString::fromUtf16(editortexts::NoPicture)));
    EXPECT_TRUE(asker.asked[0].text.endsWith(QString::fromUtf16(editortexts::DraftQuestion)));
    EXPECT_FALSE(exists("TLS/UsFrm1"));
    EXPECT_FALSE(editor->SaveOK);

    asker.answers = {QMessageBox::Yes};
    editor->saveReleased();
    // Accepting the draft writes the page files but no index.html and emits no published signal.
    EXPECT_TRUE(exists("TLS/UsFrm1"));
    EXPECT_TRUE(exists("TLS/Mnu"));
    EXPECT_FALSE(exists("WF/index.html"));
    EXPECT_TRUE(editor->SaveOK);
    EXPECT_TRUE(editor->isVisible()) << "a draft leaves the editor as it is";
    EXPECT_EQ(published.count(), 0);
}

TEST_F(EditorFixture, APublishedSaveHidesEditorAndToolsAndAsksForThePreview)
{
    namedNewPage();
    editor->addChosen(AddElementDialog::Choice::TextWindow);
    QSignalSpy published(editor.get(), &EditorWindow::published);
    editor->saveReleased();
    // A text window alone raises no question, so the page is published straight away.
    EXPECT_TRUE(asker.asked.isEmpty()) << asker.texts().join('\n').toStdString();
    ASSERT_EQ(published.count(), 1);
    // published carries the full path of the written index.html.
    EXPECT_EQ(published[0][0].toString(), site.path("WF/index.html"));
    EXPECT_TRUE(exists("WF/index.html"));
    EXPECT_TRUE(editor->SaveOK);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(tools.isVisible());
}

TEST_F(EditorFixture, BackAsksToSaveAndSavesWithoutPreview)
{
    namedNewPage();
    QSignalSpy published(editor.get(), &EditorWindow::published);
    QSignalSpy left(editor.get(), &EditorWindow::leaveToChooser);

    // Cancel to the save question keeps the editor: nothing is emitted.
    asker.answers = {QMessageBox::Cancel};
    editor->backReleased();
    ASSERT_FALSE(asker.asked.isEmpty());
    EXPECT_EQ(asker.asked.last().text, QString::fromUtf16(editorwindowtexts::SaveChangesQuestion));
    EXPECT_EQ(left.count(), 0);

    asker.answers = {QMessageBox::Yes};
    editor->backReleased();
    EXPECT_TRUE(exists("TLS/UsFrm1"));
    // Yes saves the page, index.html included, without emitting published, then asks to leave to
    // the chooser.
    EXPECT_TRUE(exists("WF/index.html"));
    EXPECT_EQ(published.count(), 0);
    EXPECT_EQ(left.count(), 1);
}

TEST_F(EditorFixture, BackKeepsTheEditorWhenTheSaveIsRefused)
{
    namedNewPage();
    describe(QString(), QString());
    QSignalSpy left(editor.get(), &EditorWindow::leaveToChooser);
    // Yes answers the save question and Ok the title refusal, so two questions are asked and the
    // editor stays.
    asker.answers = {QMessageBox::Yes, QMessageBox::Ok};
    editor->backReleased();
    EXPECT_EQ(asker.asked.size(), 2);
    EXPECT_EQ(left.count(), 0);
    EXPECT_FALSE(exists("TLS/UsFrm1"));

    asker.answers = {QMessageBox::No};
    editor->backReleased();
    // No leaves without saving, so the page file is still absent.
    EXPECT_EQ(left.count(), 1) << "No discards the changes";
    EXPECT_FALSE(exists("TLS/UsFrm1"));
}

TEST_F(EditorFixture, CloseAsksAndNoLeavesTheToolsHidden)
{
    namedNewPage();
    QSignalSpy ended(editor.get(), &EditorWindow::endProgram);
    // No answer is queued, so the end question is not accepted and endProgram is not emitted.
    editor->closeReleased();
    ASSERT_FALSE(asker.asked.isEmpty());
    EXPECT_EQ(asker.asked.last().text, QString::fromUtf16(editorwindowtexts::EndQuestion));
    EXPECT_EQ(ended.count(), 0);
    EXPECT_FALSE(state.ToolsShown);
    EXPECT_FALSE(tools.isVisible());
    EXPECT_EQ(editor->button(Button::Tools)->face(), QStringLiteral("BLUE.bmp"));
    // After the declined close the tools stay hidden with their switch off, and the timer runs.
    EXPECT_TRUE(editor->timer()->isActive());

    asker.answers = {QMessageBox::Yes};
    editor->closeReleased();
    // Yes to the end question emits endProgram once.
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(EditorFixture, MinimisingHidesToolsAndHintsAndRestoringShowsThem)
{
    namedNewPage();
    ASSERT_TRUE(tools.isVisible());
    ASSERT_TRUE(hints.window()->isVisible());
    editor->minimiseReleased();
    EXPECT_FALSE(tools.isVisible());
    EXPECT_FALSE(hints.window()->isVisible());
    // Minimising hides the windows but keeps both switches, so restoring can show them again.
    EXPECT_TRUE(state.ToolsShown) << "the switches keep their state";
    EXPECT_FALSE(state.HintsHidden);
    editor->showNormal();
    EXPECT_TRUE(tools.isVisible());
    EXPECT_TRUE(hints.window()->isVisible());
}

TEST_F(EditorFixture, TheToolWindowsHideButtonTurnsTheToolsSwitchOff)
{
    namedNewPage();
    // While the tools are shown the Tools button wears the BLUE_D face.
    ASSERT_EQ(editor->button(Button::Tools)->face(), QStringLiteral("BLUE_D.bmp"));
    // A press followed by a release is a full click on the tool window's hide button.
    tools.hideButton()->press();
    tools.hideButton()->release();
    EXPECT_FALSE(tools.isVisible());
    EXPECT_FALSE(state.ToolsShown);
    EXPECT_EQ(editor->button(Button::Tools)->face(), QStringLiteral("BLUE.bmp"));
    // With the switch off, one Tools press shows the tools again.
    editor->toolsPressed();
    EXPECT_TRUE(tools.isVisible());
}

TEST_F(EditorFixture, ClosingToolsOrHintsByTheWindowManagerTurnsTheirSwitchOff)
{
    namedNewPage();
    ASSERT_TRUE(tools.isVisible());
    ASSERT_TRUE(hints.window()->isVisible());

    // The close turns the switch off, so the next Tools press shows rather than hides.
    tools.close();  // what the window manager's close does
    EXPECT_FALSE(state.ToolsShown);
    EXPECT_EQ(editor->button(Button::Tools)->face(), QStringLiteral("BLUE.bmp"));
    editor->toolsPressed();
    EXPECT_TRUE(tools.isVisible()) << "the first click shows the tools again";

    hints.window()->close();
    // Closing the hints window sets HintsHidden and restores the SILVER face.
    EXPECT_TRUE(state.HintsHidden);
    EXPECT_EQ(editor->button(Button::Hints)->face(), QStringLiteral("SILVER.bmp"));
    editor->hintsPressed();
    EXPECT_TRUE(hints.window()->isVisible()) << "the first click shows the hints again";
}

TEST_F(EditorFixture, AddDialogChoicesCreateAndSelectElements)
{
    namedNewPage();
    editor->addReleased();
    AddElementDialog *dialog = editor->addDialog();
    ASSERT_NE(dialog, nullptr);
    // The dialog opens 333 pixels right of and 24 below the editor window's position.
    EXPECT_EQ(dialog->pos(), editor->pos() + QPoint(333, 24));

    // The text line reacts to its picture only, not to its frame.
    QTest::mouseClick(dialog->frame(AddElementDialog::Choice::TextLine), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(editor->page().Lenta.instances().size() == 1);
    QTest::mouseClick(dialog->picture(AddElementDialog::Choice::TextLine), Qt::LeftButton);
    ASSERT_TRUE(editor->page().Lenta.contains(1));
    EXPECT_EQ(editor->canvas()->selection(),
              (CanvasSelection{CanvasSelection::Kind::Element, {ElementKind::Lenta, 1}}));
    EXPECT_EQ(tools.titleLabel()->text(), QString::fromUtf16(paneltexts::TitleTextLine));
    // One added element moves the cascade by 200.
    EXPECT_EQ(cascade, 200);
    // The dialog is removed by a deferred delete, so posted deletions are run before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(editor->addDialog(), nullptr) << "a choice closes the dialog";

    editor->addChosen(AddElementDialog::Choice::Guestbook);
    EXPECT_TRUE(editor->page().Gbook.Visible);
    // The guestbook leaves the cascade at 200.
    EXPECT_EQ(cascade, 200) << "the guestbook does not move the cascade";
}

TEST_F(EditorFixture, ALongPageNameGrowsTheMenuFrameWithItsLines)
{
    openNewPage();
    // Five ticks pass the blinking prompt before the name is typed.
    ticks(5);
    typeName("Our products and services for the garden");
    const MenuFrameView *frame = editor->canvas()->menuFrameView();
    const QLabel *link = frame->link(1);
    ASSERT_NE(link, nullptr);
    // A link taller than two font lines shows that the long name wraps.
    EXPECT_GT(link->height(), 2 * link->fontMetrics().height()) << "the name breaks into lines";
    EXPECT_TRUE(frame->rect().contains(link->geometry()))
        << "the frame shows every line, as the page will: frame " << frame->width() << "x" << frame->height()
        << ", link at " << link->x() << "," << link->y() << " " << link->width() << "x" << link->height();
}

TEST_F(EditorFixture, NewElementsLandInFreeSpaceInView)
{
    namedNewPage();
    const QRectF view = editor->canvas()->visiblePageTwips();
    QList<QRectF> places;
    const MenuFrame &menu = editor->page().menu.Frame1;
    // The menu frame's rectangle is seeded first, so no new element may cover it either.
    places << QRectF(menu.Left, menu.Top, menu.Width, menu.Height);
    for (const auto choice : {AddElementDialog::Choice::TextWindow, AddElementDialog::Choice::TextWindow,
                              AddElementDialog::Choice::TextLine, AddElementDialog::Choice::Banner}) {
        editor->addChosen(choice);
        const ElementBase *e = editor->page().element(editor->canvas()->selection().element);
        ASSERT_NE(e, nullptr);
        const QRectF place(e->Left, e->Top, e->Width, e->Height);
        EXPECT_TRUE(view.contains(place));
        for (const QRectF &other : places)
            EXPECT_FALSE(place.intersects(other)) << "a new element covers another";
        places << place;
    }
}

TEST_F(EditorFixture, TheAddDialogClosesOnCancelAndEscapeWithoutAdding)
{
    namedNewPage();
    // The visible count is taken first, so the end can show that neither way of closing added
    // anything.
    const int before = int(editor->page().visibleElements().size());
    editor->addReleased();
    AddElementDialog *dialog = editor->addDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->cancelButton(), nullptr);
    EXPECT_EQ(dialog->cancelButton()->text(), QString::fromUtf16(editorwindowtexts::AddCancel));
    EXPECT_TRUE(dialog->rect().contains(dialog->cancelButton()->geometry()));
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    // The cancelled dialog is deleted late; posted deletions are run so addDialog reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(editor->addDialog(), nullptr);

    editor->addReleased();
    dialog = editor->addDialog();
    ASSERT_NE(dialog, nullptr);
    // The dialog is activated and awaited so the Escape key reaches it.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(editor->addDialog(), nullptr);
    EXPECT_EQ(int(editor->page().visibleElements().size()), before);
}

}  // namespace
