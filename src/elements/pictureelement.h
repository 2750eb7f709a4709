#pragma once

#include "elements/picturebearing.h"

// The picture element (JPics): one picture placed freely on the page, fitted to
// B_Size keeping its proportions, or at a free width and height. On the page it
// becomes an absolutely positioned image tag.
class Picture : public PictureBearing
{
    Q_OBJECT

public:
    explicit Picture(QObject *parent = nullptr);

    bool JpNOprop = false;  // free size: jPicWt x jPicHt instead of fitting
    qint32 jPicWt = 140;    // displayed size; a fitted re-layout writes it back
    qint32 jPicHt = 64;

    void B_Resize() override;
    QList<PagePiece> piecesAt(QPoint origin) const override;

    PartState Label1() const;  // the hint on the picture, pixels
};
