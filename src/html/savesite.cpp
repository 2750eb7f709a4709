#include "html/savesite.h"

#include "editor/pagefile.h"
#include "html/htmltexts.h"
#include "html/htmlwriter.h"
#include "menu/menuhtml.h"

namespace {

SiteSave describeFirst(const char16_t *missing)
{
    SiteSave result{SiteSave::Outcome::Refused,
                    QString::fromUtf16(missing) + QString::fromUtf16(htmltexts::FillDescription)};
    result.describePage = true;
    return result;
}

SiteSave failed(const QString &message)
{
    return {SiteSave::Outcome::Failed, message};
}

}  // namespace

SiteSave saveSite(PageDocument &page, SaveQuestions &questions, Splicing splicing)
{
    if (page.PageTitle.isEmpty())
        return describeFirst(htmltexts::NoTitle);
    if (page.PageKeyW[0].isEmpty())
        return describeFirst(htmltexts::NoKeyword);

    const PageSave saved = SavePage(page, questions);
    switch (saved.outcome) {
    case PageSave::Outcome::Saved: break;
    case PageSave::Outcome::Draft: return {SiteSave::Outcome::Draft, saved.message};
    case PageSave::Outcome::Refused: return {SiteSave::Outcome::Refused, saved.message, saved.errorIcon};
    case PageSave::Outcome::Abandoned: return {SiteSave::Outcome::Abandoned};
    case PageSave::Outcome::Failed: return failed(saved.message);
    }

    if (const QString error = SaveHTML(page); !error.isEmpty())
        return failed(error);
    if (splicing == Splicing::EveryPage) {
        if (const QString error = InsertMenu(page.menu, page.paths()); !error.isEmpty())
            return failed(error);
    }
    return {};
}
