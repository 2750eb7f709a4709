#pragma once

#include "app/ui/skinnedwindow.h"
#include "editor/pagedocument.h"
#include "editor/pagefile.h"
#include "editor/ui/adddialog.h"
#include "panels/toolpanels.h"

#include <QPointer>

struct AppState;
class Asker;
class ButtonLabel;
class Canvas;
class FileChooser;
class HintsSwitch;
class PictureButton;
class QTimer;
class ToolWindow;

// Form4, the page editor: the canvas with the page, the toolbar, the start-up
// prompt for the page's name, the save command and the way back to the chooser.
// One editor window is made for each page opened; it owns the page document.
class EditorWindow : public SkinnedWindow, public MenuHost, public SaveQuestions, public ToolHost
{
    Q_OBJECT
public:
    enum class Button { Back, Hints, Add, Remove, Tools, Save };

    // cascadeOffset is the program-wide offset of the add-element dialog.
    // `files` answers the element views' file questions (tests); without it
    // the file dialogs are used.
    EditorWindow(AppState &state, Asker &asker, ToolWindow &tools, HintsSwitch &hints, int &cascadeOffset,
                 QWidget *parent = nullptr, FileChooser *files = nullptr);
    ~EditorWindow() override;

    // The load: program-wide values reset, the menu file and the page file read
    // onto the canvas, the tool window arranged and placed beside the editor.
    // Messages about a damaged menu or page file are shown once the editor is
    // visible.
    void load();

    PageDocument &page() { return m_page; }
    Canvas *canvas() const { return m_canvas; }
    QTimer *timer() const { return m_timer; }

    // True while the canvas holds no unsaved change.
    bool SaveOK = false;

    // ---- Switches and the tool window --------------------------------------

    void Check1_Dwn(bool show);
    // Arranges the tool window for CurElem.
    void FlyMenu();
    // The tool window's panel models for this page.
    ToolPanels &toolPanels() { return *m_panels; }
    // One tick of the start-up prompt.
    void Timer1_Timer();
    // The page-name box changed (typed by the user, or set by the load).
    void pageNameChanged(const QString &text);

    // ---- The toolbar -------------------------------------------------------

    PictureButton *button(Button b) const { return m_buttons[size_t(b)]; }
    ButtonLabel *buttonLabel(Button b) const { return m_labels[size_t(b)]; }
    PictureButton *minimiseButton() const { return m_minimise; }
    PictureButton *closeButton() const { return m_close; }

    void toolsPressed();
    void hintsPressed();
    void addReleased();
    void removeReleased();
    void saveReleased();
    void backReleased();
    void closeReleased();
    void minimiseReleased();

    // The add-element dialog while it is open.
    AddElementDialog *addDialog() const { return m_addDialog; }
    void addChosen(AddElementDialog::Choice choice);

    // ---- MenuHost and SaveQuestions ----------------------------------------

    bool confirmButtonRemoval() override;
    void showSelectionPanels() override;
    void showButtonTools() override;
    bool saveAsDraft(const QString &question) override;

    // ---- ToolHost ----------------------------------------------------------

    void TestScroll() override;
    bool toolWindowVisible() const override;
    void warn(const QString &text) override;
    void rearrange() override;

signals:
    // A page was saved and published by "Сохранить": show it and ask about
    // handing it over. The editor and the tool window are hidden already.
    void published(const QString &htmlFile);
    // " Назад ": back to the chooser; the editor is to be closed.
    void leaveToChooser();
    // The user confirmed ending the program.
    void endProgram();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildToolbar();
    // The editor's resize handling: tool and hints windows shown as their
    // switches say, the caption laid out.
    void arrangeAround();
    // The save; true when the page file was written.
    bool runSave();
    void copyDescriptionToState();
    void showLoadMessages();
    void hintFile(int number);
    // The canvas selection as the tool window's panels name it.
    ToolSelection toolSelection() const;
    // A panel handler changed the page: one step of the undo stack.
    void panelChanged(const PanelChange &change);
    void useButtonsReleased();
    void menuColourReleased();

    AppState &m_state;
    Asker &m_asker;
    ToolWindow &m_tools;
    HintsSwitch &m_hints;
    int &m_cascadeOffset;
    PageDocument m_page;
    Canvas *m_canvas;
    ToolPanels *m_panels;
    QTimer *m_timer;
    std::array<PictureButton *, 6> m_buttons{};
    std::array<ButtonLabel *, 6> m_labels{};
    PictureButton *m_minimise;
    PictureButton *m_close;
    QPointer<AddElementDialog> m_addDialog;
    QList<QMetaObject::Connection> m_toolConnections;

    int m_ticks = 0;
    bool m_blink = false;
    bool m_refillingPanels = false;  // FlyMenu after an undo or redo
    bool m_leaving = false;          // the save was started by " Назад "
    bool m_ending = false;           // the end of the program was confirmed
    QStringList m_loadMessages;
};
