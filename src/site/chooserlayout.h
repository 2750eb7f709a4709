#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

// Geometry of the page chooser's frame and page list, in twips, relative to the window.
namespace chooserlayout {

inline constexpr QSize WindowSize{12000, 9000};
inline constexpr int ListHeight = 780;

struct Frame
{
    QRect outline;       // ShpFrame(1)
    QRect caption;       // the caption picture
    QPoint lightLabel;   // lblCaption(0)
    QPoint shadowLabel;  // lblCaption(1)
    QRect minimise;
    QRect close;
    QRect gallery;  // the frame holding the template gallery
};

// The frame for a window of the given size.
Frame frame(QSize window);

// The background of the frame around the gallery.
inline QColor galleryBackground()
{
    return QColor(226, 223, 216);
}

// The page list part.
inline constexpr QRect ListCaption{300, 510, 8400, 270};    // Label1
inline constexpr QRect List{300, 810, 6600, ListHeight};    // List1
inline constexpr QRect ChangeButton{7200, 810, 1800, 480};  // btOK with Label3
inline constexpr QRect RemoveButton{9300, 810, 1800, 480};  // btDel with Label4
// What a site without pages shows in place of the list.
inline constexpr QRect EmptySiteNote{300, 510, 11400, 1080};

}  // namespace chooserlayout
