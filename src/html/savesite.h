#pragma once

#include "editor/pagefile.h"

#include <QString>

// The whole road of saving the page open in the editor, as the Save command
// and the headless site builder run it: the page description check, the page
// file with its picture copies, the menu file and button pictures, the HTML
// page with the guestbook scripts, and the menu spliced into the page, and into
// every other page when its markup changed (html/menusplice.h).
struct SiteSave
{
    enum class Outcome {
        Published,  // every file written; the page can be shown
        Draft,      // page file and menu written, no HTML page; `message` as PageSave's
        Refused,    // nothing written: `message`, with an error icon when errorIcon
        Abandoned,  // the draft question was declined
        Failed,     // a file could not be written: `message` names it
    };
    Outcome outcome = Outcome::Published;
    QString message{};
    bool errorIcon = false;
    // The refusal is about the title or the first keyword: the editor shows
    // the page description panel.
    bool describePage = false;

    // The page file and the menu file were written (SaveOK).
    bool saved() const { return outcome == Outcome::Published || outcome == Outcome::Draft; }
};

// With MenuWriting::ByCaller the save writes neither the menu file nor the menu
// into any page: the caller saves several pages and does both once at the end.
SiteSave saveSite(PageDocument &page, SaveQuestions &questions, MenuWriting menuWriting = MenuWriting::BySave);
