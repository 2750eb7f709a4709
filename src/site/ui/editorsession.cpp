/*
 * Keeps at most one editor window, opened by the chooser through openEditor and wired back to this
 * session. After a save it shows the page in a browser and the publish dialog. That dialog's
 * answer either ends the program, returns to the still-open editor, or closes it and reopens the
 * chooser. Page removal runs here too, passing the session itself as the menu host.
 */
#include "site/ui/editorsession.h"

#include "app/appstate.h"
#include "app/ui/asker.h"
#include "app/ui/hintsswitch.h"
#include "app/ui/hintswindow.h"
#include "app/ui/picturebutton.h"
#include "editor/ui/editorwindow.h"
#include "html/pageremoval.h"
#include "html/publishtexts.h"
#include "html/upload.h"
#include "panels/ui/toolwindow.h"
#include "site/sitetexts.h"
#include "site/ui/pagechooser.h"

EditorSession::EditorSession(AppState &state, Asker &asker, ToolWindow &tools, HintsSwitch &hints, QObject *parent)
    : QObject(parent), m_state(state), m_asker(asker), m_tools(tools), m_hints(hints)
{ }

EditorSession::~EditorSession()
{
    delete m_editor;
}

void EditorSession::openEditor(bool saveOk)
{
    // An earlier editor is hidden and dropped before the new one is made.
    closeEditor();
    m_editor = new EditorWindow(m_state, m_asker, m_tools, m_hints, m_cascadeOffset, nullptr, m_files);
    connect(m_editor, &EditorWindow::published, this, &EditorSession::showPublished);
    connect(m_editor, &EditorWindow::leaveToChooser, this, &EditorSession::backToChooser);
    connect(m_editor, &EditorWindow::endProgram, this, &EditorSession::endProgram);
    m_editor->load();
    m_editor->show();
    m_editor->SaveOK = saveOk;
}

void EditorSession::closeEditor()
{
    if (!m_editor)
        return;
    m_editor->hide();
    // Deferred, because closeEditor can run inside a slot of the editor's own leaveToChooser
    // signal, and deleting the sender there would destroy it mid-emit.
    m_editor->deleteLater();
    m_editor = nullptr;
}

PublishDialog *EditorSession::publishDialog()
{
    // Made on first use and connected once, so later calls reuse the same dialog.
    if (!m_publish) {
        m_publish = std::make_unique<PublishDialog>(m_state.paths.tls());
        connect(m_publish.get(), &PublishDialog::answered, this, &EditorSession::answer);
    }
    return m_publish.get();
}

void EditorSession::showPublished(const QString &htmlFile)
{
    // A browser that cannot be started only warns; the publish dialog still follows.
    if (!m_preview.show(htmlFile))
        m_asker.ask(nullptr, {QString::fromUtf16(publishtexts::NoBrowser).arg(htmlFile), QMessageBox::Ok,
                              QMessageBox::Warning, false});
    m_tools.hide();
    publishDialog()->showOver(nullptr);
}

void EditorSession::answer(PublishDialog::Answer answer)
{
    switch (answer) {
    case PublishDialog::Answer::SendNow: {
        if (const QString error = upload::startUpload(m_state.programFolder, m_state.paths); !error.isEmpty())
            m_asker.ask(nullptr, {error, QMessageBox::Ok, QMessageBox::Warning, true});
        // Asked even after an upload error; No ends the program and returns before the preview is
        // closed.
        const Question more{QString::fromUtf16(publishtexts::MorePages), QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Question, false};
        if (m_asker.ask(nullptr, more) != QMessageBox::Yes) {
            emit endProgram();
            return;
        }
        backToEditor();
        break;
    }
    case PublishDialog::Answer::SendLater:
        m_tools.hide();
        closeEditor();
        if (m_chooser)
            m_chooser->openChooser();
        break;
    case PublishDialog::Answer::ChangePage: backToEditor(); break;
    }
    m_preview.close();
}

void EditorSession::backToEditor()
{
    if (!m_editor)
        return;
    m_editor->show();
    // Tools and hints come back only as the state flags say.
    if (m_state.ToolsShown)
        m_tools.show();
    if (!m_state.HintsHidden)
        m_hints.window()->show();
}

void EditorSession::backToChooser()
{
    closeEditor();
    if (m_chooser)
        m_chooser->openChooser();
}

void EditorSession::removePage()
{
    // PagePath is set from CurPage before the question, whatever the answer.
    m_state.PagePath = m_state.paths.pageFile(m_state.CurPage);
    if (m_chooser)
        m_chooser->hide();
    m_hints.HlpOFF(true);
    m_state.ToolsShown = false;
    m_tools.hide();

    const Question question{QString::fromUtf16(sitetexts::RemovePageQuestion), QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Question, false};
    if (m_asker.ask(m_chooser, question) == QMessageBox::Yes) {
        if (const QString error = RemovePublishedPage(m_state.paths, m_state.CurPage, *this); !error.isEmpty())
            m_asker.ask(m_chooser, {error, QMessageBox::Ok, QMessageBox::Critical, true});
    }
    // Reopening reloads the page list, after Yes or No alike.
    if (m_chooser)
        m_chooser->openChooser();
}
