#pragma once

#include "app/ui/skinnedwindow.h"

#include "app/ui/asker.h"
#include "panels/metapanel.h"

struct AppState;
class MetaPanelWidget;
class PictureButton;
class QLabel;
class QLineEdit;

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

    // The common reset before a selection's panels are placed: the page
    // description panel and the page-name box hidden, the font heading shown.
    void resetPanels();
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

    // The hide button was released and the window hidden; the editor's tools
    // button goes back to its up face.
    void hiddenByButton();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AppState &m_state;
    PictureButton *m_hide;
    QLabel *m_title;
    QLabel *m_fontHeading;
    QLineEdit *m_pageName;
    QString m_pageNameTag;
    MessageBoxAsker m_messageBoxes;
    MetaPanel m_meta;
    MetaPanelWidget *m_metaWidget;
};
