/*
 * Picture controls for the skin: PictureBox shows an image stretched over the control,
 * PictureButton swaps between a released and a pressed bitmap of its skin folder on left-button
 * clicks, and ButtonLabel passes its own left-button clicks to the button below it so that the two
 * act as one button.
 */
#include "app/ui/picturebutton.h"

#include <QMouseEvent>
#include <QPixmap>

PictureBox::PictureBox(QWidget *parent) : QLabel(parent)
{
    setScaledContents(true);
}

bool PictureBox::showPicture(const QString &path)
{
    QPixmap picture;
    // An empty path fails without trying to load, and the old pixmap and path stay.
    if (path.isEmpty() || !picture.load(path))
        return false;
    setPixmap(picture);
    m_path = path;
    return true;
}

PictureButton::PictureButton(const QString &skinFolder, QWidget *parent) : PictureBox(parent), m_skinFolder(skinFolder)
{ }

void PictureButton::setFaces(const QString &released, const QString &pressed)
{
    m_releasedFace = released;
    m_pressedFace = pressed;
    setFace(released);
}

bool PictureButton::setFace(const QString &bitmapName)
{
    // Face names are relative to the skin folder: "bt_H.bmp" in folder F loads F/bt_H.bmp.
    if (!showPicture(m_skinFolder + '/' + bitmapName))
        return false;
    // Changed only on success, so face() names the bitmap actually on screen.
    m_face = bitmapName;
    return true;
}

void PictureButton::press()
{
    // Without a pressed face set, a press only emits the signal.
    if (!m_pressedFace.isEmpty())
        setFace(m_pressedFace);
    emit pressed();
}

void PictureButton::release()
{
    if (!m_releasedFace.isEmpty())
        setFace(m_releasedFace);
    emit released();
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    // Other mouse buttons neither change the face nor emit anything.
    if (event->button() == Qt::LeftButton)
        press();
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        release();
}

ButtonLabel::ButtonLabel(const QString &text, PictureButton *button, QWidget *parent)
    : QLabel(text, parent), m_button(button)
{
    setAlignment(Qt::AlignCenter);
}

void ButtonLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The label's own signal is emitted before the button's press.
    emit pressed();
    if (m_button)
        m_button->press();
}

void ButtonLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    emit released();
    if (m_button)
        m_button->release();
}
