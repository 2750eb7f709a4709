// The editor's start-up prompt for the page name, its tool window switch and
// FlyMenu, which arranges the tool window for the selected object.

#include "editor/ui/editorwindow.h"

#include "app/appstate.h"
#include "app/platformcolor.h"
#include "app/twips.h"
#include "app/ui/hintsswitch.h"
#include "app/ui/hintswindow.h"
#include "app/ui/picturebutton.h"
#include "editor/editorwindowlayout.h"
#include "editor/ui/canvas.h"
#include "menu/ui/menuframeview.h"
#include "panels/panelundo.h"
#include "panels/paneltexts.h"
#include "panels/toolwindowlayout.h"
#include "panels/ui/toolwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTimer>
#include <QUndoStack>

namespace {

// The name box's colours while it blinks.
constexpr quint32 BlinkOn = 0x00C0FFFF;
constexpr quint32 BlinkOff = 0x00FFC0FF;

}  // namespace

void EditorWindow::Check1_Dwn(bool show)
{
    m_state.ToolsShown = show;
    button(Button::Tools)->setFace(show ? "BLUE_D.bmp" : "BLUE.bmp");
    if (!show) {
        m_tools.hide();
        return;
    }
    m_tools.show();
    if (m_tools.isMinimized())
        m_tools.showNormal();
    m_tools.raise();
}

void EditorWindow::Timer1_Timer()
{
    m_blink = !m_blink;
    m_ticks = (m_ticks + 1) % editorwindowlayout::PromptTicks;

    // A named page gets its tools about two seconds after the editor opened.
    if (m_ticks > editorwindowlayout::PromptToolsAfterTick && !m_state.StartDone && m_state.NameEntered) {
        Check1_Dwn(true);
        m_state.StartDone = true;
        SaveOK = true;
    }
    if (m_canvas->selection().kind != CanvasSelection::Kind::MenuFrame)
        return;

    QLineEdit *nameBox = m_tools.pageNameBox();
    if (m_state.NameEntered) {
        if (m_tools.pageNameTag() != QLatin1String("1")) {
            m_tools.setPageNameTag(QStringLiteral("1"));
            FlyMenu();
            hintFile(HintsWindow::StartHint);
            m_tools.setPageNameColor(platformcolor::ButtonHighlight);
        }
        // Once the name is handled and the tools are up, the prompt is over;
        // a running timer would otherwise pull the focus into the name box
        // every half second.
        if (m_state.StartDone)
            m_timer->stop();
    } else {
        // A new page without a name: only the name box, blinking.
        Check1_Dwn(true);
        m_tools.arrange(ToolContext::pageNameOnly());
        if (m_blink) {
            m_tools.setPageNameColor(BlinkOn);
            m_tools.setTitle(QString::fromUtf16(paneltexts::EnterPageName));
        } else {
            m_tools.setPageNameColor(BlinkOff);
            if (m_state.HintsHidden)
                m_hints.HlpOFF(false);
            m_hints.window()->raise();
        }
    }
    if (nameBox->isVisible())
        nameBox->setFocus();
}

void EditorWindow::pageNameChanged(const QString &text)
{
    m_page.menu.pageNameChanged(text);
    QLineEdit *nameBox = m_tools.pageNameBox();
    if (nameBox->text() != m_page.menu.pageNameBox) {
        const int cursor = nameBox->cursorPosition();
        m_tools.setPageName(m_page.menu.pageNameBox);
        nameBox->setCursorPosition(qMin(cursor, int(m_page.menu.pageNameBox.size())));
    }
    if (!m_page.menu.pageNameBox.isEmpty()) {
        m_state.NameEntered = true;
        m_tools.setPageNameColor(platformcolor::ButtonHighlight);
    } else {
        m_state.NameEntered = false;
        m_tools.setPageNameTag(QString());
        m_timer->start();
    }
    if (nameBox->isVisible())
        nameBox->setFocus();
}

void EditorWindow::FlyMenu()
{
    const std::optional<ToolContext> context = m_panels->select(toolSelection(), m_state.NameEntered);
    SaveOK = false;
    if (!context) {
        // The page must be named first: every selection goes to the menu.
        m_canvas->redirectToMenuFrame();
        return;
    }
    if (context->hint >= 0)
        hintFile(context->hint);
    m_tools.arrange(*context);
    // The link the link panel edits shows a border while it does.
    m_canvas->menuFrameView()->setCurrentLinkBorder(context->panel == ToolContext::Panel::Link);
    if (context->panel == ToolContext::Panel::Meta) {
        MetaPanel &meta = m_tools.metaPanel();
        meta.M_TITLE = m_page.PageTitle;
        for (int i = 0; i < MetaPanel::KeywordCount; ++i)
            meta.M_KeyW[size_t(i)] = m_page.PageKeyW[size_t(i)];
        m_tools.showMetaPanel();
    }
    if (context->menuSwitchesShown) {
        const ButtonSwitch &useButtons = m_page.menu.buttonSwitch;
        m_tools.showUseButtonsSwitch(useButtons.visible, useButtons.pressed, useButtons.caption);
    }
}

ToolSelection EditorWindow::toolSelection() const
{
    const CanvasSelection selection = m_canvas->selection();
    switch (selection.kind) {
    case CanvasSelection::Kind::Page: return ToolSelection::page();
    case CanvasSelection::Kind::MenuFrame: return ToolSelection::menu();
    case CanvasSelection::Kind::Guestbook: return ToolSelection::guestbook();
    case CanvasSelection::Kind::Element: return ToolSelection::of(selection.element);
    }
    return {};
}

void EditorWindow::showButtonTools()
{
    const ToolContext context = ToolContext::buttonTools();
    m_tools.arrange(context);
    const ButtonSwitch &useButtons = m_page.menu.buttonSwitch;
    m_tools.showUseButtonsSwitch(useButtons.visible, useButtons.pressed, useButtons.caption);
    if (m_tools.pageNameBox()->isVisible())
        m_tools.pageNameBox()->setFocus();
}

void EditorWindow::useButtonsReleased()
{
    m_panels->useButtonsReleased();
    const ButtonSwitch &useButtons = m_page.menu.buttonSwitch;
    m_tools.showUseButtonsSwitch(useButtons.visible, useButtons.pressed, useButtons.caption);
}

void EditorWindow::menuColourReleased()
{
    m_tools.arrange(m_panels->menuColourReleased());
}

void EditorWindow::panelChanged(const PanelChange &change)
{
    // Undo and redo put the values back; FlyMenu then fills the panels from
    // the selection again, so they show what the page now has.
    // What the panels write back while being refilled there is no change of
    // its own.
    if (m_refillingPanels)
        return;
    m_canvas->undoStack()->push(new PanelChangeCommand(change, [this] {
        const QScopedValueRollback refilling(m_refillingPanels, true);
        FlyMenu();
    }));
}

// ---- ToolHost -------------------------------------------------------------------

void EditorWindow::TestScroll()
{
    m_canvas->TestScroll(false);
}

bool EditorWindow::toolWindowVisible() const
{
    return m_tools.isVisible();
}

void EditorWindow::warn(const QString &text)
{
    m_asker.ask(this, {text, QMessageBox::Ok, QMessageBox::Information, false});
}

void EditorWindow::rearrange()
{
    FlyMenu();
}
