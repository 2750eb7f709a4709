/*
 * Runs the page editor's canvas: a red-backed viewport holding a page-sized CanvasPage, scrolled
 * by moving that page under two custom scroll bars. The page carries views for the menu frame, the
 * guestbook and every element, and a marker on the selected object's corner. The selection lives
 * in m_selection and is mirrored into AppState::CurElem; every select path goes through select,
 * which places the marker and may emit selectionChanged. Adds, deletes and moves are pushed onto
 * m_undo as commands that call back into applyMove, setPlace and storePosition. A drag hides the
 * object's view, follows the mouse with a rubber band and settles the drop through dropTargetOf
 * and finishMove, after which TestScroll decides which scroll bars show.
 */
#include "editor/ui/canvas.h"

#include "app/appstate.h"
#include "app/platformcolor.h"
#include "app/twips.h"
#include "app/ui/asker.h"
#include "editor/canvasrules.h"
#include "editor/canvastexts.h"
#include "editor/placement.h"
#include "editor/ui/canvas_commands.h"
#include "editor/ui/canvas_marker.h"
#include "editor/ui/canvas_page.h"
#include "elements/fragmenttext.h"
#include "elements/ui/elementviews.h"
#include "elements/ui/filechooser.h"
#include "guestbook/ui/guestbookpreview.h"
#include "menu/ui/menuframeview.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QWheelEvent>
#include <QRubberBand>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QUndoStack>

#include <type_traits>

namespace {

// A scroll bar whose thumb is drawn plainly darker than its groove; the
// platform style draws it lighter, and it reads as no thumb at all.
class CanvasScrollBar : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

protected:
    // The style paints the bar first. The thumb's rectangle is then painted over in a mid grey,
    // inset 2 px with corners of radius 3.
    void paintEvent(QPaintEvent *event) override
    {
        QScrollBar::paintEvent(event);
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x8C, 0x8C, 0x8C));
        painter.drawRoundedRect(QRectF(thumb).adjusted(2, 2, -2, -2), 3, 3);
    }
};

// Rounds each coordinate to whole twips, then converts it to pixels.
QPoint toPx(QPointF t)
{
    return {twips::toPx(qRound(t.x())), twips::toPx(qRound(t.y()))};
}

// Key of m_views. Each kind numbers its own instances, so the same index can occur in several
// kinds and the kind must be part of the key.
std::pair<int, int> key(ElementRef ref)
{
    return {int(ref.kind), ref.index};
}

}  // namespace

// Without a given FileChooser the canvas makes and owns a DialogFileChooser, and m_files refers to
// whichever chooser is in use.
Canvas::Canvas(PageDocument &page, AppState &state, Asker &asker, QWidget *parent, FileChooser *files)
    : QWidget(parent), m_page(page), m_state(state), m_asker(asker),
      m_ownFiles(files ? nullptr : std::make_unique<DialogFileChooser>()), m_files(files ? *files : *m_ownFiles),
      m_undo(new QUndoStack(this))
{
    setFocusPolicy(Qt::ClickFocus);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::red);  // Picture1 shows red where the page ends
    setPalette(p);
    setAutoFillBackground(true);

    m_surface = new CanvasPage(this);
    // The surface is the whole page, PageTwips on each side. Scrolling moves it and never resizes
    // it.
    m_surface->resize(twips::toPx(PageTwips), twips::toPx(PageTwips));
    connect(m_surface, &CanvasPage::pressed, this,
            [this](QPoint at) { selectPage(QPointF(twips::fromPx(at.x()), twips::fromPx(at.y()))); });
    // Called once here so the surface has the page colour before any change signal comes.
    pageColorChanged();
    connect(&page, &PageDocument::pageColourChanged, this, &Canvas::pageColorChanged);

    m_menuView = new MenuFrameView(page.menu, m_surface);
    connect(m_menuView, &MenuFrameView::activated, this, [this] {
        if (m_selection.kind != CanvasSelection::Kind::MenuFrame)
            selectMenuFrame();
    });
    m_gbView = new GuestbookPreview(page.Gbook, m_surface);
    connect(m_gbView, &GuestbookPreview::activated, this, [this] {
        if (m_selection.kind != CanvasSelection::Kind::Guestbook)
            selectGuestbook();
    });
    // Views for the elements already on the page, in control order. Later ones come through
    // elementCreated, and makeView ignores an element it already has.
    for (const ElementRef &ref : page.controlOrder())
        makeView(ref);
    connect(&page, &PageDocument::elementCreated, this, &Canvas::makeView);

    // The marker is made after the views so it lies above them; makeView raises it again over each
    // view added later.
    m_marker = new CanvasMarker(*this, m_surface);

    m_hScroll = new CanvasScrollBar(Qt::Horizontal, this);
    // Ranges and values are twips, stopping RightLimit and BottomLimit short of the page's end.
    // They become pixels only when the surface is moved.
    m_hScroll->setRange(0, PageTwips - int(canvasrules::RightLimit));
    m_vScroll = new CanvasScrollBar(Qt::Vertical, this);
    m_vScroll->setRange(0, PageTwips - int(canvasrules::BottomLimit));
    placeScrollBars(twips::toPx(canvasrules::ViewportSize));
    for (QScrollBar *bar : {m_hScroll, m_vScroll}) {
        bar->setAutoFillBackground(true);  // no red of Picture1 at its edges
        // Steps are twips too, 150 per arrow click. The bars start hidden until TestScroll finds
        // them needed.
        bar->setSingleStep(150);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this,
                [this] { m_surface->move(-twips::toPx(m_hScroll->value()), -twips::toPx(m_vScroll->value())); });
    }

    QAction *undo = m_undo->createUndoAction(this);
    undo->setShortcut(QKeySequence::Undo);
    QAction *redo = m_undo->createRedoAction(this);
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    // Ctrl+Y is put first among the platform's redo keys when it is missing, so it redoes
    // everywhere.
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys.prepend(QKeySequence(Qt::CTRL | Qt::Key_Y));
    redo->setShortcuts(redoKeys);
    for (QAction *action : {undo, redo}) {
        // With WindowShortcut, undo and redo work anywhere in the editor window, not only while
        // the canvas has focus.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }

    // Starts with the menu frame selected and no selectionChanged, since nothing outside can be
    // connected yet.
    select({CanvasSelection::Kind::MenuFrame}, placeOf({CanvasSelection::Kind::MenuFrame}).topLeft(), false);
}

Canvas::~Canvas() = default;

// ---- Views ---------------------------------------------------------------

void Canvas::makeView(ElementRef ref)
{
    // Index 0 gets no view, and a second elementCreated for an element that already has a view is
    // ignored.
    if (ref.index == 0 || m_views.count(key(ref)))
        return;
    const ViewServices services{m_asker, m_files};
    ElementView *view = nullptr;
    // visit passes the element as its concrete type, so the matching newView overload builds the
    // view; a type it does not handle leaves view null and nothing is stored.
    m_page.visit(ref, [&](auto &e) { view = newView(e, ref, services, m_surface); });
    if (!view)
        return;
    m_views[key(ref)] = view;
    // Newer views stack above older ones, and the marker is raised again to stay on top of them.
    view->raise();
    if (m_marker)
        m_marker->raise();
    // A click on the element already selected neither reselects it nor emits selectionChanged
    // again.
    connect(view, &ElementView::activated, this, [this, ref] {
        const CanvasSelection element{CanvasSelection::Kind::Element, ref};
        if (m_selection != element)
            selectElement(ref);
    });
    connect(view, &ElementView::pictureChosen, this, [this, ref] { pictureChosen(ref); });
}

ElementView *Canvas::viewOf(ElementRef ref) const
{
    const auto it = m_views.find(key(ref));
    return it == m_views.end() ? nullptr : it->second;
}

QWidget *Canvas::pageSurface() const
{
    return m_surface;
}

void Canvas::pageColorChanged()
{
    m_surface->setColour(platformcolor::toQColor(m_page.PageColor));
}

void Canvas::pictureChosen(ElementRef ref)
{
    // Every text line, banner, picture-with-text and text window is resized first. For a
    // picture-with-text they are resized again between its own F_Resize and F_Stretch.
    OLL_RESIZE();
    if (ref.kind == ElementKind::Fotos) {
        PictureText *foto = m_page.Fotos.at(ref.index);
        foto->F_Resize();
        OLL_RESIZE();
        foto->F_Stretch();  // LoadFoto
    } else if (ref.kind == ElementKind::Banners) {
        Banner *banner = m_page.Banners.at(ref.index);
        banner->B_Resize();  // wBnrLoadImage
        banner->B_Stretch();
    }
    // The panels were filled from the placeholder when the element was
    // selected; they now show the loaded picture's size.
    if (m_selection == CanvasSelection{CanvasSelection::Kind::Element, ref})
        emit selectionChanged();
}

void Canvas::OLL_RESIZE()
{
    for (const auto &[index, e] : m_page.Lenta.instances())
        e->L_Resize();
    for (const auto &[index, e] : m_page.Banners.instances())
        e->B_Resize();
    for (const auto &[index, e] : m_page.Fotos.instances())
        e->F_Resize();
    for (const auto &[index, e] : m_page.TxtBoxes.instances())
        e->T_Resize();
}

// ---- Selection -------------------------------------------------------------

QObject *Canvas::objectOf(const CanvasSelection &selection) const
{
    // The object stored as AppState::CurElem. An element reference that no longer resolves gives
    // null.
    switch (selection.kind) {
    case CanvasSelection::Kind::Page: return &m_page;
    case CanvasSelection::Kind::MenuFrame: return &m_page.menu;
    case CanvasSelection::Kind::Guestbook: return &m_page.Gbook;
    case CanvasSelection::Kind::Element: return m_page.element(selection.element);
    }
    return nullptr;
}

// Every selection path ends here. notify false skips selectionChanged, as at startup and in
// redirectToMenuFrame.
void Canvas::select(const CanvasSelection &selection, QPointF markerAt, bool notify)
{
    m_selection = selection;
    m_state.CurElem = objectOf(selection);
    placeMarker(markerAt);
    if (notify)
        emit selectionChanged();
}

void Canvas::selectElement(ElementRef ref)
{
    const CanvasSelection selection{CanvasSelection::Kind::Element, ref};
    // A reference to a missing element leaves the current selection as it was.
    if (!m_page.element(ref))
        return;
    // Selecting switches the element on by its type: a flag for pictures, pictures with text and
    // text windows, B_Activate for banners; text lines are left alone.
    m_page.visit(ref, [](auto &e) {
        using T = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<T, Picture>)
            e.B_Enadled = true;
        else if constexpr (std::is_same_v<T, Banner>)
            e.B_Activate();
        else if constexpr (std::is_same_v<T, PictureText>)
            e.F_Enabled = true;
        else if constexpr (std::is_same_v<T, TextWindow>)
            e.T_TxBox_Active = true;
    });
    select(selection, placeOf(selection).topLeft(), true);
}

void Canvas::selectGuestbook()
{
    const CanvasSelection selection{CanvasSelection::Kind::Guestbook};
    select(selection, placeOf(selection).topLeft(), true);
}

void Canvas::selectMenuFrame()
{
    const CanvasSelection selection{CanvasSelection::Kind::MenuFrame};
    select(selection, placeOf(selection).topLeft(), true);
}

void Canvas::redirectToMenuFrame()
{
    const CanvasSelection selection{CanvasSelection::Kind::MenuFrame};
    // Same as selectMenuFrame but without selectionChanged.
    select(selection, placeOf(selection).topLeft(), false);
}

void Canvas::selectPage(QPointF at)
{
    // The page has no corner of its own, so the marker goes to the pressed point.
    select({CanvasSelection::Kind::Page}, at, true);
}

QPointF Canvas::markerPos() const
{
    // The marker's pixel position turned back into twips.
    return {double(twips::fromPx(m_marker->x())), double(twips::fromPx(m_marker->y()))};
}

QPointF Canvas::markerPlaceOf(QPointF topLeft) const
{
    // markerPlace is told whether the selection is a text line, so its marker can stand apart from
    // the corner.
    const bool textLine =
        m_selection.kind == CanvasSelection::Kind::Element && m_selection.element.kind == ElementKind::Lenta;
    return canvasrules::markerPlace(topLeft, textLine);
}

void Canvas::placeMarker(QPointF topLeft)
{
    // On the selected object's corner, in pixels as its view stands: elements
    // and the menu frame drop the remainder, as their page places do; the
    // guestbook rounds, as its form's place does.
    const QPointF at = markerPlaceOf(topLeft);
    m_marker->move(m_selection.kind == CanvasSelection::Kind::Guestbook
                       ? toPx(at)
                       : QPoint(fragment::pagePx(at.x()), fragment::pagePx(at.y())));
    m_marker->show();
    m_marker->raise();
}

// ---- Places of the canvas objects -------------------------------------------

QRectF Canvas::placeOf(const CanvasSelection &selection) const
{
    switch (selection.kind) {
    // The page has no place; its empty rectangle puts the top-left at (0, 0).
    case CanvasSelection::Kind::Page: return {};
    case CanvasSelection::Kind::MenuFrame: {
        const MenuFrame &f = m_page.menu.Frame1;
        return {f.Left, f.Top, f.Width, f.Height};
    }
    case CanvasSelection::Kind::Guestbook: {
        const Guestbook &g = m_page.Gbook;
        return {g.Left, g.Top, g.Width, g.Height};
    }
    case CanvasSelection::Kind::Element:
        if (const ElementBase *e = m_page.element(selection.element))
            return {e->Left, e->Top, e->Width, e->Height};
        return {};
    }
    return {};
}

// Sets only the float place and emits changed. The whole-twip position properties are written
// separately by storePosition.
void Canvas::setPlace(const CanvasSelection &selection, QPointF topLeft)
{
    const float left = float(topLeft.x());
    const float top = float(topLeft.y());
    switch (selection.kind) {
    case CanvasSelection::Kind::Page: return;
    case CanvasSelection::Kind::MenuFrame:
        m_page.menu.Frame1.Left = left;
        m_page.menu.Frame1.Top = top;
        emit m_page.menu.changed();
        return;
    case CanvasSelection::Kind::Guestbook:
        m_page.Gbook.Left = left;
        m_page.Gbook.Top = top;
        emit m_page.Gbook.changed();
        return;
    case CanvasSelection::Kind::Element:
        if (ElementBase *e = m_page.element(selection.element)) {
            e->Left = left;
            e->Top = top;
            emit e->changed();
        }
        return;
    }
}

QWidget *Canvas::widgetOf(const CanvasSelection &selection) const
{
    switch (selection.kind) {
    case CanvasSelection::Kind::Page: return nullptr;
    case CanvasSelection::Kind::MenuFrame: return m_menuView;
    case CanvasSelection::Kind::Guestbook: return m_gbView;
    case CanvasSelection::Kind::Element: return viewOf(selection.element);
    }
    return nullptr;
}

void Canvas::setObjectVisible(const CanvasSelection &selection, bool visible)
{
    if (selection.kind == CanvasSelection::Kind::Guestbook) {
        m_page.Gbook.Visible = visible;
        emit m_page.Gbook.changed();
    } else if (selection.kind == CanvasSelection::Kind::Element) {
        if (ElementBase *e = m_page.element(selection.element)) {
            e->Visible = visible;
            emit e->changed();
        }
    }
}

void Canvas::storePosition(const CanvasSelection &selection)
{
    const QRectF place = placeOf(selection);
    // Rounded once by canvasrules::wholeTwips for whichever kind's integer fields take them.
    const int left = canvasrules::wholeTwips(float(place.left()));
    const int top = canvasrules::wholeTwips(float(place.top()));
    if (selection.kind == CanvasSelection::Kind::Guestbook) {
        // The guestbook takes the float place through placeAt, not the rounded values above.
        m_page.Gbook.placeAt(float(place.left()), float(place.top()));
        return;
    }
    if (selection.kind != CanvasSelection::Kind::Element)
        return;  // the menu frame keeps no position properties
    m_page.visit(selection.element, [&](auto &e) {
        using T = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<T, TextLine>) {
            e.L_PozTop = top;
            e.L_PozLeft = left;
            // A text line also calls L_Resize once its new position is set.
            e.L_Resize();
        } else if constexpr (std::is_same_v<T, PictureText>) {
            e.F_PozTop = top;
            e.F_PozLeft = left;
        } else if constexpr (std::is_same_v<T, TextWindow>) {
            e.T_PozTop = top;
            e.T_PozLeft = left;
        } else {  // Picture, Banner
            e.B_PozTop = top;
            e.B_PozLeft = left;
        }
    });
}

// ---- Adding and deleting ----------------------------------------------------

ElementRef Canvas::addElement(ElementKind kind, int &cascadeOffset)
{
    // Given the visible part of the page, placement::addElement puts the new element in view where
    // it covers nothing.
    const ElementRef ref =
        placement::addElement(m_page, kind, cascadeOffset, placement::EditorHeight, visiblePageTwips());
    // Index 0 means no free index: nothing is pushed and the selection stays.
    if (ref.index == 0)
        return ref;
    // The element already exists, and QUndoStack::push runs the command's redo at once.
    m_undo->push(new CanvasShowCommand(*this, {CanvasSelection::Kind::Element, ref}, CanvasShowCommand::Kind::Add));
    selectElement(ref);
    return ref;
}

void Canvas::addGuestbook()
{
    // Adding a guestbook that is already shown only selects it, with no undo step.
    if (!m_page.Gbook.Visible) {
        placement::addGuestbook(m_page);
        m_undo->push(new CanvasShowCommand(*this, {CanvasSelection::Kind::Guestbook}, CanvasShowCommand::Kind::Add));
    }
    selectGuestbook();
}

void Canvas::deleteSelected()
{
    const CanvasSelection selection = m_selection;
    // The page and the menu frame are never deleted, and while m_state.NameEntered is false
    // nothing is.
    if (selection.kind == CanvasSelection::Kind::Page || selection.kind == CanvasSelection::Kind::MenuFrame
        || !m_state.NameEntered)
        return;
    const Question question{QString::fromUtf16(canvastexts::DeleteQuestion), QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Question};
    // Only an explicit Yes deletes, and the delete is pushed as an undoable CanvasShowCommand.
    if (m_asker.ask(window(), question) != QMessageBox::Yes)
        return;
    m_undo->push(new CanvasShowCommand(*this, selection, CanvasShowCommand::Kind::Delete));
}

// ---- Moving -----------------------------------------------------------------

void Canvas::markerPressed(QPoint pressPx)
{
    // The press as an offset from the object's corner, which the marker may stand beside.
    const QPointF corner = placeOf(m_selection).topLeft();
    // Example: if markerPlace puts the marker 60 twips left of the corner, a press 90 twips into
    // the marker gives an offset of 30 from the corner.
    const QPointF fromCorner =
        QPointF(twips::fromPx(pressPx.x()), twips::fromPx(pressPx.y())) + markerPlaceOf(corner) - corner;
    // A second press during a move, or a press while the page is selected, starts nothing.
    if (m_moving || !beginMove(fromCorner))
        return;
    // The rubber band belongs to the window, not the canvas, so it can follow the mouse over the
    // rest of the window. It is made once and reused.
    if (!m_outline)
        m_outline = new QRubberBand(QRubberBand::Rectangle, window());
    const QRect place = twips::toPx(placeOf(m_selection).toRect());
    m_outline->setGeometry(QRect(window()->mapFromGlobal(m_surface->mapToGlobal(place.topLeft())), place.size()));
    m_outline->show();
    // Until releaseAt, every move and the release come to the canvas, wherever the mouse is.
    grabMouse(Qt::SizeAllCursor);
}

bool Canvas::beginMove(QPointF offset)
{
    if (m_selection.kind == CanvasSelection::Kind::Page)
        return false;
    m_pressOffset = canvasrules::pressOffset(offset);
    m_moveStart = placeOf(m_selection).topLeft();
    // The object's own view is hidden during the drag, so widgetAt at the drop finds what lies
    // under it rather than the view itself.
    if (QWidget *w = widgetOf(m_selection))
        w->hide();
    m_marker->hide();
    m_moving = true;
    return true;
}

void Canvas::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_moving || !m_outline)
        return;
    // The outline's corner is the mouse position less the press offset, which keeps the grip point
    // under the cursor.
    const QPoint corner = event->globalPosition().toPoint()
                          - QPoint(twips::toPx(qRound(m_pressOffset.x())), twips::toPx(qRound(m_pressOffset.y())));
    m_outline->move(window()->mapFromGlobal(corner));
}

void Canvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_moving)
        releaseAt(event->globalPosition().toPoint());
}

void Canvas::releaseAt(QPoint globalPos)
{
    releaseMouse();
    if (m_outline)
        m_outline->hide();
    // The dragged view and the marker are hidden, so the widget found is the one beneath them.
    const QWidget *target = QApplication::widgetAt(globalPos);
    const QPoint onPage = m_surface->mapFromGlobal(globalPos);
    finishMove(dropTargetOf(target), QPointF(twips::fromPx(onPage.x()), twips::fromPx(onPage.y())));
}

DropTarget Canvas::dropTargetOf(const QWidget *widget) const
{
    // A drop on nothing, or in another window, is Nowhere.
    if (!widget || widget->window() != window())
        return DropTarget::Nowhere;
    // Walks up from the widget hit until the canvas, and the first rule that matches decides.
    // Example: a drop on a child inside a JPics view reaches that view and lands on the page,
    // while inside any other element view it cancels.
    for (const QWidget *w = widget; w && w != this; w = w->parentWidget()) {
        if (w == m_marker || w == m_menuView)
            return DropTarget::Cancel;
        if (w == m_hScroll || w == m_vScroll || w == m_gbView || m_menuView->isItem(w))
            return DropTarget::BelowMenu;
        if (const auto *view = qobject_cast<const ElementView *>(w))
            return view->ref().kind == ElementKind::JPics ? DropTarget::Page : DropTarget::Cancel;
        if (w == m_surface)
            return DropTarget::Page;
    }
    // Also reached when the widget hit is the canvas itself, outside the page.
    return DropTarget::BelowMenu;  // the editor window's own controls
}

void Canvas::finishMove(DropTarget target, QPointF at)
{
    if (!m_moving)
        return;
    // Cleared first, so a second release cannot finish the same move again.
    m_moving = false;
    switch (target) {
    case DropTarget::Page:
        m_undo->push(
            new CanvasMoveCommand(*this, m_selection, m_moveStart, canvasrules::droppedPlace(at, m_pressOffset), true));
        focusDroppedLine();
        return;
    case DropTarget::BelowMenu: PlaceBelowMenu(); return;
    case DropTarget::Cancel:
    // Both put the object back where it started, with no undo step and no stored positions, and
    // applyMove shows its view again.
    case DropTarget::Nowhere: applyMove(m_selection, m_moveStart, false); return;
    }
}

void Canvas::applyMove(const CanvasSelection &selection, QPointF topLeft, bool storePositions)
{
    setPlace(selection, topLeft);
    if (QWidget *w = widgetOf(selection)) {
        // The view hidden by beginMove is shown again only if its object is visible.
        bool visible = true;  // the menu frame is always there
        if (selection.kind == CanvasSelection::Kind::Guestbook)
            visible = m_page.Gbook.Visible;
        else if (const ElementBase *e = m_page.element(selection.element);
                 e && selection.kind == CanvasSelection::Kind::Element)
            visible = e->Visible;
        w->setVisible(visible);
    }
    // The marker follows only when the moved object is the one selected.
    if (selection == m_selection)
        placeMarker(topLeft);
    if (storePositions)
        storePosition(selection);
    // Every move checks again whether the scroll bars are needed.
    TestScroll(false);
}

void Canvas::PlaceDropped()
{
    applyMove(m_selection, placeOf(m_selection).topLeft(), true);
    focusDroppedLine();
}

void Canvas::focusDroppedLine()
{
    if (m_selection.kind == CanvasSelection::Kind::Element && m_selection.element.kind == ElementKind::Lenta) {
        if (auto *line = qobject_cast<TextLineView *>(viewOf(m_selection.element)))
            line->Txt_Focus();
    }
}

void Canvas::PlaceBelowMenu()
{
    m_moving = false;
    // Moves the selection to canvasrules::belowMenu's place as an undoable step, starting from
    // where the object stands now.
    m_undo->push(new CanvasMoveCommand(*this, m_selection, placeOf(m_selection).topLeft(),
                                       canvasrules::belowMenu(m_page.menu.Frame1), false));
}

void Canvas::moveSelectedBy(QPointF delta)
{
    if (m_moving || m_selection.kind == CanvasSelection::Kind::Page)
        return;
    const QPointF from = placeOf(m_selection).topLeft();
    // Ignored during a drag. Each arrow press is its own undo step.
    m_undo->push(new CanvasMoveCommand(*this, m_selection, from, from + delta, true));
}

void Canvas::keyPressEvent(QKeyEvent *event)
{
    // Shift picks ShiftArrowStep instead of ArrowStep, and keys other than arrows go on to
    // QWidget.
    const float step = event->modifiers() & Qt::ShiftModifier ? canvasrules::ShiftArrowStep : canvasrules::ArrowStep;
    QPointF delta;
    switch (event->key()) {
    case Qt::Key_Left: delta = {-step, 0}; break;
    case Qt::Key_Right: delta = {step, 0}; break;
    case Qt::Key_Up: delta = {0, -step}; break;
    case Qt::Key_Down: delta = {0, step}; break;
    default: QWidget::keyPressEvent(event); return;
    }
    moveSelectedBy(delta);
}

// ---- Scrolling --------------------------------------------------------------

void Canvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The scroll bars are placed again for every new canvas size.
    placeScrollBars(event->size());
}

void Canvas::placeScrollBars(QSize viewport)
{
    const QSize t = twips::fromPx(viewport);
    m_vScroll->setGeometry(twips::toPx(canvasrules::verticalScrollBar(t)));
    m_hScroll->setGeometry(twips::toPx(canvasrules::horizontalScrollBar(t)));
    // A page step is a viewport's worth, which also sizes the thumb to show
    // how much of the page is in view.
    m_vScroll->setPageStep(t.height());
    m_hScroll->setPageStep(t.width());
}

void Canvas::wheelEvent(QWheelEvent *event)
{
    // The wheel scrolls the page while its scroll bar shows; with Shift, or a
    // sideways wheel, it scrolls across.
    const QPoint delta = event->angleDelta();
    // A sideways wheel or Shift scrolls across. When the matching bar is hidden, the event is
    // ignored and goes on to the parent.
    const bool across = delta.x() != 0 || (event->modifiers() & Qt::ShiftModifier);
    QScrollBar *bar = across ? m_hScroll : m_vScroll;
    if (!bar->isVisible()) {
        event->ignore();
        return;
    }
    // The bar handles the wheel with its own steps and range, which then move the surface.
    QCoreApplication::sendEvent(bar, event);
}

QList<QRect> Canvas::objectsOnScreen() const
{
    // Places are shifted by the scroll values in twips before conversion to pixels, and only their
    // parts inside the canvas on screen are kept.
    const QPointF scroll(m_hScroll->value(), m_vScroll->value());
    const QRect viewport(mapToGlobal(QPoint()), size());
    QList<QRect> onScreen;
    for (const QRectF &place : placement::takenPlaces(m_page)) {
        const QRect px = twips::toPx(place.translated(-scroll).toRect());
        const QRect shown = QRect(mapToGlobal(px.topLeft()), px.size()).intersected(viewport);
        if (!shown.isEmpty())
            onScreen << shown;
    }
    return onScreen;
}

QRectF Canvas::visiblePageTwips() const
{
    QSize shown = size();
    if (m_vScroll->isVisible())
        shown.rwidth() = m_vScroll->x();
    if (m_hScroll->isVisible())
        shown.rheight() = m_hScroll->y();
    return {QPointF(m_hScroll->value(), m_vScroll->value()), QSizeF(twips::fromPx(shown))};
}

void Canvas::TestScroll(bool atLoad)
{
    QList<QRectF> objects;
    // Every instance of each kind counts, with no Visible check, unlike takenPlaces; the guestbook
    // counts only while shown.
    auto addAll = [&](const auto &array) {
        for (const auto &[index, e] : array.instances())
            objects.append(QRectF(e->Left, e->Top, e->Width, e->Height));
    };
    addAll(m_page.JPics);
    addAll(m_page.Banners);
    addAll(m_page.Fotos);
    addAll(m_page.TxtBoxes);
    addAll(m_page.Lenta);
    if (m_page.Gbook.Visible)
        objects.append(placeOf({CanvasSelection::Kind::Guestbook}));
    objects.append(placeOf({CanvasSelection::Kind::MenuFrame}));

    const canvasrules::ScrollNeed need = canvasrules::scrollNeed(objects);
    for (const auto &[needed, bar] : {std::pair{need.vertical, m_vScroll}, std::pair{need.horizontal, m_hScroll}}) {
        if (needed) {
            // The hint comes when a bar appears, not for one the page had from its load.
            if (!atLoad && !m_scrollHintShown && bar->isHidden()) {
                m_scrollHintShown = true;
                emit hintWanted(10);
            }
            bar->show();
            bar->raise();
        } else {
            bar->hide();
            // A hidden bar goes back to 0, which through valueChanged moves the surface back to
            // the page's corner on that axis.
            bar->setValue(0);
        }
    }
}
