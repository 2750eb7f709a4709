#pragma once

#include "editor/pagedocument.h"
#include "menu/menuhtml.h"

#include <QString>

#include <optional>

// The page file TLS/UsFrm<n> (and the templates TLS/Tmp<c>_<i>, which differ
// only in their picture lines): UTF-16 lines with the page colour, one record
// per visible element, and the menu record.

// How reading a page file ended.
struct PageLoad
{
    bool damaged = false;  // reading stopped early; what was read stays on the page
    int line = 0;          // the line at which it stopped
};

// LoadPage: reads the page file at `path` into the document, which holds the
// page's menu already. A missing file leaves the page empty. Each element is
// laid out as it is read.
PageLoad LoadPage(PageDocument &page, const QString &path);

// The menu frame's place and colours as a page file's text gives them (its
// page colour and its "Menu" record); nothing when it has no readable one.
std::optional<MenuPlace> readMenuPlace(const QString &pageFileText);

// Opens a page as the editor does: the menu file for page `pageNumber` (or
// `siteMenu`, a menu kept in memory: MenuModel::LoadMenu), then the page file
// at `path` (the page's own file, or a template for a new page).
struct PageOpen
{
    QString menuDamage;  // empty, or the message about a damaged menu file
    PageLoad page;
};
PageOpen openPage(PageDocument &page, int pageNumber, const QString &path, const MenuModel *siteMenu = nullptr);

// Opens a page for editing: openPage, then the current page's link laid out,
// as the editor window, the site builder and every windowless user do it.
PageOpen openPageForEditing(PageDocument &page, int pageNumber, const QString &path,
                            const MenuModel *siteMenu = nullptr);

// A page of the site opened for editing without windows, with its quiet menu
// host; its menu from the menu file, or from `siteMenu` kept in memory.
struct HeadlessPage
{
    QuietMenuHost host;
    PageDocument doc;
    PageOpen opened;

    HeadlessPage(const SitePaths &paths, int number, const MenuModel *siteMenu = nullptr);
};

// What the save asks the user. The editor window answers with message boxes;
// the site builder and the tests answer directly.
class SaveQuestions
{
public:
    virtual ~SaveQuestions() = default;
    // An element has no picture: `question` is the whole text (what is
    // missing, then whether to keep the page as a draft). Yes is true.
    virtual bool saveAsDraft(const QString &question) = 0;
};

struct PageSave
{
    enum class Outcome {
        Saved,      // page file and menu file written; the HTML page comes next
        Draft,      // the same, but the page is a draft and gets no HTML page;
                    // `message` tells why when nobody was asked (a picture could not be read)
        Refused,    // nothing written: `message`, with an error icon when errorIcon
        Abandoned,  // the draft question was declined: nothing more written
        Failed,     // a file could not be written: `message` names it
    };
    Outcome outcome = Outcome::Saved;
    QString message;
    bool errorIcon = false;

    bool written() const { return outcome == Outcome::Saved || outcome == Outcome::Draft; }
};

// Who writes the menu file after a page file: the save itself, or the caller,
// which saves many pages from one menu in memory (MenuModel::takeItems after
// each) and writes the menu file once after the last: the site build.
enum class MenuWriting { BySave, ByCaller };

// SavePage: the checks (page name, menu button, a name no other page has),
// then the page file of the document's page with each element's picture copy
// in the web folder, then MaxMenu and SaveMenu (unless the caller writes the
// menu). The page file is written whole and replaces the old one only when
// every record was written, so an abandoned or failed save keeps the old page file.
PageSave SavePage(PageDocument &page, SaveQuestions &questions, MenuWriting menuWriting = MenuWriting::BySave);
