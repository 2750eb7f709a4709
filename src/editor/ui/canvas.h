#pragma once

#include "editor/pagedocument.h"

#include <QPointF>
#include <QWidget>

#include <map>
#include <memory>

struct AppState;
class Asker;
class FileChooser;
class QRubberBand;
class QScrollBar;
class QUndoStack;
class CanvasMarker;
class CanvasPage;
class ElementView;
class MenuFrameView;
class GuestbookPreview;

// The object selected on the canvas (CurElem): the page itself, the menu frame,
// the guestbook or an element instance.
struct CanvasSelection
{
    enum class Kind { Page, MenuFrame, Guestbook, Element };
    Kind kind = Kind::MenuFrame;
    ElementRef element{ElementKind::JPics, 0};  // only for Kind::Element

    bool operator==(const CanvasSelection &) const = default;
};

// Where a moved object was let go, and what that means for it.
enum class DropTarget {
    Page,       // the page surface or a picture element: the object goes there
    Cancel,     // another element (not a picture), the menu frame or the marker: it stays
    BelowMenu,  // the guestbook, a menu item, a scroll bar, the window's own controls
    Nowhere,    // outside the editor window: it stays
};

// The editor's canvas: the viewport (Picture1) that clips the 50000-twip page
// (Picture2) with its elements, the menu frame and the guestbook, the red
// marker bPos on the selected object, and the two scroll bars. The editor
// window places it at 120,340 twips and sizes it to the rest of the window.
//
// Element views are made as the page document creates instances, so the
// canvas is built before the menu file and the page file are read.
//
// Every move, addition and deletion is one step of undoStack(); the tool
// window's property changes can push their own commands onto it.
class Canvas : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PageTwips = 50000;  // the page is this wide and high

    // `files` answers the element views' file questions; without it the
    // canvas uses the file dialogs.
    Canvas(PageDocument &page, AppState &state, Asker &asker, QWidget *parent = nullptr, FileChooser *files = nullptr);
    ~Canvas() override;

    PageDocument &page() const { return m_page; }
    QUndoStack *undoStack() const { return m_undo; }

    // ---- Selection (CurElem) ------------------------------------------------

    // Each of these sets CurElem, puts the marker on the object's top-left
    // corner (the page: at `at`) and emits selectionChanged(). Selecting an
    // element sets its activity flag (B_Enadled, F_Enabled, T_TxBox_Active).
    void selectElement(ElementRef ref);
    void selectGuestbook();
    void selectMenuFrame();
    void selectPage(QPointF at);
    // FlyMenu's redirection while the page has no name: the marker goes to the
    // menu frame and CurElem becomes it, without a new selectionChanged().
    void redirectToMenuFrame();

    CanvasSelection selection() const { return m_selection; }
    // The model object CurElem refers to for a selection: the element, the
    // guestbook, the menu model (the frame) or the page document (the page).
    QObject *objectOf(const CanvasSelection &selection) const;

    CanvasMarker *marker() const { return m_marker; }
    // The marker's place on the page, twips.
    QPointF markerPos() const;

    // ---- Adding and deleting ------------------------------------------------

    // Adds an element of `kind` next to the menu frame by the placement rules,
    // raising the program-wide cascade offset, and selects it. One undo step.
    // Returns the new instance (index 0 when every index is taken).
    ElementRef addElement(ElementKind kind, int &cascadeOffset);
    // Shows the guestbook where it last stood and selects it.
    void addGuestbook();
    // "Удалить": with a page name and an element or the guestbook selected,
    // asks the question; on Yes hides the object, removes its picture copy
    // from the web folder and selects the menu frame. One undo step.
    void deleteSelected();

    // ---- Moving -------------------------------------------------------------

    // The marker was pressed `offset` twips from its corner: the selected object
    // and the marker are hidden while it moves. False (nothing happens) while
    // the page is selected.
    bool beginMove(QPointF offset);
    // What letting go over `widget` (nullptr: outside every window) means.
    DropTarget dropTargetOf(const QWidget *widget) const;
    // Ends the move begun by beginMove(): `at` is the drop point on the page in
    // twips (used for DropTarget::Page). Each finished move is one undo step.
    void finishMove(DropTarget target, QPointF at);
    bool moving() const { return m_moving; }

    // PlaceDropped: the object is shown at its place with the marker on it; its
    // whole-twip position properties follow; then TestScroll.
    void PlaceDropped();
    // PlaceBelowMenu: the object goes to the menu frame's Left and to its
    // Top + Width + 500 twips.
    void PlaceBelowMenu();

    // Moves the selected object by `delta` twips as one undo step, as a drop does.
    void moveSelectedBy(QPointF delta);

    // ---- Scrolling and layout -----------------------------------------------

    // Shows or hides the scroll bars from the extent of the canvas objects; the
    // first bar that appears after load (not at load) asks for the scroll hint.
    void TestScroll(bool atLoad);
    QScrollBar *HScroll1() const { return m_hScroll; }
    QScrollBar *VScroll1() const { return m_vScroll; }
    bool scrollHintShown() const { return m_scrollHintShown; }
    // The part of the page the viewport shows, twips.
    QRectF visiblePageTwips() const;
    // The menu frame, the guestbook and the visible elements where they show on
    // the screen (pixels), cut to the viewport.
    QList<QRect> objectsOnScreen() const;

    // Re-lays out every text line, banner, picture with text and text window.
    void OLL_RESIZE();

    // The page surface (Picture2) and the views on it, for the window and tests.
    QWidget *pageSurface() const;
    ElementView *viewOf(ElementRef ref) const;
    MenuFrameView *menuFrameView() const { return m_menuView; }
    GuestbookPreview *guestbookView() const { return m_gbView; }

    // The page colour changed (PageColor): the surface shows it.
    void pageColorChanged();

signals:
    // CurElem changed by a user action; the editor runs FlyMenu.
    void selectionChanged();
    // The hints window should show hint file `number` (10: the scroll hint).
    void hintWanted(int number);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class CanvasMoveCommand;
    friend class CanvasShowCommand;
    friend class CanvasMarker;

    void makeView(ElementRef ref);
    void placeScrollBars(QSize viewport);
    void pictureChosen(ElementRef ref);
    void select(const CanvasSelection &selection, QPointF markerAt, bool notify);
    // Place and size of a canvas object in twips.
    QRectF placeOf(const CanvasSelection &selection) const;
    void setPlace(const CanvasSelection &selection, QPointF topLeft);
    // Shows or hides the object as the model has it (hidden = deleted).
    void setObjectVisible(const CanvasSelection &selection, bool visible);
    QWidget *widgetOf(const CanvasSelection &selection) const;
    // Copies the float place into the whole-twip position properties.
    void storePosition(const CanvasSelection &selection);
    // The object stands at `topLeft`: its view and the marker show it there.
    void applyMove(const CanvasSelection &selection, QPointF topLeft, bool storePositions);
    // Txt_Focus of a text line that was just dropped.
    void focusDroppedLine();
    // Where the marker stands for the selected object with its corner at topLeft.
    QPointF markerPlaceOf(QPointF topLeft) const;
    void placeMarker(QPointF topLeft);
    // The marker was pressed at `pressPx` pixels inside it.
    void markerPressed(QPoint pressPx);
    // The object under a drag is let go at a point of the screen.
    void releaseAt(QPoint globalPos);
    QRectF viewTwips(const QWidget *widget) const;

    PageDocument &m_page;
    AppState &m_state;
    Asker &m_asker;
    std::unique_ptr<FileChooser> m_ownFiles;
    FileChooser &m_files;
    QUndoStack *m_undo;
    QRubberBand *m_outline = nullptr;
    CanvasPage *m_surface = nullptr;
    CanvasMarker *m_marker = nullptr;
    MenuFrameView *m_menuView = nullptr;
    GuestbookPreview *m_gbView = nullptr;
    QScrollBar *m_hScroll = nullptr;
    QScrollBar *m_vScroll = nullptr;
    std::map<std::pair<int, int>, ElementView *> m_views;  // (kind, index)

    CanvasSelection m_selection;
    bool m_moving = false;
    QPointF m_moveStart;    // where the object stood when the move began
    QPointF m_pressOffset;  // whole twips from the marker's corner
    bool m_scrollHintShown = false;
};
