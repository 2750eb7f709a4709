#pragma once

#include "guestbook/guestbookpanel.h"
#include "panels/bannerpanel.h"
#include "panels/elementpanels.h"
#include "panels/fontpanel.h"
#include "panels/menupanels.h"
#include "panels/palette.h"
#include "panels/panelchange.h"
#include "panels/toolcontext.h"
#include "panels/toolselection.h"

#include <QObject>

#include <optional>

class PageDocument;

// What the tool window's logic needs from the windows around it.
class ToolHost
{
public:
    virtual ~ToolHost() = default;
    // The editor re-checks its scroll bars without scrolling to the selection.
    virtual void TestScroll() = 0;
    virtual bool toolWindowVisible() const = 0;
    // A message box with an OK button.
    virtual void warn(const QString &text) = 0;
    // The tool window arranges itself for the current selection again.
    virtual void rearrange() = 0;
};

// The tool window Form1 without its widgets: every hosted panel's model, the
// selection it works for, the panels' armed flags and the font reload guard,
// the filling of the panels when an object is selected, and the handlers that
// write a panel's change into the page. Each change the handlers make is
// reported as one PanelChange for the editor's undo stack.
class ToolPanels : public QObject
{
    Q_OBJECT

public:
    ToolPanels(PageDocument &doc, ToolHost &host, QObject *parent = nullptr);

    FontPanel font;
    ColourPalette palette;
    TextWindowPanel txt;
    PictureTextPanel foto;
    TextLinePanel label;
    PicturePanel pict;
    BannerPanel bun;
    ButtonPanel buttons;
    LinkPanel link;
    GuestbookPanel gbook;

    // A panel's change handler applies the panel only while its flag is set.
    struct Armed
    {
        bool txt = false, foto = false, label = false, pict = false, bun = false;
    } armed;
    // While set, the font panel's notifications are ignored.
    bool fontReloadGuard = false;
    // The menu-colour switch was released: the next palette colour is the menu's.
    bool menuColourRequest = false;

    const ToolSelection &selection() const { return m_selection; }
    PanelModes modes() const;

    // An object got the focus on the canvas: the element focus handler (its
    // values into its panel, armed as the handler orders it), then FlyMenu.
    // Returns what the tool window shows, or nothing when the selection was
    // redirected to the menu frame because the page has no name yet (the
    // panels then stay as they were).
    std::optional<ToolContext> select(const ToolSelection &selection, bool nameEntered);

    // Loads a font into the font panel under the reload guard.
    void reloadFont(const PanelFont &f);

    // The menu switches.
    void useButtonsReleased();
    ToolContext menuColourReleased();

signals:
    // A handler changed the page (never emitted for a change of nothing).
    void changeMade(const PanelChange &change);

private:
    // The element's values into its panel when it gets the focus, then the
    // panel filled from it: one of each per element kind.
    void focus();
    void focusOn(TextWindow &e);
    void focusOn(PictureText &e);
    void focusOn(Picture &e);
    void focusOn(TextLine &e);
    void focusOn(Banner &e);
    void fill();
    void fillFrom(TextLine &e);
    void fillFrom(Picture &e);
    void fillFrom(PictureText &e);
    void fillFrom(TextWindow &e);
    void fillFrom(Banner &e);
    void fillMenu();
    void report(const PanelChange &change);
    template <class Element>
    Element *selected(ElementKind kind) const;

    void onTextWindowPanel();
    void onPictureTextPanel();
    void onTextLinePanel();
    void onPicturePanel();
    void onBannerPanel();
    void onColour();
    void onFont();
    void onLinkPanel();
    void onButtonPicture();
    void onButtonSize();
    void onGuestbookPanel();

    PageDocument &m_doc;
    ToolHost &m_host;
    ToolSelection m_selection;
};
