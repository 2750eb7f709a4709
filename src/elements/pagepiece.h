#pragma once

#include <QList>
#include <QRect>

// One piece of a page element as it stands on the published page: the box the
// browser must give it, in page pixels (the canvas shows the same box 70 px
// higher), the pixel size of its text and whether it shows a vertical scroll
// bar. The fragments are written from these boxes, so the canvas and the page
// cannot disagree.
struct PagePiece
{
    enum Kind { Heading, Body, Picture, Caption, Line, Link, Button, Frame, GuestbookForm };

    Kind kind = Picture;
    QRect box;
    int textPx = 0;  // 0 for a piece without text
    bool scroll = false;
};
