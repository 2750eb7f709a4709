#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;
class SkinnedWindow;

// Small helpers shared by the windows: placing in twips, fonts at 96 dots per
// inch, plain backgrounds, centring.

// Places a control at a rectangle given in twips.
void placeTwips(QWidget *widget, const QRect &rect);

// A font of the skin at the given size in points, set in pixels at 96 dots per inch.
QFont skinFont(double points, bool bold = false, const QString &family = QStringLiteral("MS Sans Serif"));

// Fills the control's background with one colour.
void setBackground(QWidget *widget, const QColor &colour);

// Moves a top-level window so that it stands in the middle of its screen.
void centreOnScreen(QWidget *window);

// Places a floating window (the tool or hints window) beside the editor where
// its screen has room, else over the editor's side that covers less of `busy`
// (screen rectangles); `taken` are windows it must not cover. A window the user
// has moved stays where the user put it.
void placeBesideEditor(SkinnedWindow *window, QSize minimum, const QWidget *editor, const QList<QRect> &taken,
                       const QList<QRect> &busy = {});
