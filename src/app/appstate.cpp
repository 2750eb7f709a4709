/*
 * Sets the shared state the editor starts from, and the page number and path it opens; a template
 * is opened as a new page numbered one past the largest existing page.
 */
#include "app/appstate.h"

void AppState::resetForEditor()
{
    HintsHidden = true;
    PageColorName = QStringLiteral("White");
    MenuColorName = QStringLiteral("LemonChiffon");
    NameEntered = false;
    PageTitle.clear();
    for (QString &k : PageKeyW)
        k.clear();
    WebPath = paths.wf() + '/';
    StartDone = false;
}

void AppState::choosePage(int page)
{
    CurPage = qint16(page);
    PagePath = paths.pageFile(page);
}

void AppState::chooseTemplate(int collection, int index, int largestPage)
{
    CurPage = qint16(largestPage + 1);
    PagePath = paths.templateFile(collection, index);
}
