#pragma once

#include "app/appstate.h"
#include "app/sitepaths.h"
#include "editor/pagedocument.h"
#include "editor/pagefile.h"
#include "editor/ui/canvas.h"

#include <QImage>
#include <memory>

// A page drawn off screen by the editor's own canvas, as the editor shows it
// without a selection: the gallery previews and `velorin-site render` use it.
// Nothing is asked meanwhile; the menu is never edited.
class PageRenderer
{
public:
    explicit PageRenderer(const SitePaths &site);
    ~PageRenderer();

    // Opens page `pageNumber` from the page or template file at `path`, as the
    // editor opens a page.
    PageOpen open(int pageNumber, const QString &path);
    PageDocument &page() { return m_page; }

    // The canvas area from its top-left corner that holds every shown element
    // and the menu with a margin of 20 pixels, at least `minWidth` wide.
    QRect usedArea(int minWidth) const;
    // The canvas drawn in `area` (canvas pixels).
    QImage draw(const QRect &area);

private:
    struct Silent;
    std::unique_ptr<Silent> m_silent;
    AppState m_state;
    PageDocument m_page;
    Canvas m_canvas;
};
