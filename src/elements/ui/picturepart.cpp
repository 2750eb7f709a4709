/*
 * Shows an element's picture in a label placed on its part. An animated picture plays through a
 * QMovie that is kept between calls and rebuilt only when the path changes. A still picture is
 * drawn from its bitmap.
 */
#include "elements/ui/picturepart.h"

#include <QMovie>

PicturePart::PicturePart(QWidget *parent) : QLabel(parent)
{
    setScaledContents(true);
}

void PicturePart::showPicture(const imaging::ElementPicture &picture, const QRect &rect, bool visible)
{
    setGeometry(rect);
    setVisible(visible && picture.isLoaded());
    if (picture.animated()) {
        if (!m_movie || m_moviePath != picture.path()) {
            delete m_movie;
            m_movie = new QMovie(picture.path(), QByteArray(), this);
            m_moviePath = picture.path();
            setMovie(m_movie);
            m_movie->start();
        }
        return;
    }
    // Leaving animation: the label lets go of the movie before the movie is deleted.
    if (m_movie) {
        setMovie(nullptr);
        delete m_movie;
        m_movie = nullptr;
        m_moviePath.clear();
    }
    if (picture.isLoaded())
        setPixmap(QPixmap::fromImage(picture.bitmap()));
    else
        clear();
}
