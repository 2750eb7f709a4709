/*
 * Builds and runs the page editor window. The constructor wires the canvas, the prompt timer, the
 * tool panels and the shared tool and hints windows, and buildToolbar makes the six picture
 * buttons from the Toolbar table. load resets program-wide state, reads the menu and page files
 * into m_page and starts the timer, queueing damage messages to be shown after the window appears.
 * Toolbar handlers drive the canvas, the add-element dialog and the save. The back and close paths
 * ask their questions and end by emitting leaveToChooser or endProgram, and the destructor undoes
 * what the constructor attached to the tool window.
 */
#include "editor/ui/editorwindow.h"

#include "app/appstate.h"
#include "app/apptexts.h"
#include "app/platformcolor.h"
#include "app/twips.h"
#include "app/ui/asker.h"
#include "app/ui/hintsswitch.h"
#include "app/ui/hintswindow.h"
#include "app/ui/picturebutton.h"
#include "app/ui/widgets.h"
#include "editor/editortexts.h"
#include "editor/editorwindowlayout.h"
#include "editor/ui/canvas.h"
#include "editor/ui/editorwindowtexts.h"
#include "menu/menutexts.h"
#include "panels/toolwindowlayout.h"
#include "panels/ui/toolwindow.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace layout = editorwindowlayout;

namespace {

// One toolbar button: the object names of the picture and its label, the caption, an optional tip,
// the left edge in twips, and the released and pressed face files.
struct ToolbarSpec
{
    const char *picture;
    const char *label;
    const char16_t *caption;
    const char16_t *tip;  // nullptr: none
    int left;
    const char *released;
    // Tools and Hints have no pressed face here, so Check1_Dwn and arrangeAround swap their faces
    // by hand.
    const char *pressed;  // nullptr: a state face set by the editor
};

// In the order of EditorWindow::Button.
constexpr ToolbarSpec Toolbar[] = {
    {"Image5", "Lbl1", editorwindowtexts::Back, editorwindowtexts::BackTip, layout::BackLeft, "violet.bmp",
     "violet_D.bmp"},
    {"Image6", "Label3", editorwindowtexts::Hints, nullptr, layout::HintsLeft, "SILVER.bmp", nullptr},
    {"Image1", "Label4", editorwindowtexts::Add, editorwindowtexts::AddTip, layout::AddLeft, "GRN.bmp", "GRN_D.bmp"},
    {"Image3", "Label5", editorwindowtexts::Remove, editorwindowtexts::RemoveTip, layout::RemoveLeft, "RD.bmp",
     "RD_D.bmp"},
    {"Image2", "Label6", editorwindowtexts::Tools, nullptr, layout::ToolsLeft, "BLUE.bmp", nullptr},
    {"Image4", "Label2", editorwindowtexts::Save, editorwindowtexts::SaveTip, layout::SaveLeft, "yellow.bmp",
     "YELLOW_D.bmp"},
};

}  // namespace

// m_page is built in the initializer list, so it already exists when the canvas, the panels and
// the hints switch are given references to it below.
EditorWindow::EditorWindow(AppState &state, Asker &asker, ToolWindow &tools, HintsSwitch &hints, int &cascadeOffset,
                           QWidget *parent, FileChooser *files)
    : SkinnedWindow(state.paths.tls(), Qt::Window, parent), m_state(state), m_asker(asker), m_tools(tools),
      m_hints(hints), m_cascadeOffset(cascadeOffset), m_page(state.paths, *this)
{
    setObjectName("Form4");
    setWindowTitle(QString::fromUtf16(editorwindowtexts::WindowTitle));
    setCaptionText(QString::fromUtf16(apptexts::ProgramCaption));
    setMinButton(false);
    setMaxButton(false);
    setBackground(this, platformcolor::toQColor(platformcolor::ButtonFace));

    // The canvas comes first: its views are made as the page file is read.
    m_canvas = new Canvas(m_page, state, asker, this, files);
    m_canvas->setObjectName("Picture1");
    // Every change of the canvas selection rearranges the tool window through FlyMenu.
    connect(m_canvas, &Canvas::selectionChanged, this, &EditorWindow::FlyMenu);
    // HlpOFF(false) is the call hintsPressed makes when the hints are hidden, so the hints window
    // is switched on before the numbered hint is shown in it.
    connect(m_canvas, &Canvas::hintWanted, this, [this](int number) {
        m_hints.HlpOFF(false);
        hintFile(number);
    });
    buildToolbar();

    m_timer = new QTimer(this);
    m_timer->setObjectName("Timer1");
    // The timer is only configured here; load starts it.
    m_timer->setInterval(layout::PromptIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &EditorWindow::Timer1_Timer);

    m_panels = new ToolPanels(m_page, *this, this);
    connect(m_panels, &ToolPanels::changeMade, this, &EditorWindow::panelChanged);
    m_tools.setAsker(asker);
    m_tools.attach(*m_panels);
    // Ctrl+Z and Ctrl+Y work from the tool window too.
    m_tools.addActions(m_canvas->actions());
    // Each connection to the tool window is kept so the destructor can disconnect it, because
    // m_tools is held by reference and is not destroyed with this editor.
    m_toolConnections << connect(&m_tools, &ToolWindow::useButtonsReleased, this, &EditorWindow::useButtonsReleased);
    m_toolConnections << connect(&m_tools, &ToolWindow::menuColourReleased, this, &EditorWindow::menuColourReleased);
    m_toolConnections << connect(&m_tools, &ToolWindow::pageNameEdited, this, &EditorWindow::pageNameChanged);
    m_toolConnections << connect(&m_tools, &ToolWindow::hiddenByUser, this, [this] { Check1_Dwn(false); });
    // A meta-panel edit copies the title and every keyword into the page document first, then on
    // into AppState, so both hold the same description.
    m_toolConnections << connect(&m_tools.metaPanel(), &MetaPanel::pMetaChng, this, [this] {
        const MetaPanel &meta = m_tools.metaPanel();
        m_page.PageTitle = meta.M_TITLE;
        for (int i = 0; i < MetaPanel::KeywordCount; ++i)
            m_page.PageKeyW[size_t(i)] = meta.M_KeyW[size_t(i)];
        copyDescriptionToState();
    });
    // The hints switch learns the editor, its neighbouring tool window, the Hints face button and
    // the menu frame it works with.
    m_hints.setEditor(this);
    m_hints.setNeighbour(&m_tools);
    m_hints.setFaceButton(button(Button::Hints));
    m_hints.setMenuFrame(&m_page.menu);
}

// The actions added to the tool window in the constructor are removed again, and the panels are
// detached, so the tool window keeps nothing that belongs to this editor.
EditorWindow::~EditorWindow()
{
    for (const QMetaObject::Connection &c : m_toolConnections)
        disconnect(c);
    for (QAction *action : m_canvas->actions())
        m_tools.removeAction(action);
    m_tools.detach();
    // m_addDialog is a QPointer, so it is null once the dialog has been deleted and an open dialog
    // is the only one closed here.
    if (m_addDialog)
        m_addDialog->close();
}

void EditorWindow::buildToolbar()
{
    // The loop runs over the six slots of m_buttons, and Toolbar lists its rows in Button order,
    // so button(Button::Save), for example, returns the picture made from the sixth row.
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const ToolbarSpec &entry = Toolbar[i];
        auto *picture = new PictureButton(skinFolder(), this);
        picture->setObjectName(entry.picture);
        if (entry.pressed)
            picture->setFaces(entry.released, entry.pressed);
        else
            picture->setFace(entry.released);
        // The label lies on the same rect as its picture, and resizeEvent keeps both raised.
        auto *label = new ButtonLabel(QString::fromUtf16(entry.caption), picture, this);
        label->setObjectName(entry.label);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(skinFont(8.25, true));
        if (entry.tip) {
            picture->setToolTip(QString::fromUtf16(entry.tip));
            label->setToolTip(QString::fromUtf16(entry.tip));
        }
        // Every button is at the top edge and has the same size; only the left edge differs from
        // row to row.
        const QRect place{{entry.left, 0}, layout::ToolbarButton};
        placeTwips(picture, place);
        placeTwips(label, place);
        m_buttons[i] = picture;
        m_labels[i] = label;
    }
    connect(button(Button::Back), &PictureButton::released, this, &EditorWindow::backReleased);
    // Hints and Tools react on press, because they act as switches, while the other buttons act on
    // release.
    connect(button(Button::Hints), &PictureButton::pressed, this, &EditorWindow::hintsPressed);
    connect(button(Button::Add), &PictureButton::released, this, &EditorWindow::addReleased);
    connect(button(Button::Remove), &PictureButton::released, this, &EditorWindow::removeReleased);
    connect(button(Button::Tools), &PictureButton::pressed, this, &EditorWindow::toolsPressed);
    connect(button(Button::Save), &PictureButton::released, this, &EditorWindow::saveReleased);

    m_minimise = new PictureButton(skinFolder(), this);
    m_minimise->setObjectName("btH");
    m_minimise->setFaces("bt_H.bmp", "bt_HD.bmp");
    placeTwips(m_minimise, layout::MinimiseButton);
    connect(m_minimise, &PictureButton::released, this, &EditorWindow::minimiseReleased);
    m_close = new PictureButton(skinFolder(), this);
    m_close->setObjectName("btX");
    m_close->setFaces("bt_X.bmp", "bt_HD.bmp");
    placeTwips(m_close, layout::CloseButton);
    connect(m_close, &PictureButton::released, this, &EditorWindow::closeReleased);
}

// Set-up for a freshly opened page; the numbered steps follow the order in which the program-wide
// values, the files and the tool window depend on each other.
void EditorWindow::load()
{
    // 1. Hints off, the window's size, the tool window beside the editor.
    m_state.HintsHidden = true;
    resizeTwips(layout::WindowSize);
    // Fixing the size to the one just set stops the user from resizing the window.
    setFixedSize(size());
    centreOnScreen(this);

    // 2. The program-wide values and the editor's own.
    m_state.resetForEditor();
    m_ticks = 0;
    m_blink = false;
    m_leaving = false;
    SaveOK = false;
    // Clearing the tag makes Timer1_Timer, while the menu frame is selected and the page is named,
    // run its one-time block again, which sets the tag to "1".
    m_tools.setPageNameTag(QString());

    // 3 and 4. The menu file, then the page file.
    const PageOpen opened = openPageForEditing(m_page, m_state.CurPage, m_state.PagePath);
    // Damage messages are only collected here, because the window is not yet visible; showEvent
    // shows them.
    if (!opened.menuDamage.isEmpty())
        m_loadMessages << opened.menuDamage;
    if (opened.page.damaged)
        m_loadMessages << QString::fromUtf16(editortexts::DamagedPage);
    m_state.PageColorName = m_page.PageColorName;
    m_state.MenuColorName = m_page.MenuColorName;
    copyDescriptionToState();
    m_canvas->pageColorChanged();
    m_tools.setPageName(m_page.menu.pageNameBox);
    // Calling the handler directly sets NameEntered from the loaded name; an empty name also
    // clears the tag and starts the timer.
    pageNameChanged(m_page.menu.pageNameBox);

    // 5. Scroll bars; the tool window where it covers none of the page.
    m_canvas->TestScroll(true);
    // objectsOnScreen lets the tool window be placed where it covers none of the page.
    placeBesideEditor(&m_tools, m_tools.size(), this, {}, m_canvas->objectsOnScreen());

    // 6. The menu frame selected, the tool window arranged, the title bar.
    m_canvas->selectMenuFrame();
    // With StartDone false, Timer1_Timer switches the tools on after PromptToolsAfterTick ticks
    // once the page is named, and marks the page as saved.
    m_state.StartDone = false;
    setCaptionBar(false);
    setCaptionBar(true);
    m_timer->start();
}

// Shares the page's title and keyword array with the rest of the program; it runs after load and
// after every meta-panel edit.
void EditorWindow::copyDescriptionToState()
{
    m_state.PageTitle = m_page.PageTitle;
    m_state.PageKeyW = m_page.PageKeyW;
}

void EditorWindow::showEvent(QShowEvent *event)
{
    SkinnedWindow::showEvent(event);
    if (!m_loadMessages.isEmpty())
        QTimer::singleShot(0, this, &EditorWindow::showLoadMessages);
}

void EditorWindow::showLoadMessages()
{
    // The list is emptied before the first question, so a showEvent during a modal question finds
    // nothing and queues nothing twice.
    const QStringList messages = std::exchange(m_loadMessages, {});
    for (const QString &message : messages)
        m_asker.ask(this, {message, QMessageBox::Ok, QMessageBox::Warning, true});
}

void EditorWindow::resizeEvent(QResizeEvent *event)
{
    SkinnedWindow::resizeEvent(event);
    // arrangeAround returns while the window is hidden or minimised, so this resize only brings
    // the side windows back when the editor is on screen.
    arrangeAround();
    // Sizes are worked in twips; the caption spans the whole width and the canvas place is derived
    // from the window size.
    const QSize window = twips::fromPx(size());
    placeCaption({0, 0, window.width(), layout::CaptionHeight}, layout::LightLabel, layout::ShadowLabel);
    placeTwips(m_canvas, layout::canvasPlace(window));
    // Raising every toolbar button, label and title button keeps them above the caption and the
    // canvas just placed.
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->raise();
        m_labels[i]->raise();
    }
    m_minimise->raise();
    m_close->raise();
}

void EditorWindow::arrangeAround()
{
    // Side windows are never shown around an editor that is hidden or minimised.
    if (!isVisible() || isMinimized())
        return;
    if (m_state.ToolsShown)
        m_tools.show();
    if (!m_state.HintsHidden) {
        m_hints.window()->show();
        // The Hints row has no pressed face, so the pressed look is set here whenever the hints
        // are on.
        button(Button::Hints)->setFace("SILVER_D.bmp");
    }
}

void EditorWindow::changeEvent(QEvent *event)
{
    SkinnedWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Minimising hides the tool and hints windows without changing their switches, so
    // arrangeAround restores them on the way back.
    if (isMinimized()) {
        if (m_state.ToolsShown)
            m_tools.hide();
        // The hints window is only touched once it has been created.
        if (!m_state.HintsHidden && m_hints.windowCreated())
            m_hints.window()->hide();
    } else {
        arrangeAround();
    }
}

void EditorWindow::paintEvent(QPaintEvent *event)
{
    SkinnedWindow::paintEvent(event);
    // The grey frame shape around the page.
    QPainter painter(this);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    const QSize shape = size() - layout::FrameShapeShrinkPx;
    painter.drawRect(QRect(QPoint(0, 0), shape));
}

void EditorWindow::hintFile(int number)
{
    m_hints.window()->showHint(number);
}

// ---- The toolbar --------------------------------------------------------------

void EditorWindow::toolsPressed()
{
    // The tools switch does nothing until the page has a name; after that it toggles ToolsShown.
    if (!m_state.NameEntered)
        return;
    Check1_Dwn(!m_state.ToolsShown);
}

void EditorWindow::hintsPressed()
{
    m_hints.HlpOFF(!m_state.HintsHidden);
}

void EditorWindow::addReleased()
{
    // Adding is also blocked until the page is named.
    if (!m_state.NameEntered)
        return;
    // Only one add-element dialog is open at a time: a second press closes the first before making
    // a new one.
    if (m_addDialog)
        m_addDialog->close();
    m_addDialog = new AddElementDialog(m_state.paths, this);
    // The dialog opens at a fixed twips offset from the editor's top-left corner.
    m_addDialog->move(pos() + twips::toPx(layout::AddDialogFromEditor));
    connect(m_addDialog, &AddElementDialog::chosen, this, &EditorWindow::addChosen);
    m_addDialog->show();
}

void EditorWindow::addChosen(AddElementDialog::Choice choice)
{
    // The guestbook has no ElementKinds row and takes its own path.
    if (choice == AddElementDialog::Choice::Guestbook) {
        m_canvas->addGuestbook();
        return;
    }
    // The loop does not stop at the first match, so every row whose addFrame equals the choice
    // adds an element; the program-wide cascade offset is passed on each time.
    for (const ElementKindRow &row : ElementKinds) {
        if (row.addFrame == int(choice))
            m_canvas->addElement(row.kind, m_cascadeOffset);
    }
}

void EditorWindow::removeReleased()
{
    m_canvas->deleteSelected();
}

void EditorWindow::minimiseReleased()
{
    showMinimized();
}

void EditorWindow::closeReleased()
{
    // The prompt timer is stopped while the question is open, and on No it is restarted so the
    // prompt goes on.
    m_timer->stop();
    // Check1_Dwn(false) also clears ToolsShown and resets the Tools face.
    Check1_Dwn(false);
    const Question question{QString::fromUtf16(editorwindowtexts::EndQuestion), QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Question, false};
    if (m_asker.ask(this, question) != QMessageBox::Yes) {
        m_timer->start();
        return;
    }
    // m_ending lets the closeEvent that follows pass through without asking again.
    m_ending = true;
    m_tools.hide();
    emit endProgram();
}

// Once the end has been confirmed, or while the window is hidden, the close goes through unasked.
void EditorWindow::closeEvent(QCloseEvent *event)
{
    // The window system's close asks as the close button does.
    if (!m_ending && isVisible()) {
        event->ignore();
        closeReleased();
        return;
    }
    SkinnedWindow::closeEvent(event);
}

void EditorWindow::backReleased()
{
    // The question is only asked while there are unsaved changes on a named page; No leaves
    // without saving, and Cancel stays in the editor.
    if (!SaveOK && m_state.NameEntered) {
        const Question question{QString::fromUtf16(editorwindowtexts::SaveChangesQuestion),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question, false};
        const auto answer = m_asker.ask(this, question);
        if (answer == QMessageBox::Cancel)
            return;
        if (answer == QMessageBox::Yes) {
            // m_leaving tells runSave not to emit published, because the editor is heading back to
            // the chooser.
            m_leaving = true;
            // A save that was refused or failed keeps the editor open, so the
            // changes are not lost on the way back.
            const bool written = runSave();
            m_leaving = false;
            if (!written)
                return;
        }
    }
    m_timer->stop();
    m_tools.hide();
    if (m_hints.windowCreated())
        m_hints.window()->hide();
    // m_ending is set before the signal, so a close of this window after leaving is not asked
    // about.
    m_ending = true;
    emit leaveToChooser();
}

// ---- MenuHost and SaveQuestions ------------------------------------------------

bool EditorWindow::confirmButtonRemoval()
{
    // Only a Yes answer confirms the removal; No or a dismissed box keeps the button.
    return m_asker.ask(this, {QString::fromUtf16(menutexts::RemoveButtonQuestion), QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::Question, false})
           == QMessageBox::Yes;
}

// The menu frame's request for panels is answered the same way as a selection change.
void EditorWindow::showSelectionPanels()
{
    FlyMenu();
}

bool EditorWindow::saveAsDraft(const QString &question)
{
    // A Yes answer means the page is saved as a draft.
    return m_asker.ask(this, {question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning, true})
           == QMessageBox::Yes;
}
