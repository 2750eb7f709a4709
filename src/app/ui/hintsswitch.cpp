/*
 * Switches the hints window on and off for the editor, keeping AppState's HintsHidden flag and the
 * hints button face in step with it. The window is built on first need by window(), and its own
 * hide requests come back through HlpOFF(true).
 */
#include "app/ui/hintsswitch.h"

#include "app/appstate.h"
#include "app/hintslayout.h"
#include "app/twips.h"
#include "app/ui/hintswindow.h"
#include "app/ui/picturebutton.h"
#include "app/ui/widgets.h"

HintsSwitch::HintsSwitch(AppState &state, QObject *parent) : QObject(parent), m_state(state) { }

HintsSwitch::~HintsSwitch() = default;

HintsWindow *HintsSwitch::window()
{
    if (!m_window) {
        m_window = std::make_unique<HintsWindow>(m_state.paths);
        // Closing the window or its hide button goes through HlpOFF, so the state flag and the
        // button face follow, not only the window.
        connect(m_window.get(), &HintsWindow::hideRequested, this, [this] { HlpOFF(true); });
    }
    return m_window.get();
}

void HintsSwitch::HlpOFF(bool hide)
{
    m_state.HintsHidden = hide;
    if (m_face)
        m_face->setFace(hide ? "SILVER.bmp" : "SILVER_D.bmp");
    if (hide) {
        if (m_window)
            m_window->hide();
        return;
    }
    // Only showing creates the window; hiding touches it only when it already exists.
    HintsWindow *hints = window();
    hints->show();
    if (hints->isMinimized())
        hints->showNormal();
    if (m_editor) {
        QList<QRect> taken;
        // The tool window's frame counts as taken only while it is visible, so the hints are
        // placed where they do not cover it.
        if (m_neighbour && m_neighbour->isVisible())
            taken << m_neighbour->frameGeometry();
        placeBesideEditor(hints, twips::toPx(hintslayout::MinimumSize), m_editor, taken);
    }
    // The start hint replaces the one shown only while the menu frame is the current element.
    if (m_menuFrame && m_state.CurElem == m_menuFrame)
        hints->showHint(HintsWindow::StartHint);
    // In front, but the keyboard stays where the user types (the page-name
    // box, a text on the canvas): the hints are read, not typed into.
    hints->raise();
}
