#pragma once

#include "app/ui/editorhost.h"
#include "editor/ui/editorwindow.h"
#include "html/preview.h"
#include "html/ui/publishdialog.h"
#include "menu/menumodel.h"

#include <QObject>
#include <QPointer>

#include <memory>

struct AppState;
class Asker;
class FileChooser;
class HintsSwitch;
class PageChooser;
class ToolWindow;

// The editor as the chooser opens it, and what follows a save: the page shown
// in a browser and the publish question with its three answers. Also removes a
// page (2 and up) for the chooser. Lives for the whole run.
class EditorSession : public QObject, public EditorHost, public MenuHost
{
    Q_OBJECT
public:
    EditorSession(AppState &state, Asker &asker, ToolWindow &tools, HintsSwitch &hints, QObject *parent = nullptr);
    ~EditorSession() override;

    void setChooser(PageChooser *chooser) { m_chooser = chooser; }
    // Answers the element views' file questions (tests); the file dialogs otherwise.
    void setFileChooser(FileChooser *files) { m_files = files; }

    void openEditor(bool saveOk) override;
    void removePage() override;

    EditorWindow *editor() const { return m_editor; }
    PublishDialog *publishDialog();
    PagePreview &preview() { return m_preview; }

    // The publish dialog's answers.
    void answer(PublishDialog::Answer answer);

    // The menu of a page being removed asks nothing.
    bool confirmButtonRemoval() override { return false; }
    void showSelectionPanels() override { }
    void showButtonTools() override { }

signals:
    // The user confirmed ending the program.
    void endProgram();

private:
    void showPublished(const QString &htmlFile);
    void backToEditor();
    void backToChooser();
    void closeEditor();

    AppState &m_state;
    Asker &m_asker;
    ToolWindow &m_tools;
    HintsSwitch &m_hints;
    PageChooser *m_chooser = nullptr;
    FileChooser *m_files = nullptr;
    QPointer<EditorWindow> m_editor;
    std::unique_ptr<PublishDialog> m_publish;
    PagePreview m_preview;
    int m_cascadeOffset = 0;  // the add-element dialog's offset, for the whole run
};
