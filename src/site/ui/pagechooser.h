#pragma once

#include "app/ui/skinnedwindow.h"
#include "menu/menulists.h"
#include "site/pagelist.h"

struct AppState;
class Asker;
class ButtonLabel;
class EditorHost;
class PictureButton;
class QLabel;
class QListWidget;
class TemplateGallery;

// Form3, the page chooser: the site's pages by their short names, with
// "Изменить" and "Удалить" for the clicked one, and the template gallery from
// which new pages are made. Opening a page or a template sets CurPage and
// PagePath and hands over to the editor.
class PageChooser : public SkinnedWindow
{
    Q_OBJECT
public:
    // editor may be null: choosing then only sets the program-wide values.
    PageChooser(AppState &state, Asker &asker, EditorHost *editor = nullptr, QWidget *parent = nullptr);

    // Loads the chooser, shows it and reports a damaged menu file.
    void openChooser();
    // The load: paths, page list, gallery, size, title bar.
    void load();

    void LoadList();
    void listClick(int row);
    void listDoubleClick(int row);
    // Removes the chosen page; page 1 takes the whole site with it.
    void DelPage();
    // Removes every page of the site and loads the chooser again.
    void ClearSite();
    // Opens the editor on template c_i as a new page.
    void LoadShablon(int collection, int index);

    const PageListing &listing() const { return m_listing; }
    const MenuLists &menuLists() const { return m_menuLists; }

    QListWidget *list() const { return m_list; }
    QLabel *listCaption() const { return m_listCaption; }
    // Shown instead of the list while the site has no pages.
    QLabel *emptySiteNote() const { return m_emptySiteNote; }
    PictureButton *changeButton() const { return m_change; }
    ButtonLabel *changeLabel() const { return m_changeLabel; }
    PictureButton *removeButton() const { return m_remove; }
    ButtonLabel *removeLabel() const { return m_removeLabel; }
    PictureButton *minimiseButton() const { return m_minimise; }
    PictureButton *closeButton() const { return m_close; }
    TemplateGallery *gallery() const { return m_gallery; }

signals:
    // The user confirmed ending the program.
    void endProgram();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showPageControls(bool list, bool buttons);
    void showEditor(bool saveOk);
    bool confirmEnd();

    AppState &m_state;
    Asker &m_asker;
    EditorHost *m_editor;
    PageListing m_listing;
    MenuLists m_menuLists;
    bool m_ending = false;

    QLabel *m_listCaption;
    QLabel *m_emptySiteNote;
    QListWidget *m_list;
    PictureButton *m_change;
    ButtonLabel *m_changeLabel;
    PictureButton *m_remove;
    ButtonLabel *m_removeLabel;
    PictureButton *m_minimise;
    PictureButton *m_close;
    TemplateGallery *m_gallery;
};
