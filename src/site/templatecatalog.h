#pragma once

#include <QString>
#include <array>

class SitePaths;

// The template gallery's view of TLS: which collections exist and what each of
// the sixteen places of a collection shows.
namespace templatecatalog {

inline constexpr int Collections = 16;
inline constexpr int TemplatesPerCollection = 16;

// A collection exists when its template 0 exists.
bool collectionExists(const SitePaths &paths, int collection);

// TestNewTemp: the tabs to show. Tabs 0 to 2 are always shown.
std::array<bool, Collections> visibleTabs(const SitePaths &paths);

struct Slot
{
    QString caption;      // the caption text to show
    bool plainCaption;    // no bold, transparent background (a replacement caption)
    QString previewPath;  // the picture to show
    bool inDevelopment;   // the preview is missing
};

// LoadTemplate for one place: the caption file as Windows-1251 text, or
// "Универсальный шаблон"; a missing preview shows ShImgX.jpg and the caption
// "Шаблон в разработке".
Slot slot(const SitePaths &paths, int collection, int index);

// The gallery's name of a template: "<c>_<i>".
QString templateName(int collection, int index);

}  // namespace templatecatalog
