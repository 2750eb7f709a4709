#include "preview.h"

#include "app/appstate.h"
#include "app/ui/asker.h"
#include "editor/pagefile.h"
#include "editor/ui/canvas.h"
#include "editor/ui/canvas_marker.h"
#include "menu/menumodel.h"

#include <QApplication>

namespace {

// Nothing is asked while a preview is drawn; the menu is never edited.
class Silent : public Asker, public MenuHost
{
public:
    QMessageBox::StandardButton ask(QWidget *, const Question &) override { return QMessageBox::No; }
    bool confirmButtonRemoval() override { return false; }
    void showSelectionPanels() override {}
    void showButtonTools() override {}
};

// The part of the page a preview shows: the width that holds every element
// and the menu, at least 780 pixels, and the height of the preview's proportion.
QRect shownArea(const QWidget &surface, QSize proportion)
{
    int right = 780;
    for (const QWidget *child : surface.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())  // the canvas is never shown, so ask for hiding, not visibility
            right = qMax(right, child->geometry().right() + 20);
    return QRect(0, 0, right, right * proportion.height() / proportion.width());
}

}  // namespace

QImage renderPreview(const SitePaths &site, const QString &templatePath, const QString &menuName, QSize size,
                     int *damagedLine)
{
    Silent silent;
    AppState state(site);
    PageDocument page(site, silent);
    Canvas canvas(page, state, silent);
    const PageOpen opened = openPage(page, 1, templatePath);
    if (opened.page.damaged) {
        *damagedLine = opened.page.line;
        return {};
    }
    page.menu.pageNameBox = menuName;
    page.menu.LinkResize();
    canvas.pageColorChanged();
    canvas.resize(1200, 900);
    // The red marker marks a selection in the editor; a preview shows none.
    canvas.marker()->hide();
    QApplication::processEvents();
    QWidget &surface = *canvas.pageSurface();
    const QImage shot = surface.grab(shownArea(surface, size)).toImage();
    return shot.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
