/*
 * Runs the whole save of the open page in order: the title and keyword check, SavePage, SaveHTML,
 * then the menu splice. The first step that does not succeed decides the SiteSave outcome, and
 * nothing after it runs.
 */
#include "html/savesite.h"

#include "editor/pagefile.h"
#include "html/htmltexts.h"
#include "html/htmlwriter.h"
#include "html/menusplice.h"

namespace {

SiteSave describeFirst(const char16_t *missing)
{
    SiteSave result{SiteSave::Outcome::Refused,
                    QString::fromUtf16(missing) + QString::fromUtf16(htmltexts::FillDescription)};
    result.describePage = true;
    return result;
}

SiteSave ended(SiteSave::Outcome outcome)
{
    SiteSave result;
    result.outcome = outcome;
    return result;
}

SiteSave failed(const QString &message)
{
    return {SiteSave::Outcome::Failed, message};
}

}  // namespace

SiteSave saveSite(PageDocument &page, SaveQuestions &questions, MenuWriting menuWriting)
{
    // Only the title and the first keyword field are checked, before any file is touched, so a
    // refusal here writes nothing.
    if (page.PageTitle.isEmpty())
        return describeFirst(htmltexts::NoTitle);
    if (page.PageKeyW[0].isEmpty())
        return describeFirst(htmltexts::NoKeyword);

    const PageSave saved = SavePage(page, questions, menuWriting);
    // Only Saved goes on to the HTML page; each other PageSave outcome maps onto the SiteSave
    // outcome of the same name.
    switch (saved.outcome) {
    case PageSave::Outcome::Saved: break;
    case PageSave::Outcome::Draft: return {SiteSave::Outcome::Draft, saved.message};
    case PageSave::Outcome::Refused: return {SiteSave::Outcome::Refused, saved.message, saved.errorIcon};
    case PageSave::Outcome::Abandoned: return ended(SiteSave::Outcome::Abandoned);
    case PageSave::Outcome::Failed: return failed(saved.message);
    }

    const QString error = SaveHTML(page);
    // With ByCaller a successful save still drops the stamp, so the caller's later splice goes
    // over every page.
    if (!error.isEmpty() || menuWriting == MenuWriting::ByCaller) {
        ForgetMenuSplice(page.paths());  // the page may stand without its menu
        // An empty error gives a default SiteSave, which is Published.
        return error.isEmpty() ? SiteSave{} : failed(error);
    }
    // Splices this page, or every page when the stamp does not match the current markup.
    if (const QString spliceError = InsertMenuAfterSave(page.menu, page.paths(), page.page()); !spliceError.isEmpty())
        return failed(spliceError);
    return {};
}
