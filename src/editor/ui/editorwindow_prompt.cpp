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
#include "panels/paneltexts.h"
#include "panels/toolwindowlayout.h"
#include "panels/ui/toolwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

// The name box's colours while it blinks.
constexpr quint32 BlinkOn = 0x00C0FFFF;
constexpr quint32 BlinkOff = 0x00FFC0FF;

// Hint files of the contexts.
constexpr int HintTextLine = 1;
constexpr int HintPicture = 2;
constexpr int HintPictureText = 3;
constexpr int HintTextWindow = 4;
constexpr int HintBanner = 5;
constexpr int HintPage = 6;
constexpr int HintButtons = 8;
constexpr int HintLinks = 9;
constexpr int HintGuestbook = 12;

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
        m_tools.resetPanels();
        m_tools.fontHeading()->hide();
        nameBox->show();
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
    if (!m_state.NameEntered) {
        // The page must be named first: every selection goes to the menu.
        m_canvas->redirectToMenuFrame();
        SaveOK = false;
        return;
    }

    m_tools.resetPanels();
    QLabel *fontHeading = m_tools.fontHeading();
    const CanvasSelection selection = m_canvas->selection();
    auto context = [&](int hint, const char16_t *title) {
        hintFile(hint);
        m_tools.setTitle(QString::fromUtf16(title));
    };

    switch (selection.kind) {
    case CanvasSelection::Kind::Page: {
        context(HintPage, paneltexts::MetaTitle);
        fontHeading->hide();
        MetaPanel &meta = m_tools.metaPanel();
        meta.M_TITLE = m_page.PageTitle;
        for (int i = 0; i < MetaPanel::KeywordCount; ++i)
            meta.M_KeyW[size_t(i)] = m_page.PageKeyW[size_t(i)];
        m_tools.showMetaPanel();
        break;
    }
    case CanvasSelection::Kind::MenuFrame:
        fontHeading->move(twips::toPx(toolwindowlayout::FontHeadingMenuPlace));
        if (m_page.menu.ButtonsMode) {
            context(HintButtons, paneltexts::TitleButtons);
            fontHeading->hide();
        } else {
            context(HintLinks, paneltexts::TitleMenu);
            m_tools.pageNameBox()->show();
        }
        break;
    case CanvasSelection::Kind::Guestbook:
        context(HintGuestbook, paneltexts::TitleGuestbook);
        fontHeading->hide();
        break;
    case CanvasSelection::Kind::Element:
        switch (selection.element.kind) {
        case ElementKind::Lenta: context(HintTextLine, paneltexts::TitleTextLine); break;
        case ElementKind::JPics:
            context(HintPicture, paneltexts::TitlePicture);
            fontHeading->hide();
            break;
        case ElementKind::Fotos: context(HintPictureText, paneltexts::TitlePictureText); break;
        case ElementKind::TxtBoxes: context(HintTextWindow, paneltexts::TitleTextWindow); break;
        case ElementKind::Banners: context(HintBanner, paneltexts::TitleBanner); break;
        }
        break;
    }
    // The element and menu panels take their places here as they come.
    SaveOK = false;
}

void EditorWindow::showButtonTools()
{
    m_tools.setTitle(QString::fromUtf16(paneltexts::TitleButtonTools));
    m_tools.fontHeading()->move(twips::toPx(toolwindowlayout::FontHeadingMenuPlace));
    m_tools.fontHeading()->show();
    m_tools.pageNameBox()->show();
}
