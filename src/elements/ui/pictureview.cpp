/*
 * Shows a picture element as a picture part with a hint label, and paints a grey dotted outline
 * while no picture is loaded. A double click on any watched part opens the picture dialog.
 */
#include "elements/ui/pictureview.h"

#include "app/platformcolor.h"
#include "elements/elementtexts.h"
#include "elements/ui/filechooser.h"
#include "elements/ui/picturepart.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

PictureView::PictureView(Picture &model, ElementRef ref, ViewServices services, QWidget *parent)
    : ElementView(model, ref, services, parent), m_picture(model)
{
    colourPart(this, platformcolor::TooltipBack, platformcolor::TooltipText);
    m_image = new PicturePart(this);
    m_hint = makePictureHint(elementtexts::PictureHint);
    watch(m_image);
    watch(m_hint);
    refresh();
}

void PictureView::showParts()
{
    // The part is passed as visible, so it hides itself until a picture is loaded.
    m_image->showPicture(m_picture.picture(), partRectFromPixels(m_picture.Image1()), true);
    const PartState label = m_picture.Label1();
    placePart(m_hint, partRectFromPixels(label), label.visible);
}

bool PictureView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_picture.B_Enadled = true;
    return ElementView::eventFilter(watched, event);
}

// Both watched parts, the image and the hint, open the dialog.
bool PictureView::partDoubleClicked(QWidget *)
{
    choosePicture();
    return true;
}

void PictureView::choosePicture()
{
    const QString path = m_services.files.choosePicture(this, m_picture.B_InitDir, elementtexts::PictureFilter);
    if (path.isEmpty())
        return;  // cancelled
    if (m_picture.choosePicture(path))
        emit pictureChosen();
    else
        refusePicture(path);
}

void PictureView::paintEvent(QPaintEvent *event)
{
    ElementView::paintEvent(event);
    if (m_picture.picture().isLoaded())
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1, Qt::DotLine));
    // The rect shrinks by one pixel so that the right and bottom lines fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
