#pragma once

#include "app/sitepaths.h"

#include <QCoreApplication>
#include <QString>
#include <array>

class QObject;

// The program-wide values shared by the chooser, the editor, the tool window,
// the hints window and the publish dialog. One instance lives for the whole run.
struct AppState
{
    explicit AppState(SitePaths sitePaths) : paths(std::move(sitePaths)) { }

    SitePaths paths;
    // The folder of the running program, where the programs that come with it lie.
    QString programFolder = QCoreApplication::applicationDirPath();

    qint16 CurPage = 0;
    QString PagePath;
    QString MnuPath;
    QString WebPath;
    QString ButtonsPath;
    QString PageColorName;
    QString MenuColorName;
    QString PageTitle;
    std::array<QString, 6> PageKeyW;
    QObject *CurElem = nullptr;  // the selected canvas object (element, menu frame or page)

    bool NameEntered = false;
    bool ToolsShown = false;  // not reset when the editor loads
    bool HintsHidden = true;
    bool StartDone = false;

    // The values the editor resets when it loads, in their order; the menu file
    // and the page file read afterwards may overwrite colours, title and keywords.
    // The menu's own flags and counters are reset by the menu model.
    void resetForEditor();

    // Chooser load: MnuPath. Tool window load: ButtonsPath.
    void setChooserPaths() { MnuPath = paths.menuFile(); }
    void setToolPaths() { ButtonsPath = paths.buttons() + '/'; }

    // Opening an existing page or a template: the values the editor reads.
    void choosePage(int page);
    void chooseTemplate(int collection, int index, int largestPage);
};
