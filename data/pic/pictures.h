#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

// The pictures of the shipped templates, each painted at its own size.
namespace pictures {

// Landscapes and scenes (scenes.cpp)
QImage sunset();
QImage mountains();
QImage city();
QImage house();
QImage family();
QImage bannerSea();
QImage bannerSun();
QImage bannerGreen();

// Things (things.cpp)
QImage flower();
QImage coffee();
QImage bouquet();
QImage cake();
QImage cat();
QImage camera();
QImage office();
QImage truck();
QImage laptop();

// Emblems, written as GIF (emblems.cpp)
QImage chart();
QImage handshake();
QImage contact();
QImage logo();
QImage news();
QImage book();
QImage gift();

// Pictures drawn from colour glyphs, with their file names (glyphpictures.cpp)
struct NamedPicture
{
    QString name;
    std::function<QImage()> paint;
};
QList<NamedPicture> glyphPictures();

}  // namespace pictures
