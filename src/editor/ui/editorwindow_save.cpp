// The editor's save command: the page description check, the page file and
// the menu, the HTML page, then the preview and the publish question.

#include "editor/ui/editorwindow.h"

#include "app/appstate.h"
#include "app/ui/asker.h"
#include "app/ui/hintsswitch.h"
#include "app/ui/hintswindow.h"
#include "app/ui/picturebutton.h"
#include "editor/editortexts.h"
#include "editor/ui/canvas.h"
#include "html/savesite.h"
#include "panels/ui/toolwindow.h"

void EditorWindow::saveReleased()
{
    m_leaving = false;
    if (m_hints.windowCreated())
        m_hints.window()->hide();
    runSave();
}

bool EditorWindow::runSave()
{
    // Without a page name the save does nothing more than its description check.
    const bool described = !m_page.PageTitle.isEmpty() && !m_page.PageKeyW[0].isEmpty();
    if (described && !m_state.NameEntered)
        return false;

    const SiteSave result = saveSite(m_page, *this);
    switch (result.outcome) {
    case SiteSave::Outcome::Refused:
        if (result.describePage) {
            m_asker.ask(this, {result.message, QMessageBox::Ok, QMessageBox::Warning, true});
            m_hints.HlpOFF(false);
            Check1_Dwn(true);
            m_canvas->selectPage(m_canvas->markerPos());
        } else {
            m_asker.ask(this, {result.message, QMessageBox::Ok,
                               result.errorIcon ? QMessageBox::Critical : QMessageBox::Warning, true});
        }
        return false;
    case SiteSave::Outcome::Abandoned: return false;
    case SiteSave::Outcome::Failed:
        m_asker.ask(this, {result.message, QMessageBox::Ok, QMessageBox::Critical, true});
        return false;
    case SiteSave::Outcome::Draft:
        SaveOK = true;
        if (!result.message.isEmpty()) {  // a picture could not be read: nobody was asked
            const QString text =
                result.message + QStringLiteral("\r\n\r\n") + QString::fromUtf16(editortexts::SavedAsDraft);
            m_asker.ask(this, {text, QMessageBox::Ok, QMessageBox::Warning, true});
        }
        return true;
    case SiteSave::Outcome::Published: break;
    }
    SaveOK = true;
    m_tools.hide();
    hide();
    if (!m_leaving)
        emit published(m_state.paths.htmlFile(m_page.page()));
    return true;
}
