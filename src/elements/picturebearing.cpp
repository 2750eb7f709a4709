/*
 * Shared picture handling for elements that carry one picture: loading a file, fitting and
 * re-encoding it, stretching it and writing the published copy. Every operation that touches the
 * bitmap first runs alignPicture, so m_picture carries the current B_PictPath and B_ImageWidth x
 * B_ImageHeight, which the page file and panels may have set directly. Layout is left to the
 * subclass's B_Resize, which calls fitPicture and then builds its fragment from picturePiece and
 * imageTag.
 */
#include "elements/picturebearing.h"

#include "elements/fragmenttext.h"

void alignPicture(imaging::ElementPicture &picture, const QString &path, qint32 width, qint32 height)
{
    // Only a changed path is handed on; the displayed size is set on every call.
    if (picture.path() != path)
        picture.setPath(path);
    picture.setDisplayedSize(QSize(width, height));
}

PictureBearing::PictureBearing(QObject *parent, PartState image, imaging::WriteResize writeResize)
    : ElementBase(parent), B_ImageWidth(qint32(image.width)), B_ImageHeight(qint32(image.height)), m_image(image),
      m_writeResize(writeResize)
{ }

PartState PictureBearing::Image1() const
{
    // The stored part gets the current displayed size, so callers never see stale width and
    // height.
    PartState part = m_image;
    part.width = float(B_ImageWidth);
    part.height = float(B_ImageHeight);
    return part;
}

bool PictureBearing::loadFile(const QString &path)
{
    if (!m_picture.load(path))
        return false;
    B_VisLbl = false;
    if (m_picture.animated()) {  // an animation shows at its own size
        B_ImageWidth = m_picture.ownSize().width();
        B_ImageHeight = m_picture.ownSize().height();
    }
    return true;
}

bool PictureBearing::B_LoadPicture()
{
    // On failure nothing changes and no signal is emitted.
    if (!loadFile(B_PictPath))
        return false;
    emit changed();
    return true;
}

bool PictureBearing::choosePicture(const QString &path)
{
    // B_PictPath is set only after a successful load, so a failed choice keeps the old path and
    // picture.
    if (!loadFile(path))
        return false;
    B_PictPath = path;
    B_Resize();
    emit changed();
    return true;
}

void PictureBearing::B_Stretch()
{
    alignPicture(m_picture, B_PictPath, B_ImageWidth, B_ImageHeight);
    m_picture.stretch();
    emit changed();
}

imaging::WriteResult PictureBearing::B_WriteImg(const QString &target)
{
    alignPicture(m_picture, B_PictPath, B_ImageWidth, B_ImageHeight);
    return m_picture.writeImage(target, m_writeResize);
}

bool PictureBearing::fitPicture(imaging::ReencodeOrder order, std::optional<QSize> freeSize)
{
    alignPicture(m_picture, B_PictPath, B_ImageWidth, B_ImageHeight);
    // When canRelayout is false, the properties stay as they were.
    if (!m_picture.canRelayout())
        return false;
    // An animation is never fitted or re-encoded; it keeps its own size.
    if (m_picture.animated()) {
        m_picture.setDisplayedSize(m_picture.ownSize());
    } else {
        if (freeSize) {
            m_picture.setDisplayedSize(*freeSize);
        } else {
            // The proportion is recorded from the picture before it is fitted so that its longer
            // side is B_Size.
            B_Proportion = m_picture.proportion();
            if (!m_picture.fit(B_Size))
                return false;
        }
        if (!m_picture.reencode(order))
            return false;
    }
    // Reached only on success: the displayed size goes back into the properties.
    B_ImageWidth = m_picture.displayedSize().width();
    B_ImageHeight = m_picture.displayedSize().height();
    return true;
}

PagePiece PictureBearing::picturePiece(QPoint origin) const
{
    return {PagePiece::Picture, pixelRect(Image1()).translated(origin), 0, false};
}

QString PictureBearing::imageTag(const QRect &box) const
{
    // The tag is placed only by the box's top and left.
    return fragment::imageTag(B_PictCOD, fragment::decimal(box.top()), fragment::decimal(box.left()));
}
