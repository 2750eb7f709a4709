// The tool window as the editor drives it: which panels each selection shows and
// where, the panels writing into the selected element, and every panel change
// joining the editor's undo stack.

#include "app/twips.h"
#include "editor/ui/canvas.h"
#include "elements/elementtexts.h"
#include "elements/fonts.h"
#include "elements/ui/pictureview.h"
#include "menu/ui/menuframeview.h"
#include "panels/paneltexts.h"
#include "app/ui/updown.h"
#include "panels/ui/spinnerfield.h"
#include "panels/ui/fontpanelwidget.h"
#include "panels/ui/metapanelwidget.h"
#include "panels/ui/palettewidget.h"
#include "editorfixture.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QUndoStack>

namespace {

using P = ToolContext::Panel;

class ToolWindowFixture : public EditorFixture
{
protected:
    // Adds an element through the editor's add path and returns the selection that follows.
    ElementRef add(AddElementDialog::Choice choice)
    {
        editor->addChosen(choice);
        return editor->canvas()->selection().element;
    }
    void select(ElementRef ref) { editor->canvas()->selectElement(ref); }
    QUndoStack *undo() const { return editor->canvas()->undoStack(); }
    // The palette and font panels are cast down to their widget types to reach the cells and the
    // font list.
    PaletteWidget *palette() const { return static_cast<PaletteWidget *>(tools.palettePanel()); }
    FontPanelWidget *fontPanel() const { return static_cast<FontPanelWidget *>(tools.fontPanel()); }
    // Finds a named child of one tool panel. A missing name fails the test and returns null.
    template <class W = QWidget>
    W *control(P panel, const char *name) const
    {
        W *w = tools.panel(panel)->findChild<W *>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void clickCell(int number) { QTest::mouseClick(palette()->cellLabel(number), Qt::LeftButton); }
    // Clicks the centre of the row's rect on the list viewport, without scrolling first.
    void clickFont(int row)
    {
        QListWidget *list = fontPanel()->fontList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    // Reads the text window through the element's index in the page's list.
    TextWindow &textWindow(ElementRef ref) { return *editor->page().TxtBoxes.at(ref.index); }
};

TEST_F(ToolWindowFixture, EachSelectionShowsItsPanelFontPanelAndPaletteAtTheirPlaces)
{
    namedNewPage();
    const ElementRef picture = add(AddElementDialog::Choice::Picture);
    const ElementRef text = add(AddElementDialog::Choice::TextWindow);

    // SaveOK is set first so that the selection's effect on it can be seen.
    editor->SaveOK = true;
    select(picture);
    EXPECT_FALSE(editor->SaveOK) << "every selection counts as a change";
    EXPECT_TRUE(tools.panel(P::Picture)->isVisible());
    // Places are in twips: the picture panel sits at 80, 800.
    EXPECT_EQ(tools.panel(P::Picture)->pos(), twips::toPx(QPoint(80, 800)));
    EXPECT_FALSE(tools.fontPanel()->isVisible());
    EXPECT_FALSE(tools.palettePanel()->isVisible());
    EXPECT_FALSE(tools.fontHeading()->isVisible());
    EXPECT_EQ(tools.titleLabel()->text(), QString::fromUtf16(paneltexts::TitlePicture));

    select(text);
    EXPECT_FALSE(tools.panel(P::Picture)->isVisible());
    EXPECT_TRUE(tools.panel(P::TextWindow)->isVisible());
    EXPECT_EQ(tools.panel(P::TextWindow)->pos(), twips::toPx(QPoint(170, 800)));
    EXPECT_TRUE(tools.fontPanel()->isVisible());
    // With a text window, the font heading sits 300 twips above the font panel, at 2700 and 3000.
    EXPECT_EQ(tools.fontPanel()->y(), twips::toPx(3000));
    EXPECT_EQ(tools.fontHeading()->y(), twips::toPx(2700));
    EXPECT_TRUE(tools.palettePanel()->isVisible());

    editor->canvas()->selectMenuFrame();
    EXPECT_FALSE(tools.panel(P::TextWindow)->isVisible());
    EXPECT_TRUE(tools.panel(P::Link)->isVisible());
    // The menu frame moves both down by 300 twips, to 3000 and 3300.
    EXPECT_EQ(tools.fontPanel()->y(), twips::toPx(3300));
    EXPECT_EQ(tools.fontHeading()->y(), twips::toPx(3000));
    EXPECT_TRUE(tools.pageNameBox()->isVisible());
    EXPECT_TRUE(tools.useButtonsSwitch()->isVisible());
    EXPECT_TRUE(tools.menuColourSwitch()->isVisible());
    // The page-name box, the link panel and the switches do not cover each other.
    const QRect name = tools.pageNameBox()->geometry();
    const QRect link = tools.panel(P::Link)->geometry();
    EXPECT_FALSE(name.intersects(link));
    EXPECT_FALSE(link.intersects(tools.useButtonsSwitch()->geometry()));
    EXPECT_LE(tools.menuColourSwitch()->geometry().bottom(), tools.fontHeading()->y());
    QLabel *pageLink = editor->canvas()->menuFrameView()->link(editor->page().menu.CurPage);
    ASSERT_NE(pageLink, nullptr);
    EXPECT_EQ(pageLink->frameShape(), QFrame::Box) << "the link being edited shows a border";

    // Selecting the page removes the link's border again.
    editor->canvas()->selectPage({3000, 3000});
    EXPECT_FALSE(tools.panel(P::Link)->isVisible());
    EXPECT_FALSE(tools.useButtonsSwitch()->isVisible());
    EXPECT_TRUE(tools.metaPanelWidget()->isVisible());
    EXPECT_EQ(pageLink->frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(tools.fontPanel()->isVisible());
    EXPECT_TRUE(tools.palettePanel()->isVisible());
    EXPECT_FALSE(tools.metaPanelWidget()->geometry().intersects(tools.palettePanel()->geometry()));
}

TEST_F(ToolWindowFixture, DeletingTheSelectedElementTakesTheToolWindowToTheMenu)
{
    namedNewPage();
    const ElementRef text = add(AddElementDialog::Choice::TextWindow);
    ASSERT_TRUE(tools.panel(P::TextWindow)->isVisible());
    const QString colour = textWindow(text).T_Lbl_H_ForeColor;

    // The deletion asks for confirmation, and the scripted answer is Yes.
    asker.answers = {QMessageBox::Yes};
    editor->canvas()->deleteSelected();
    EXPECT_FALSE(tools.panel(P::TextWindow)->isVisible());
    EXPECT_TRUE(tools.panel(P::Link)->isVisible());
    // The menu is now being edited, so the palette click goes to the menu and not to the deleted
    // window.
    clickCell(23);
    EXPECT_EQ(textWindow(text).T_Lbl_H_ForeColor, colour) << "the deleted window is no longer edited";

    undo()->undo();  // the colour the menu took
    undo()->undo();  // the deletion
    // Undoing the deletion brings the text window panel back.
    EXPECT_TRUE(tools.panel(P::TextWindow)->isVisible());
}

TEST_F(ToolWindowFixture, ColourAndFontChangesWriteTheElementAndAreUndoneOneByOne)
{
    namedNewPage();
    const ElementRef text = add(AddElementDialog::Choice::TextWindow);
    TextWindow &e = textWindow(text);
    const quint32 oldColour = e.T_Lbl_ForeColor;
    const QString oldFont = e.T_Lbl_FontName;
    // Steps are counted beforehand so that the two panel changes can be checked.
    const int stepsBefore = undo()->count();

    // The panel starts on the heading and the font: OrangeRed is c23.
    clickCell(23);
    EXPECT_EQ(e.T_Lbl_H_ForeColor, "OrangeRed");
    // The same click also writes the colour as a platform value.
    EXPECT_EQ(e.T_Lbl_ForeColor, 0x0045FFu);
    EXPECT_EQ(palette()->nameLabel()->text(), "OrangeRed");

    clickFont(2);  // "Arial Black"
    EXPECT_EQ(e.T_Lbl_FontName, fonts::names().at(2));
    // One undo step for each change.
    EXPECT_EQ(undo()->count(), stepsBefore + 2);

    // Undo runs in reverse order: the font first, with the font list following.
    undo()->undo();
    EXPECT_EQ(e.T_Lbl_FontName, oldFont);
    EXPECT_EQ(fontPanel()->fontList()->currentRow(), e.T_Lbl_FnI) << "the panel shows the font put back";
    undo()->undo();
    EXPECT_EQ(e.T_Lbl_ForeColor, oldColour);
    // Redo puts the colour back.
    undo()->redo();
    EXPECT_EQ(e.T_Lbl_H_ForeColor, "OrangeRed");
}

TEST_F(ToolWindowFixture, ChoosingThePartLoadsItsFontWithoutChangingTheElement)
{
    namedNewPage();
    const ElementRef text = add(AddElementDialog::Choice::TextWindow);
    TextWindow &e = textWindow(text);
    // Fields are set directly, and select then loads the heading's font into the panel.
    e.T_Txt_FontSize = 14;
    e.T_Txt_FnI = 4;
    e.T_Lbl_FontSize = 20;
    select(text);
    const int steps = undo()->count();
    EXPECT_EQ(fontPanel()->fontList()->currentRow(), e.T_Lbl_FnI);

    // Switching to the body part loads T_Txt_FnI into the font list and writes nothing to the
    // element.
    control<QRadioButton>(P::TextWindow, "Option2")->click();  // "текст"
    EXPECT_EQ(fontPanel()->fontList()->currentRow(), 4);
    EXPECT_EQ(e.T_Lbl_FontSize, 20);
    EXPECT_EQ(e.T_Txt_FontSize, 14);
    EXPECT_EQ(undo()->count(), steps) << "nothing changed, nothing to undo";

    // The font panel now edits the body.
    clickFont(7);
    // Only the body font changes, and the heading font stays at 0.
    EXPECT_EQ(e.T_Txt_FnI, 7);
    EXPECT_EQ(e.T_Lbl_FnI, 0);
}

TEST_F(ToolWindowFixture, ThePaletteNamesTheColourOfTheSelectedPart)
{
    namedNewPage();
    // Finds a palette cell number by its web text, or -1 if no cell has it.
    const auto cellOf = [](const char *web) {
        for (const PaletteCell &c : palette::cells())
            if (c.webText() == QLatin1String(web))
                return c.number;
        return -1;
    };
    const ElementRef line = add(AddElementDialog::Choice::TextLine);
    // The new text line is selected, so the click colours its heading.
    clickCell(cellOf("Red"));
    ASSERT_EQ(editor->page().Lenta.at(line.index)->L_H_ForeColor, "Red");
    EXPECT_EQ(palette()->nameLabel()->text(), "Red");

    // A text window's heading keeps its own colour: the palette says so, not "Red".
    const ElementRef window = add(AddElementDialog::Choice::TextWindow);
    // Adding the window selects it, and the palette marks the window's own heading colour, not the
    // colour chosen last.
    const QString own = textWindow(window).T_Lbl_H_ForeColor;
    ASSERT_NE(own, "Red");
    EXPECT_EQ(palette()->nameLabel()->text(), palette::cell(cellOf(qPrintable(own)))->nameShown());
    EXPECT_EQ(palette()->cellLabel(cellOf(qPrintable(own)))->text(), "X");
    EXPECT_TRUE(palette()->cellLabel(cellOf("Red"))->text().isEmpty());

    // Reselecting the line shows Red again.
    select(line);
    EXPECT_EQ(palette()->nameLabel()->text(), "Red");
}

TEST_F(ToolWindowFixture, APictureLoadedShowsItsOwnSizeInThePanel)
{
    namedNewPage();
    const ElementRef ref = add(AddElementDialog::Choice::Picture);
    auto *width = control<QLineEdit>(P::Picture, "Text1");
    auto *height = control<QLineEdit>(P::Picture, "Text2");
    ASSERT_EQ(width->text(), "140") << "the placeholder's size";
    ASSERT_EQ(height->text(), "64");

    // A 300 by 200 image is saved to the test site, and files.next is the next path handed out
    // when a file is chosen.
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(site.path("photo.png")));
    files.next = site.path("photo.png");
    auto *view = qobject_cast<PictureView *>(editor->canvas()->viewOf(ref));
    // Double-clicking the view's hint loads the picture. The width becomes 200 and the height
    // keeps the ratio: 200 × 200 / 300 = 133.3, shown as 133.
    QTest::mouseDClick(view->hint(), Qt::LeftButton);
    EXPECT_EQ(width->text(), "200");
    EXPECT_EQ(height->text(), "133");
    EXPECT_EQ(control<SpinnerField>(P::Picture, "UpDown1")->number()->text(), "200");
}

TEST_F(ToolWindowFixture, AFileThatIsNoPictureIsRefusedWithAReason)
{
    namedNewPage();
    const ElementRef ref = add(AddElementDialog::Choice::Picture);
    // A file with a picture's extension but text content.
    site.writeBytes("notes.jpg", "words, not a picture");
    files.next = site.path("notes.jpg");
    auto *view = qobject_cast<PictureView *>(editor->canvas()->viewOf(ref));
    // Clearing first leaves only this load's message in the list.
    asker.asked.clear();
    QTest::mouseDClick(view->hint(), Qt::LeftButton);
    ASSERT_EQ(asker.asked.size(), 1);
    EXPECT_EQ(asker.asked[0].text, elementtexts::NotAPicture.arg("notes.jpg"));
    EXPECT_EQ(asker.asked[0].icon, QMessageBox::Warning);
    // The refused file leaves the picture path empty.
    EXPECT_TRUE(editor->page().JPics.at(ref.index)->B_PictPath.isEmpty());
}

TEST_F(ToolWindowFixture, APictureSizeFromThePanelIsUndoneLikeAMove)
{
    namedNewPage();
    const ElementRef ref = add(AddElementDialog::Choice::Picture);
    Picture &picture = *editor->page().JPics.at(ref.index);
    const int oldSize = picture.B_Size;
    const int steps = undo()->count();

    auto *size = control<SpinnerField>(P::Picture, "UpDown1");
    ASSERT_NE(size, nullptr);
    UpDown *arrows = size->upDown();
    // The first step is checked only as growth, the second as exactly 10.
    arrows->upButton()->click();
    const int grown = picture.B_Size;
    EXPECT_GT(grown, oldSize);
    arrows->upButton()->click();
    EXPECT_EQ(picture.B_Size, grown + 10) << "upwards the size moves by 10";
    // Each click is one undo step.
    EXPECT_EQ(undo()->count(), steps + 2);

    // Ctrl+Z in the tool window.
    tools.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tools));
    // Ctrl+Z undoes only the last step.
    QTest::keyClick(&tools, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(picture.B_Size, grown);
    EXPECT_EQ(editor->toolPanels().pict.pPic_PictSz, grown) << "the panel shows the size put back";
}

}  // namespace

namespace {

// Looking at the tool window as a user does: one picture per context, for a
// person to check.
TEST_F(ToolWindowFixture, ScreenshotsOfEachContext)
{
    // Skipped unless the environment variable names a folder.
    const QString folder = qEnvironmentVariable("VELORIN_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "set VELORIN_SCREENSHOTS to a folder to take screenshots";
    namedNewPage();
    const auto shoot = [&](const char *name) {
        // Each context is saved as tools-<name>.png in that folder.
        ASSERT_TRUE(tools.grab().save(folder + "/tools-" + name + ".png")) << name;
    };
    struct Shot
    {
        AddElementDialog::Choice choice;
        const char *name;
    };
    for (const Shot &s :
         {Shot{AddElementDialog::Choice::TextWindow, "textwindow"},
          Shot{AddElementDialog::Choice::TextLine, "textline"}, Shot{AddElementDialog::Choice::Picture, "picture"},
          Shot{AddElementDialog::Choice::PictureText, "picturetext"}, Shot{AddElementDialog::Choice::Banner, "banner"},
          Shot{AddElementDialog::Choice::Guestbook, "guestbook"}}) {
        // Each add selects the new element, so the shot shows its panels.
        add(s.choice);
        shoot(s.name);
    }
    editor->canvas()->selectMenuFrame();
    shoot("menu");
    // Pressing and releasing the switch toggles it, and the menu frame is selected again so the
    // tool window shows the result.
    tools.useButtonsSwitch()->press();
    tools.useButtonsSwitch()->release();
    editor->canvas()->selectMenuFrame();
    shoot("buttons");
    editor->canvas()->selectPage({3000, 3000});
    shoot("page");
}

}  // namespace
