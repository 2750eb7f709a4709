#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// Pictures made by the tests themselves.
namespace fixtures {

// A photo-like picture: colour gradients with per-pixel noise, far more than
// 256 colours.
QImage photo(QSize size, quint32 seed = 7);

// Encodes a picture in one of Qt's formats ("jpeg", "png", "bmp").
QByteArray encode(const QImage &image, const char *format, int quality = 90);

// An animated GIF of the given size, one frame per colour, each shown for
// delayCs hundredths of a second, written with giflib.
QByteArray animatedGif(QSize size, const QList<QRgb> &frameColours, int delayCs);

// A GIF whose header and image descriptor declare width x height, with a
// one-pixel body: cheap to store, absurd to decode.
QByteArray gifDeclaring(int width, int height);

// Output of /usr/bin/file --brief for a path.
QString describeFile(const QString &path);

}  // namespace fixtures
