/*
 * Exercises the editor canvas through CanvasFixture, which supplies the canvas with its page
 * model, the shared editor state, a scripted question asker, a scratch site folder and helpers
 * that add, drop and look up elements. Selection is the spine: every click, addition, deletion or
 * undo changes canvas->selection(), and the tests check that state.CurElem and the marker follow
 * it. Moves run in two steps, beginMove then finishMove with a drop target, and dropAt wraps both.
 * Scroll bars, the one-time scroll hint, picture-copy files on deletion, undo and redo, and
 * arrow-key nudges are checked against the same fixture.
 */
#include "canvasfixture.h"

#include "app/twips.h"
#include "editor/canvasrules.h"
#include "editor/canvastexts.h"
#include "editor/ui/canvas_marker.h"
#include "elements/ui/bannerview.h"
#include "elements/ui/pictureview.h"
#include "elements/ui/picturetextview.h"
#include "elements/ui/textlineview.h"
#include "elements/ui/textwindowview.h"
#include "guestbook/ui/guestbookpreview.h"
#include "menu/ui/menuframeview.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QUndoStack>
#include <QWheelEvent>

namespace {

// Rounds each twip coordinate to a whole number before converting, so expected marker positions
// compare exactly with the integer pixel positions of widgets.
QPoint pxOf(QPointF twipsPoint)
{
    return {twips::toPx(qRound(twipsPoint.x())), twips::toPx(qRound(twipsPoint.y()))};
}

}  // namespace

using Kind = CanvasSelection::Kind;

TEST_F(CanvasFixture, StartsWithTheMenuFrameSelectedAndTheMarkerOnIt)
{
    EXPECT_EQ(canvas->selection().kind, Kind::MenuFrame);
    EXPECT_EQ(state.CurElem, &page.menu);
    EXPECT_EQ(canvas->marker()->pos(), pxOf({360, 420}));
    EXPECT_EQ(canvas->marker()->toolTip(), QString::fromUtf16(canvastexts::MarkerTip));
    EXPECT_EQ(canvas->marker()->cursor().shape(), Qt::SizeAllCursor);
}

// Clearing T_TxBox_Active and selecting the menu frame first gives a known start, so the later
// checks prove that the click itself sets the flag and that the spy counts only the clicks below.
TEST_F(CanvasFixture, ClickingSelectsElementsMenuAndPage)
{
    const ElementRef text = add(ElementKind::TxtBoxes);
    const ElementRef picture = add(ElementKind::JPics);
    page.TxtBoxes.at(text.index)->T_TxBox_Active = false;
    canvas->selectMenuFrame();
    QSignalSpy changed(canvas, &Canvas::selectionChanged);

    // A press on the text window's body selects the window.
    auto *textView = qobject_cast<TextWindowView *>(canvas->viewOf(text));
    // The press goes to the body's viewport, a child widget, so presses on inner widgets must
    // still reach the canvas's selection.
    QTest::mouseClick(textView->body()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(canvas->selection(), (CanvasSelection{Kind::Element, text}));
    EXPECT_EQ(state.CurElem, page.element(text));
    EXPECT_TRUE(page.TxtBoxes.at(text.index)->T_TxBox_Active);
    EXPECT_EQ(canvas->marker()->pos(), textView->pos());
    EXPECT_EQ(changed.count(), 1);

    // A second press on the same element selects nothing new.
    QTest::mouseClick(textView->heading(), Qt::LeftButton);
    // The count stays at one: reselecting the selected element emits no selectionChanged.
    EXPECT_EQ(changed.count(), 1);

    auto *pictureView = qobject_cast<PictureView *>(canvas->viewOf(picture));
    QTest::mouseClick(pictureView, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(canvas->selection(), (CanvasSelection{Kind::Element, picture}));
    // Selecting a picture sets its B_Enadled flag, as selecting a text window sets T_TxBox_Active
    // above.
    EXPECT_TRUE(page.JPics.at(picture.index)->B_Enadled);
    EXPECT_EQ(canvas->marker()->pos(), pictureView->pos());

    // The empty page: the marker goes where the mouse was.
    const QPoint empty(600, 500);
    // The click point is in page-surface pixels, and the marker is expected at that same pixel
    // point.
    QTest::mouseClick(canvas->pageSurface(), Qt::LeftButton, {}, empty);
    EXPECT_EQ(canvas->selection().kind, Kind::Page);
    EXPECT_EQ(state.CurElem, &page);
    EXPECT_EQ(canvas->marker()->pos(), empty);

    QTest::mouseClick(canvas->menuFrameView(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(canvas->selection().kind, Kind::MenuFrame);
    // Four changes so far: text window, picture, empty page and menu frame; the repeated press on
    // the text window added none.
    EXPECT_EQ(changed.count(), 4);

    // FlyMenu's redirection while the page has no name says nothing.
    canvas->selectElement(picture);
    canvas->redirectToMenuFrame();
    EXPECT_EQ(canvas->selection().kind, Kind::MenuFrame);
    EXPECT_EQ(state.CurElem, &page.menu);
    // Only selectElement raised the count from four to five; the redirect changes the selection
    // and CurElem without emitting selectionChanged.
    EXPECT_EQ(changed.count(), 5);
}

// dropTargetOf sorts the widget under a released drag into four outcomes: Page moves the element
// there, Cancel puts it back, BelowMenu parks it under the menu frame, and Nowhere leaves it where
// it started. The picture view and its hint count as the page; other element views and the marker
// cancel; editor chrome counts as BelowMenu; a foreign window or no widget is Nowhere.
TEST_F(CanvasFixture, EachKindOfDropTarget)
{
    const ElementRef text = add(ElementKind::TxtBoxes);
    const ElementRef line = add(ElementKind::Lenta);
    const ElementRef picture = add(ElementKind::JPics);
    const ElementRef foto = add(ElementKind::Fotos);
    const ElementRef banner = add(ElementKind::Banners);
    canvas->addGuestbook();
    // Loading a menu fills LbLinks, so the menu frame view has a link label to test; the asserts
    // stop the table from holding a null link.
    page.menu.LoadMenu(4);
    ASSERT_FALSE(page.menu.LbLinks.isEmpty());
    QLabel *link = canvas->menuFrameView()->link(page.menu.LbLinks.firstKey());
    ASSERT_NE(link, nullptr);
    QWidget other;

    const struct
    {
        const char *what;
        QWidget *widget;
        DropTarget target;
    } cases[] = {
        {"page", canvas->pageSurface(), DropTarget::Page},
        {"picture", canvas->viewOf(picture), DropTarget::Page},
        {"picture's hint", qobject_cast<PictureView *>(canvas->viewOf(picture))->hint(), DropTarget::Page},
        {"text window heading", qobject_cast<TextWindowView *>(canvas->viewOf(text))->heading(), DropTarget::Cancel},
        {"text line", canvas->viewOf(line), DropTarget::Cancel},
        {"picture with text", canvas->viewOf(foto), DropTarget::Cancel},
        {"banner", canvas->viewOf(banner), DropTarget::Cancel},
        {"menu frame", canvas->menuFrameView(), DropTarget::Cancel},
        {"marker", canvas->marker(), DropTarget::Cancel},
        {"guestbook", canvas->guestbookView(), DropTarget::BelowMenu},
        {"guestbook caption", canvas->guestbookView()->captionBox(3), DropTarget::BelowMenu},
        {"menu link", link, DropTarget::BelowMenu},
        {"scroll bar", canvas->HScroll1(), DropTarget::BelowMenu},
        {"toolbar", toolbar, DropTarget::BelowMenu},
        {"editor window", &window, DropTarget::BelowMenu},
        {"another window", &other, DropTarget::Nowhere},
        {"no window", nullptr, DropTarget::Nowhere},
    };
    // The case name is streamed with each failure, so a failing row can be told apart.
    for (const auto &c : cases)
        EXPECT_EQ(canvas->dropTargetOf(c.widget), c.target) << c.what;
}

// Each kind stores its place twice, as float Left and Top and as its own integer position
// properties; the lambdas read those kind-specific integers so one loop covers all five kinds.
TEST_F(CanvasFixture, DropOnThePageMovesAndCopiesThePositionProperties)
{
    struct Case
    {
        ElementKind kind;
        std::function<QPoint(const PageDocument &, int)> positions;  // (left, top) properties
    };
    const Case cases[] = {
        {ElementKind::TxtBoxes,
         [](const PageDocument &p, int i) { return QPoint(p.TxtBoxes.at(i)->T_PozLeft, p.TxtBoxes.at(i)->T_PozTop); }},
        {ElementKind::Lenta,
         [](const PageDocument &p, int i) { return QPoint(p.Lenta.at(i)->L_PozLeft, p.Lenta.at(i)->L_PozTop); }},
        {ElementKind::JPics,
         [](const PageDocument &p, int i) { return QPoint(p.JPics.at(i)->B_PozLeft, p.JPics.at(i)->B_PozTop); }},
        {ElementKind::Banners,
         [](const PageDocument &p, int i) { return QPoint(p.Banners.at(i)->B_PozLeft, p.Banners.at(i)->B_PozTop); }},
        {ElementKind::Fotos,
         [](const PageDocument &p, int i) { return QPoint(p.Fotos.at(i)->F_PozLeft, p.Fotos.at(i)->F_PozTop); }},
    };
    for (const Case &c : cases) {
        const ElementRef ref = add(c.kind);
        // The element's corner lands at the drop point minus the second argument: 3000.4 - 45 =
        // 2955.4 and 2000.6 - 60 = 1940.6, and the integer properties round these to 2955 and
        // 1941.
        dropAt({3000.4, 2000.6}, {45, 60});
        const ElementBase &e = model(ref);
        EXPECT_FLOAT_EQ(e.Left, 2955.4f) << kindTag(c.kind).toStdString();
        EXPECT_FLOAT_EQ(e.Top, 1940.6f);
        EXPECT_EQ(c.positions(page, ref.index), QPoint(2955, 1941)) << kindTag(c.kind).toStdString();
        // Both must be visible again, because beginMove hides the element's view and the marker
        // while it moves.
        EXPECT_TRUE(canvas->viewOf(ref)->isVisible());
        EXPECT_TRUE(canvas->marker()->isVisible());
        // Beside a text line, whose letters begin at its left edge; on the others' corner.
        EXPECT_EQ(canvas->marker()->pos(),
                  pxOf(canvasrules::markerPlace({2955.4, 1940.6}, c.kind == ElementKind::Lenta)));
    }
    // The guestbook keeps its place in GbLeft and GbTop.
    canvas->addGuestbook();
    // With no second argument the corner lands on the drop point itself, as the expected 2000 and
    // 6000 show.
    dropAt({2000, 6000});
    EXPECT_EQ(page.Gbook.GbLeft(), 2000);
    EXPECT_EQ(page.Gbook.GbTop(), 6000);
    EXPECT_TRUE(canvas->guestbookView()->isVisible());
}

TEST_F(CanvasFixture, ADroppedTextLineTakesTheFocus)
{
    const ElementRef line = add(ElementKind::Lenta);
    // Focus is put elsewhere first, so the check below proves that the drop moves it into the
    // line's editor.
    canvas->pageSurface()->setFocus();
    dropAt({1000, 3000});
    EXPECT_TRUE(qobject_cast<TextLineView *>(canvas->viewOf(line))->line()->hasFocus());
}

TEST_F(CanvasFixture, CancelledAndMissedDropsNeverLoseTheObject)
{
    const ElementRef text = add(ElementKind::TxtBoxes);
    const ElementBase &e = model(text);
    // Start place and T_PozTop are saved so every cancelled or missed move can be compared against
    // them.
    const QPointF start(e.Left, e.Top);
    const int pozTop = page.TxtBoxes.at(text.index)->T_PozTop;

    // beginMove works on the current selection, which add leaves on the new element; it hides the
    // element's view and the marker until finishMove.
    ASSERT_TRUE(canvas->beginMove({0, 0}));
    EXPECT_FALSE(canvas->viewOf(text)->isVisible());
    EXPECT_FALSE(canvas->marker()->isVisible());
    canvas->finishMove(DropTarget::Cancel, {5000, 5000});
    EXPECT_EQ(QPointF(e.Left, e.Top), start);
    EXPECT_TRUE(canvas->viewOf(text)->isVisible());
    EXPECT_TRUE(canvas->marker()->isVisible());

    ASSERT_TRUE(canvas->beginMove({0, 0}));
    // A release outside the editor restores the start place, as Cancel does.
    canvas->finishMove(DropTarget::Nowhere, {5000, 5000});
    EXPECT_EQ(QPointF(e.Left, e.Top), start);

    // Let go over the "Сохранить" button: under the menu, by the frame's width.
    page.menu.Frame1.Width = 1600;
    ASSERT_TRUE(canvas->beginMove({0, 0}));
    // BelowMenu adds the frame's Width, not its Height, to its Top: with Width 1600 the element's
    // Top becomes Frame1.Top + 1600 + 500.
    canvas->finishMove(DropTarget::BelowMenu, {5000, 5000});
    EXPECT_FLOAT_EQ(e.Left, page.menu.Frame1.Left);
    EXPECT_FLOAT_EQ(e.Top, page.menu.Frame1.Top + 1600 + 500);
    EXPECT_TRUE(canvas->viewOf(text)->isVisible());
    EXPECT_EQ(canvas->marker()->pos(), canvas->viewOf(text)->pos());
    // Unlike a drop on the page, the BelowMenu placement leaves the integer position property as
    // it was.
    EXPECT_EQ(page.TxtBoxes.at(text.index)->T_PozTop, pozTop);  // not updated here

    // The page itself cannot be moved.
    canvas->selectPage({500, 500});
    // With the page selected beginMove refuses, no move starts and the marker is not hidden.
    EXPECT_FALSE(canvas->beginMove({0, 0}));
    EXPECT_FALSE(canvas->moving());
    EXPECT_TRUE(canvas->marker()->isVisible());
}

TEST_F(CanvasFixture, DraggingTheMarkerWithTheMouse)
{
    const ElementRef picture = add(ElementKind::JPics);
    const ElementRef text = add(ElementKind::TxtBoxes);
    canvas->selectElement(picture);

    // Pressed 3 pixels into the marker, let go on the empty page.
    QTest::mousePress(canvas->marker(), Qt::LeftButton, {}, QPoint(3, 3));
    // A left press on the marker starts the move by itself; no beginMove call is needed.
    ASSERT_TRUE(canvas->moving());
    // The release is sent to the canvas, so the page-surface point is mapped into canvas
    // coordinates first.
    const QPoint target = canvas->pageSurface()->mapTo(canvas, QPoint(500, 400));
    QTest::mouseMove(canvas, target);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, target);
    EXPECT_FALSE(canvas->moving());
    // Release at 500 pixels is 7500 twips, less the 3-pixel grab inside the marker, 45 twips: 7500
    // - 45 = 7455.
    EXPECT_FLOAT_EQ(model(picture).Left, 500 * 15 - 45);
    EXPECT_FLOAT_EQ(model(picture).Top, 400 * 15 - 45);

    // Let go on the text window: back where it was.
    QTest::mousePress(canvas->marker(), Qt::LeftButton, {}, QPoint(0, 0));
    // The text window's view is a Cancel target, so the picture keeps the place from the previous
    // drop.
    const QPoint onText = canvas->viewOf(text)->mapTo(canvas, QPoint(20, 20));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, onText);
    EXPECT_FLOAT_EQ(model(picture).Left, 500 * 15 - 45);
    EXPECT_TRUE(canvas->viewOf(picture)->isVisible());
}

TEST_F(CanvasFixture, ScrollBarsAppearPastTheWindowAndTheHintComesOnce)
{
    QSignalSpy hints(canvas, &Canvas::hintWanted);
    const ElementRef picture = add(ElementKind::JPics);
    // A Width of 1500 puts the right edge at 11000 + 1500 = 12500 twips after the drop, beyond the
    // visible width, so only the horizontal bar appears.
    model(picture).Width = 1500;
    canvas->selectElement(picture);

    dropAt({11000, 1000});
    EXPECT_TRUE(canvas->HScroll1()->isVisible());
    EXPECT_FALSE(canvas->VScroll1()->isVisible());
    // The hint comes once, carrying the integer argument 10, and scrollHintShown records that it
    // was given.
    ASSERT_EQ(hints.count(), 1);
    EXPECT_EQ(hints.at(0).at(0).toInt(), 10);
    EXPECT_TRUE(canvas->scrollHintShown());

    // Scrolling moves the page by minus the value.
    canvas->HScroll1()->setValue(1500);
    // The bar's value is in twips: 1500 twips move the page surface 100 pixels to the left.
    EXPECT_EQ(canvas->pageSurface()->x(), -100);

    // Back inside: the bar goes and its value returns to 0.
    dropAt({5000, 1000});
    // When nothing reaches past the window, the bar hides and its value is reset, so the page
    // surface returns to x = 0.
    EXPECT_FALSE(canvas->HScroll1()->isVisible());
    EXPECT_EQ(canvas->HScroll1()->value(), 0);
    EXPECT_EQ(canvas->pageSurface()->x(), 0);

    // Further bars: no second hint.
    dropAt({5000, 8000});
    // scrollHintShown is already set, so the vertical bar's arrival emits no second hint.
    EXPECT_TRUE(canvas->VScroll1()->isVisible());
    EXPECT_EQ(hints.count(), 1);
}

TEST_F(CanvasFixture, TheWheelScrollsThePageAndTheThumbShows)
{
    const ElementRef far = add(ElementKind::TxtBoxes);
    canvas->selectElement(far);
    // A Top of 20000 twips forces the vertical bar.
    dropAt({1000, 20000});
    QScrollBar *bar = canvas->VScroll1();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry().right(), canvas->width() - 1) << "the bar stands at the viewport's edge";

    const QPoint at(200, 200);
    // A negative y angle delta of 120 is one wheel notch downward.
    QWheelEvent down(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &down);
    EXPECT_GT(bar->value(), 0) << "the wheel scrolled down";
    // The page surface's y is minus the bar's value converted from twips to pixels.
    EXPECT_EQ(canvas->pageSurface()->y(), -twips::toPx(bar->value()));

    // The thumb stands out from its groove: a viewport's worth of the page,
    // drawn darker than the groove.
    bar->setValue(0);
    EXPECT_EQ(bar->pageStep(), twips::fromPx(canvas->height()));
    // With the value at zero the thumb stands at the top of the groove; its length is one page
    // step out of a page over 20000 twips tall, so the upper sample falls on the thumb and the
    // lower one on bare groove.
    const QImage shot = bar->grab().toImage();
    const int x = shot.width() / 2;
    const QColor thumb = shot.pixelColor(x, 13 + 10);                   // just below the up arrow
    const QColor groove = shot.pixelColor(x, shot.height() - 13 - 10);  // just above the down arrow
    EXPECT_GT(groove.lightness() - thumb.lightness(), 40);
}

TEST_F(CanvasFixture, ScrollBarsAtLoadComeWithoutTheHint)
{
    QSignalSpy hints(canvas, &Canvas::hintWanted);
    // Elements are created straight on the page model, bypassing add and the canvas, as a load
    // would.
    ElementBase *far = page.create(ElementKind::TxtBoxes, 1);
    far->Top = 9000;
    // Deleted (hidden) instances count as well.
    ElementBase *hidden = page.create(ElementKind::JPics, 1);
    hidden->Left = 12000;
    // A hidden instance far to the right still widens the scroll area.
    hidden->Visible = false;
    // Called with true, the check shows both bars but emits no hint and leaves scrollHintShown
    // false.
    canvas->TestScroll(true);
    EXPECT_TRUE(canvas->VScroll1()->isVisible());
    EXPECT_TRUE(canvas->HScroll1()->isVisible());
    EXPECT_EQ(hints.count(), 0);
    EXPECT_FALSE(canvas->scrollHintShown());
    // Later checks (a panel change, a typed page name) find the same bars:
    // they did not appear, so no hint comes and takes the keyboard.
    canvas->TestScroll(false);
    // The bars were already showing, so the later check, called with false, emits no hint either.
    EXPECT_EQ(hints.count(), 0);
}

TEST_F(CanvasFixture, DeletingPicture2OfPage4RemovesItsCopy)
{
    add(ElementKind::JPics);
    const ElementRef picture = add(ElementKind::JPics);
    // The copy file name joins the picture's index with the page number, so this picture owns
    // WF/Pic2.4 while WF/Pic1.4 belongs to picture 1 and must survive.
    ASSERT_EQ(picture.index, 2);
    site.writeBytes("WF/Pic2.4", "GIF89a-copy");
    site.writeBytes("WF/Pic1.4", "other");

    // Answering No leaves the element visible and its copy on disk; the question text is checked
    // once.
    asker.answers = {QMessageBox::No};
    canvas->deleteSelected();
    EXPECT_EQ(asker.texts(), QStringList{QString::fromUtf16(canvastexts::DeleteQuestion)});
    EXPECT_TRUE(model(picture).Visible);
    EXPECT_TRUE(QFile::exists(site.path("WF/Pic2.4")));

    asker.answers = {QMessageBox::Yes};
    QSignalSpy selectionChanges(canvas, &Canvas::selectionChanged);
    canvas->deleteSelected();
    // A single selectionChanged is enough for the tool window to leave the deleted element's
    // panel.
    EXPECT_EQ(selectionChanges.count(), 1) << "the tool window must leave the deleted element's panel";
    EXPECT_FALSE(model(picture).Visible);
    EXPECT_FALSE(canvas->viewOf(picture)->isVisible());
    EXPECT_FALSE(QFile::exists(site.path("WF/Pic2.4")));
    EXPECT_TRUE(QFile::exists(site.path("WF/Pic1.4")));
    EXPECT_FALSE(page.visibleElements().contains(picture));
    // After deletion the selection falls back to the menu frame and the marker to the frame's
    // corner.
    EXPECT_EQ(canvas->selection().kind, Kind::MenuFrame);
    EXPECT_EQ(canvas->marker()->pos(), pxOf({page.menu.Frame1.Left, page.menu.Frame1.Top}));

    // Undo brings the element and its copy back.
    canvas->undoStack()->undo();
    EXPECT_TRUE(model(picture).Visible);
    // Undo writes the copy back with its former bytes, so deletion must keep the file's contents
    // for the undo step.
    EXPECT_EQ(site.readBytes("WF/Pic2.4"), QByteArray("GIF89a-copy"));
    EXPECT_EQ(canvas->selection(), (CanvasSelection{Kind::Element, picture}));
}

TEST_F(CanvasFixture, DeletingAsksNothingForTheMenuThePageOrAPageWithoutName)
{
    const ElementRef text = add(ElementKind::TxtBoxes);
    // Three Yes answers are queued so that any question would be answered and recorded; the empty
    // list below proves none was asked.
    asker.answers = {QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes};
    canvas->selectMenuFrame();
    canvas->deleteSelected();
    canvas->selectPage({100, 5000});
    canvas->deleteSelected();
    canvas->selectElement(text);
    // With no page name entered, deleting an element is refused silently and the element stays
    // visible.
    state.NameEntered = false;
    canvas->deleteSelected();
    EXPECT_TRUE(asker.texts().isEmpty());
    EXPECT_TRUE(model(text).Visible);

    // The guestbook is hidden like an element.
    state.NameEntered = true;
    // addGuestbook selects the guestbook, so the deletion below hides it like an element.
    canvas->addGuestbook();
    canvas->deleteSelected();
    EXPECT_FALSE(page.Gbook.Visible);
    EXPECT_FALSE(canvas->guestbookView()->isVisible());
}

TEST_F(CanvasFixture, AddedElementsAreSelectedAndTheGuestbookComesOnce)
{
    QSignalSpy changed(canvas, &Canvas::selectionChanged);
    const ElementRef first = add(ElementKind::TxtBoxes);
    const ElementRef second = add(ElementKind::TxtBoxes);
    // Each added element moves the cascade by 200, so two additions leave it at 400.
    EXPECT_EQ(cascade, 400);
    EXPECT_FLOAT_EQ(model(first).Top, 1325);
    // The second would cover the first at the cascade's place: it goes to a free one.
    const auto place = [this](ElementRef ref) {
        const ElementBase &e = model(ref);
        return QRectF(e.Left, e.Top, e.Width, e.Height);
    };
    EXPECT_FALSE(place(second).intersects(place(first)));
    EXPECT_EQ(canvas->selection(), (CanvasSelection{Kind::Element, second}));
    EXPECT_EQ(canvas->marker()->pos(), canvas->viewOf(second)->pos());
    // Each addition selects its element and emits one selectionChanged.
    EXPECT_EQ(changed.count(), 2);

    canvas->addGuestbook();
    canvas->addGuestbook();
    EXPECT_TRUE(page.Gbook.Visible);
    EXPECT_EQ(canvas->selection().kind, Kind::Guestbook);
    // The second addGuestbook only shows the guestbook already shown and pushes no undo step.
    EXPECT_EQ(canvas->undoStack()->count(), 3);  // two windows and one guestbook
}

TEST_F(CanvasFixture, UndoAndRedoOfAddMoveAndDelete)
{
    QUndoStack *undo = canvas->undoStack();
    const ElementRef text = add(ElementKind::TxtBoxes);
    const QPointF placed(model(text).Left, model(text).Top);
    dropAt({4000, 3000});
    asker.answers = {QMessageBox::Yes};
    canvas->deleteSelected();
    // One undo step each for the addition, the move and the deletion.
    ASSERT_EQ(undo->count(), 3);

    undo->undo();  // delete
    EXPECT_TRUE(model(text).Visible);
    undo->undo();  // move
    EXPECT_EQ(QPointF(model(text).Left, model(text).Top), placed);
    // Undoing the move restores the integer position property too, rounded from the float place.
    EXPECT_EQ(page.TxtBoxes.at(text.index)->T_PozLeft, qRound(placed.x()));
    EXPECT_EQ(canvas->marker()->pos(), canvas->viewOf(text)->pos());
    undo->undo();  // add
    EXPECT_FALSE(model(text).Visible);
    EXPECT_FALSE(canvas->viewOf(text)->isVisible());
    // Undoing the addition hides the element and moves the selection to the menu frame.
    EXPECT_EQ(canvas->selection().kind, Kind::MenuFrame);

    undo->redo();
    EXPECT_TRUE(model(text).Visible);
    // Redoing the addition selects the element again.
    EXPECT_EQ(canvas->selection(), (CanvasSelection{Kind::Element, text}));
    undo->redo();
    EXPECT_EQ(QPointF(model(text).Left, model(text).Top), QPointF(4000, 3000));
    EXPECT_EQ(page.TxtBoxes.at(text.index)->T_PozTop, 3000);
    undo->redo();
    EXPECT_FALSE(model(text).Visible);

    // A new element after undoing an addition takes a new index.
    undo->undo();
    undo->undo();
    undo->undo();
    // The hidden instance 1 still holds its index, so the new text window takes index 2; pushing
    // the new step also drops the redo history.
    EXPECT_EQ(add(ElementKind::TxtBoxes).index, 2);
}

TEST_F(CanvasFixture, UndoAndRedoFollowTheKeys)
{
    const ElementRef text = add(ElementKind::TxtBoxes);
    dropAt({4000, 3000});
    canvas->pageSurface()->setFocus();
    // The shortcuts are sent to the editor window while the page surface has focus, not to a text
    // editor inside an element.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(model(text).Left, 4000);
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(model(text).Left, 4000);
}

TEST_F(CanvasFixture, ArrowKeysMoveByAPixelAndShiftByTen)
{
    const ElementRef picture = add(ElementKind::JPics);
    dropAt({3000, 2000});
    canvas->pageSurface()->setFocus();
    // The count is taken after the drop so only the key steps are counted below.
    const int steps = canvas->undoStack()->count();

    // One pixel is 15 twips: Right moves Left from 3000 to 3015 and updates B_PozLeft with it.
    QTest::keyClick(canvas->pageSurface(), Qt::Key_Right);
    EXPECT_FLOAT_EQ(model(picture).Left, 3015);
    EXPECT_EQ(page.JPics.at(picture.index)->B_PozLeft, 3015);
    // Shift moves ten pixels, 150 twips: Top goes from 2000 to 2150.
    QTest::keyClick(canvas->pageSurface(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(model(picture).Top, 2150);
    EXPECT_EQ(page.JPics.at(picture.index)->B_PozTop, 2150);
    QTest::keyClick(canvas->pageSurface(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(canvas->pageSurface(), Qt::Key_Up);
    // Shift+Left gives 3015 - 150 = 2865 and Up gives 2150 - 15 = 2135.
    EXPECT_EQ(QPointF(model(picture).Left, model(picture).Top), QPointF(2865, 2135));
    EXPECT_EQ(canvas->marker()->pos(), pxOf({2865, 2135}));
    // Each key press is its own undo step: four presses, four steps.
    EXPECT_EQ(canvas->undoStack()->count(), steps + 4);

    // Undo reverts only the last step, the Up press, so Top returns to 2150.
    canvas->undoStack()->undo();
    EXPECT_FLOAT_EQ(model(picture).Top, 2150);

    // In a text box the arrows belong to the text.
    const ElementRef text = add(ElementKind::TxtBoxes);
    auto *view = qobject_cast<TextWindowView *>(canvas->viewOf(text));
    view->heading()->setFocus();
    const float left = model(text).Left;
    // With the heading focused the key goes to the text, and the window stays in place.
    QTest::keyClick(view->heading(), Qt::Key_Left);
    EXPECT_FLOAT_EQ(model(text).Left, left);

    // The page itself does not move.
    canvas->selectPage({100, 100});
    const int count = canvas->undoStack()->count();
    // With the page selected an arrow key pushes no undo step, so nothing moved.
    QTest::keyClick(canvas->pageSurface(), Qt::Key_Right);
    EXPECT_EQ(canvas->undoStack()->count(), count);
}
