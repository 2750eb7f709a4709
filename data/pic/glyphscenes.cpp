// Pictures made of the colour glyphs of the Noto Color Emoji font (Debian
// package fonts-noto-color-emoji, Apache License 2.0): each is a soft coloured
// ground with light circles, a floor shadow, one large glyph and a few small
// ones around it.
#include "glyphscenes.h"

#include "paint.h"

#include <QFont>
#include <QFontDatabase>
#include <QRadialGradient>
#include <QRandomGenerator>

using namespace paint;

namespace pictures {

namespace {

const char *const EmojiFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// The font's bitmaps are drawn at this pixel size without scaling.
constexpr int NativeGlyphSize = 109;

QString emojiFamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(EmojiFontFile));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

// One glyph at its native size on a transparent square, cropped to what it covers.
QImage glyphImage(const QString &glyph)
{
    QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QFont font(emojiFamily());
    font.setPixelSize(NativeGlyphSize);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, glyph);
    p.end();
    QRect used;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 8)
                used |= QRect(x, y, 1, 1);
    return used.isEmpty() ? QImage() : image.copy(used);
}

// Draws a glyph `size` pixels high (its width in proportion) centred at c.
void drawGlyph(QPainter &p, const QString &glyph, QPointF c, qreal size)
{
    const QImage g = glyphImage(glyph);
    if (g.isNull())
        return;
    const qreal w = size * g.width() / g.height();
    p.drawImage(QRectF(c.x() - w / 2, c.y() - size / 2, w, size), g);
}

}  // namespace

bool glyphFontAvailable() { return !emojiFamily().isEmpty() && !glyphImage(QStringLiteral("☕")).isNull(); }

QImage glyphScene(const GlyphScene &scene)
{
    QImage image = canvas(scene.width, scene.height);
    QPainter p(&image);
    prepare(p);
    const qreal w = scene.width, h = scene.height;
    verticalGradient(p, QRectF(0, 0, w, h), {{0, scene.top}, {1, scene.bottom}});
    // Light circles, placed the same way at every build.
    QRandomGenerator random(scene.seed);
    for (int i = 0; i < 14; ++i) {
        const QPointF c(random.bounded(int(w)), random.bounded(int(h)));
        const qreal r = 12 + random.bounded(int(h / 5));
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor(255, 255, 255, 70));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    const qreal mainSize = scene.mainSize > 0 ? scene.mainSize : h * 0.62;
    const QPointF centre(w * scene.mainX, h * scene.mainY);
    shadow(p, QRectF(centre.x() - mainSize * 0.55, centre.y() + mainSize * 0.42, mainSize * 1.1, mainSize * 0.16));
    drawGlyph(p, scene.main, centre, mainSize);
    for (const GlyphScene::Accent &a : scene.accents)
        drawGlyph(p, a.glyph, QPointF(w * a.x, h * a.y), h * a.size);
    return image;
}

}  // namespace pictures
