/*
 * The freely placed picture element. It lays itself out through fitPicture, reducing colours
 * before resampling, and turns the resulting pixel size into its twip Width and Height before
 * building its single image tag.
 */
#include "elements/pictureelement.h"

#include "app/twips.h"
#include "elements/fragmenttext.h"

Picture::Picture(QObject *parent) : PictureBearing(parent, PartState{0, 0, 141, 81}, imaging::WriteResize::Plain)
{
    // Default size in twips, before any picture is laid out.
    Width = 2130;
    Height = 1230;
}

QList<PagePiece> Picture::piecesAt(QPoint origin) const
{
    return {picturePiece(origin)};
}

PartState Picture::Label1() const
{
    PartState part{8, 8, 125, 49};
    part.visible = B_VisLbl;
    return part;
}

void Picture::B_Resize()
{
    // With JpNOprop the free size jPicWt x jPicHt is used; otherwise the picture is fitted to
    // B_Size.
    const std::optional<QSize> freeSize = JpNOprop ? std::optional<QSize>(QSize(jPicWt, jPicHt)) : std::nullopt;
    if (!fitPicture(imaging::ReencodeOrder::ReduceThenResample, freeSize))
        return;
    if (!JpNOprop && !m_picture.animated()) {
        // Switching to free size later starts from the last fitted size.
        jPicWt = B_ImageWidth;
        jPicHt = B_ImageHeight;
    }
    // The element's twip size follows the displayed picture size.
    Height = float(B_ImageHeight * twips::PerPixel);
    Width = float(B_ImageWidth * twips::PerPixel);
    // The fragment uses the same box that piecesAt reports, placed at the page origin given by
    // B_PozLeft and B_PozTop.
    m_html = imageTag(picturePiece(fragment::pageOrigin(B_PozLeft, B_PozTop)).box);
    emit changed();
}
