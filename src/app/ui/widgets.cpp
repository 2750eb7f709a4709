/*
 * Helpers for windows. They turn twip rectangles into pixel geometry, make fonts from point sizes
 * at a fixed 96 dots per inch, paint a plain background, centre a window on its screen, and hand
 * the floating-window layout to windowplacement::besideEditor.
 */
#include "app/ui/widgets.h"

#include "app/twips.h"
#include "app/ui/skinnedwindow.h"
#include "app/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void placeTwips(QWidget *widget, const QRect &rect)
{
    widget->setGeometry(twips::toPx(rect));
}

QFont skinFont(double points, bool bold, const QString &family)
{
    QFont font(family);
    // The font gets a pixel size, not a point size, so text measures the same on any screen: 8
    // points gives qRound(8 * 96 / 72.0) = qRound(10.67) = 11 pixels.
    font.setPixelSize(qRound(points * 96 / 72.0));
    font.setBold(bold);
    return font;
}

void setBackground(QWidget *widget, const QColor &colour)
{
    // Without autoFillBackground the palette's Window colour is never painted behind the widget.
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
}

void centreOnScreen(QWidget *window)
{
    // A window not yet on a screen falls back to the primary screen. With no screen at all, the
    // window is left where it is.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame(QPoint(), window->size());
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void placeBesideEditor(SkinnedWindow *window, QSize minimum, const QWidget *editor, const QList<QRect> &taken,
                       const QList<QRect> &busy)
{
    // A window the user moved keeps both its place and its size.
    if (window->movedByUser())
        return;
    const QScreen *screen = editor->screen() ? editor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The editor's frame geometry is used, so the gap is measured from its outer frame. The
    // screen's available area excludes taskbars.
    const QRect place = windowplacement::besideEditor(editor->frameGeometry(), screen->availableGeometry(),
                                                      {window->size(), minimum}, taken, busy);
    window->move(place.topLeft());
    window->resize(place.size());
}
