#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace pictures {

// A picture built around colour glyphs: a ground from `top` to `bottom`, the
// `main` glyph standing at (mainX, mainY) (parts of the picture's width and
// height) and smaller accents, each `size` parts of the picture's height.
struct GlyphScene
{
    struct Accent
    {
        QString glyph;
        qreal x, y, size;
    };
    int width = 480;
    int height = 360;
    QColor top, bottom;
    QString main;
    qreal mainX = 0.5, mainY = 0.48;
    qreal mainSize = 0;  // pixels; 0: 62 % of the height
    QList<Accent> accents;
    quint32 seed = 1;  // places the light circles
};

QImage glyphScene(const GlyphScene &scene);

// Whether the glyph font is installed and draws.
bool glyphFontAvailable();

}  // namespace pictures
