#pragma once

#include "elements/elementbase.h"
#include "elements/elementtexts.h"
#include "elements/imaging.h"
#include "elements/pagepiece.h"

#include <optional>

// Brings an element's kept picture in line with the element's properties before
// it is re-encoded, stretched or written: its path (the page writer points the
// element at the published copy) and its displayed size (the image's width and
// height, which the page file and the panels set).
void alignPicture(imaging::ElementPicture &picture, const QString &path, qint32 width, qint32 height);

// What the picture element (JPics) and the banner (Banners) share: the picture
// properties under their B_ names and the picture operations. Inner unit: pixels.
class PictureBearing : public ElementBase
{
    Q_OBJECT

public:
    QString B_PictPath;  // the file the picture came from; empty without a picture
    QString B_PictCOD;   // the picture's file name in the published page
    QString B_InitDir = elementtexts::StartFolder;
    qint32 B_Size = 200;  // fitting size: the longer side of a still picture, pixels
    double B_Proportion = 0;
    qint32 B_ImageWidth = 0;  // displayed size of Image1, pixels
    qint32 B_ImageHeight = 0;
    bool B_VisLbl = true;  // the hint label shows until a picture is loaded
    bool B_Enadled = false;
    qint32 B_PozTop = 100;  // set by the page writer before it asks for the fragment
    qint32 B_PozLeft = 100;

    // The fragment built by the last B_Resize; empty until the first layout with a picture.
    const QString &B_HTML() const { return m_html; }

    // Lays the element out from its properties and rebuilds B_HTML. Does nothing
    // without a picture path, without a file there, or with an empty bitmap.
    virtual void B_Resize() = 0;
    // Reloads the picture from B_PictPath; false (element as it was) when it cannot be read.
    bool B_LoadPicture();
    // Resamples a still picture's bitmap to the displayed size.
    void B_Stretch();
    // Writes the picture file of the published page (or nothing when it is up to date).
    imaging::WriteResult B_WriteImg(const QString &target);

    // The file the user chose in the picture dialog: loaded, the hint hidden,
    // the element laid out. False, with the element as it was, when it cannot be read.
    bool choosePicture(const QString &path);

    PartState Image1() const;
    const imaging::ElementPicture &picture() const { return m_picture; }

    // The pieces as they stand on the page when the element's top-left corner
    // is at page pixel `origin`.
    virtual QList<PagePiece> piecesAt(QPoint origin) const = 0;

protected:
    PictureBearing(QObject *parent, PartState image, imaging::WriteResize writeResize);

    // Sizes and re-encodes a still picture (fitted to B_Size, or at freeSize
    // when given) or gives an animation its own size; false when the re-layout
    // has to stop. The displayed size is then in B_ImageWidth and B_ImageHeight.
    bool fitPicture(imaging::ReencodeOrder order, std::optional<QSize> freeSize = std::nullopt);
    // The picture at its place on the page.
    PagePiece picturePiece(QPoint origin) const;
    // The picture's <img> tag in its box.
    QString imageTag(const QRect &box) const;

    imaging::ElementPicture m_picture;
    PartState m_image;  // width and height are B_ImageWidth and B_ImageHeight
    QString m_html;

private:
    bool loadFile(const QString &path);

    imaging::WriteResize m_writeResize;
};
