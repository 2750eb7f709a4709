#pragma once

#include "elements/imaging.h"

#include <QLabel>

class QMovie;

// The picture of a picture-bearing element on the canvas: the kept bitmap of
// a still picture, or the animation playing at its own size.
class PicturePart : public QLabel
{
    Q_OBJECT

public:
    explicit PicturePart(QWidget *parent);

    void showPicture(const imaging::ElementPicture &picture, const QRect &rect, bool visible);
    // The animation playing, or nullptr for a still picture.
    QMovie *movie() const { return m_movie; }

private:
    QMovie *m_movie = nullptr;
    QString m_moviePath;
};
