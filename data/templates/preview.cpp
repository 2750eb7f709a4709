#include "preview.h"

#include "editor/ui/pagerender.h"
#include "menu/menumodel.h"

QImage renderPreview(const SitePaths &site, const QString &templatePath, const QString &menuName, QSize size,
                     int *damagedLine)
{
    PageRenderer renderer(site);
    const PageOpen opened = renderer.open(1, templatePath);
    if (opened.page.damaged) {
        *damagedLine = opened.page.line;
        return {};
    }
    renderer.page().menu.pageNameBox = menuName;
    renderer.page().menu.LinkResize();
    // The width that holds every element and the menu, at least 780 pixels,
    // and the height of the preview's proportion.
    const int width = renderer.usedArea(780).width();
    const QImage shot = renderer.draw(QRect(0, 0, width, width * size.height() / size.width()));
    return shot.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
