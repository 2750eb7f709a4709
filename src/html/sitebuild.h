#pragma once

#include "app/sitepaths.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Rebuilding a whole site without windows: every page of the menu file, in the
// menu file's order, opened as the editor opens it and saved as the Save
// command saves it, with the menu spliced into every page once at the end
// (which gives the same files as splicing after each page). Nothing is asked:
// a page with a picture element without a picture is saved as a draft.

struct PageBuild
{
    enum class Status {
        Published,   // page file, menu file and HTML page written
        Draft,       // an element has no picture: page file and menu only
        Refused,     // the save refused the page (no title, a name taken, ...)
        Damaged,     // the page file is damaged: left as it is, not saved
        NoPageFile,  // the menu lists the page but it has no page file
    };
    int number = 0;
    QString name;  // the page's short name in the menu
    Status status = Status::Published;
    QString message{};           // why it was refused, or where the page file is damaged
    QStringList draftReasons{};  // what a draft lacks, one entry per element
};

struct SiteBuild
{
    QList<PageBuild> pages;
    // Empty unless the build stopped: no menu file, a damaged menu file, or a
    // file that could not be written (the message names it).
    QString failure;

    // Every page was published or saved as a draft and nothing failed.
    bool complete() const;
};

// `pageDone` is told of each page as soon as it is handled.
SiteBuild buildSite(const SitePaths &paths, const std::function<void(const PageBuild &)> &pageDone = {});
