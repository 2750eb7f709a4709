#pragma once

#include <QImage>
#include <QString>

#include <vector>

// The pictures of the guestbook script's pages, painted at build time.
struct ScrPicture
{
    const char *fileName;
    QImage image;  // ARGB32, transparent where the page shows through
};

std::vector<ScrPicture> scrPictures();

// An 8-bit GIF of the picture (palette from libimagequant, the transparent
// colour as the GIF's transparent index); empty on failure.
QByteArray encodeGif(const QImage &image);
