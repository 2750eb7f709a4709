#pragma once

#include "app/ui/skinnedwindow.h"

#include "app/ui/asker.h"
#include "panels/metapanel.h"
#include "panels/toolcontext.h"

#include <functional>
#include <map>

struct AppState;
class MetaPanelWidget;
class ButtonLabel;
class PictureButton;
class QLabel;
class QLineEdit;
class ToolPanels;

// Form1, the tool window: a narrow floating window with the caption
// "Инструменты" and a hide button. It is loaded hidden at start-up; the editor
// shows and hides it. Panels are placed on it in twips with placeTwips().
class ToolWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    explicit ToolWindow(AppState &state, QWidget *parent = nullptr);

    // The load: ButtonsPath, size, frame lines, title bar, caption. The window
    // stays hidden.
    void load();

    PictureButton *hideButton() const { return m_hide; }

    // ---- What the editor arranges on it (FlyMenu) -------------------------

    // F1Lb, the title of the current context.
    void setTitle(const QString &title);
    QLabel *titleLabel() const { return m_title; }
    // Label2, the heading over the font panel.
    QLabel *fontHeading() const { return m_fontHeading; }

    // Text1, the page's name in the navigation menu. Its edits are reported by
    // pageNameEdited(); setPageName() changes it without a report.
    QLineEdit *pageNameBox() const { return m_pageName; }
    void setPageName(const QString &name);
    void setPageNameColor(quint32 platformColor);
    // Text1's tag: "1" once the start-up prompt handled the entered name.
    QString pageNameTag() const { return m_pageNameTag; }
    void setPageNameTag(const QString &tag) { m_pageNameTag = tag; }

    // ---- The hosted panels ---------------------------------------------------

    // Makes the panels over a page's panel models (the editor's ToolPanels),
    // dropping those of an earlier page; detach() drops them.
    void attach(ToolPanels &panels);
    void detach();
    // FlyMenu's placing for a context: the title, the context's panel at its
    // place and every other panel hidden, the font panel with its heading and
    // the palette shown or hidden and moved, the menu switches and the
    // page-name box. The page description panel is shown by showMetaPanel().
    void arrange(const ToolContext &context);
    // Every hosted panel shows its model again.
    void refreshPanels();

    // The panel of a context (W_PanTxt1, ..., pnGbook1); nullptr before attach().
    QWidget *panel(ToolContext::Panel which) const;
    QWidget *fontPanel() const { return m_fontPanel; }
    QWidget *palettePanel() const { return m_palette; }

    // ChBut and ChCol with their captions LbChBt and LbChCol.
    PictureButton *useButtonsSwitch() const { return m_useButtons; }
    PictureButton *menuColourSwitch() const { return m_menuColour; }
    ButtonLabel *useButtonsCaption() const { return m_useButtonsCaption; }
    ButtonLabel *menuColourCaption() const { return m_menuColourCaption; }
    // The use-buttons switch as the menu has it, while the menu switches show.
    void showUseButtonsSwitch(bool visible, bool pressed, const QString &caption);

    // W_PanMeta, the page description panel, over its model.
    MetaPanel &metaPanel() { return m_meta; }
    MetaPanelWidget *metaPanelWidget() const { return m_metaWidget; }
    // Shows the page description panel at its place, filled from the model.
    void showMetaPanel();

    // The warning of the page description panel goes through this asker.
    void setAsker(Asker &asker);

signals:
    // The user changed the page-name box.
    void pageNameEdited(const QString &text);

    // The menu switches were released.
    void useButtonsReleased();
    void menuColourReleased();

    // The hide button was released, or the window manager closed the window:
    // the window is hidden and the editor's tools button goes back to its up face.
    void hiddenByUser();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    template <class Widget, class Model, class... Extra>
    Widget *host(ToolContext::Panel which, const char *name, Model &model, Extra &&...extra);
    std::array<QWidget *, 4> menuSwitchParts() const;

    AppState &m_state;
    Asker *m_asker = &m_messageBoxes;
    std::map<ToolContext::Panel, QWidget *> m_panels;
    std::vector<std::function<void()>> m_refreshers;
    QWidget *m_fontPanel = nullptr;
    QWidget *m_palette = nullptr;
    PictureButton *m_useButtons;
    PictureButton *m_menuColour;
    ButtonLabel *m_useButtonsCaption;
    ButtonLabel *m_menuColourCaption;
    PictureButton *m_hide;
    QLabel *m_title;
    QLabel *m_fontHeading;
    QLineEdit *m_pageName;
    QString m_pageNameTag;
    MessageBoxAsker m_messageBoxes;
    MetaPanel m_meta;
    MetaPanelWidget *m_metaWidget;
};
