/*
 * Decides which template collections exist and what each gallery place shows, using only which
 * files are present under the site paths.
 */
#include "site/templatecatalog.h"

#include "app/sitepaths.h"
#include "app/textfile.h"
#include "site/sitetexts.h"

namespace templatecatalog {

bool collectionExists(const SitePaths &paths, int collection)
{
    return textfile::exists(paths.templateFile(collection, 0));
}

std::array<bool, Collections> visibleTabs(const SitePaths &paths)
{
    std::array<bool, Collections> visible{};
    // Example: collection 5 is shown only if its template 0 file exists; collections 0 to 2 skip
    // the check.
    for (int c = 0; c < Collections; ++c)
        visible[c] = c <= 2 || collectionExists(paths, c);
    return visible;
}

Slot slot(const SitePaths &paths, int collection, int index)
{
    Slot s;
    if (auto bytes = textfile::readBytes(paths.templateCaption(collection, index))) {
        s.caption = textfile::fromCp1251(*bytes);
        s.plainCaption = false;
    } else {
        s.caption = QString::fromUtf16(sitetexts::UniversalTemplate);
        s.plainCaption = true;
    }
    s.previewPath = paths.templatePreview(collection, index);
    // A missing preview replaces even a caption read from file, yet plainCaption keeps the value
    // set above.
    s.inDevelopment = !textfile::exists(s.previewPath);
    if (s.inDevelopment) {
        s.previewPath = paths.missingPreview();
        s.caption = QString::fromUtf16(sitetexts::TemplateInDevelopment);
    }
    return s;
}

QString templateName(int collection, int index)
{
    return QString::number(collection) + '_' + QString::number(index);
}

}  // namespace templatecatalog
