#include "editor/ui/pagerender.h"

#include "app/ui/asker.h"
#include "editor/ui/canvas_marker.h"
#include "menu/menumodel.h"

#include <QApplication>

struct PageRenderer::Silent : Asker, MenuHost
{
    QMessageBox::StandardButton ask(QWidget *, const Question &) override { return QMessageBox::No; }
    bool confirmButtonRemoval() override { return false; }
    void showSelectionPanels() override { }
    void showButtonTools() override { }
};

PageRenderer::PageRenderer(const SitePaths &site)
    : m_silent(std::make_unique<Silent>()), m_state(site), m_page(site, *m_silent), m_canvas(m_page, m_state, *m_silent)
{ }

PageRenderer::~PageRenderer() = default;

PageOpen PageRenderer::open(int pageNumber, const QString &path)
{
    const PageOpen opened = openPage(m_page, pageNumber, path);
    m_page.menu.LinkResize();  // the editor lays the current page's link out when it opens
    // The red marker marks a selection in the editor; a drawn page shows none.
    m_canvas.marker()->hide();
    return opened;
}

QRect PageRenderer::usedArea(int minWidth) const
{
    const QWidget &surface = *m_canvas.pageSurface();
    QRect used(0, 0, minWidth, 1);
    for (const QWidget *child : surface.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden())  // the canvas is never shown, so ask for hiding, not visibility
            used |= child->geometry().adjusted(0, 0, 20, 20);
    }
    return QRect(0, 0, used.right() + 1, used.bottom() + 1);
}

QImage PageRenderer::draw(const QRect &area)
{
    m_canvas.pageColorChanged();
    m_canvas.resize(qMax(1200, area.right() + 1), qMax(900, area.bottom() + 1));
    m_canvas.marker()->hide();
    QApplication::processEvents();
    return m_canvas.pageSurface()->grab(area).toImage();
}
