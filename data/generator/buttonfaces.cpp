#include "buttonfaces.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

const QColor Green(52, 160, 70);
const QColor Red(206, 56, 44);
const QColor Yellow(240, 188, 40);
const QColor Violet(139, 92, 198);
const QColor Blue(48, 112, 206);
const QColor Silver(178, 186, 196);
const QColor CaptionBlue(40, 92, 160);  // minimise button, at home on the caption strip
const QColor CloseRed(190, 60, 48);
// The chooser paints the frame around the gallery in this colour; the tabs stand on it.
const QColor GalleryFrame(226, 223, 216);

const QSize PillSize(100, 32);
const QSize SmallSize(20, 20);
const QSize SwitchSize(28, 20);
const QSize TabSize(170, 28);

// A rounded body with a vertical shading. Released, a white gloss lies over its upper
// half; pressed, the body is darker and a shadow along its top edge makes it look
// pushed in.
void drawBody(QPainter &p, const QRectF &r, qreal radius, const QColor &base, bool pressed)
{
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    if (pressed) {
        shade.setColorAt(0.0, base.darker(165));
        shade.setColorAt(0.5, base.darker(132));
        shade.setColorAt(1.0, base.darker(112));
    } else {
        shade.setColorAt(0.0, base.lighter(140));
        shade.setColorAt(0.5, base);
        shade.setColorAt(1.0, base.darker(125));
    }
    p.setPen(QPen(base.darker(240), 1.0));
    p.setBrush(shade);
    p.drawRoundedRect(r, radius, radius);

    p.setPen(Qt::NoPen);
    if (pressed) {
        const QRectF top = r.adjusted(1, 1, -1, -r.height() * 0.5);
        QLinearGradient shadow(top.topLeft(), top.bottomLeft());
        shadow.setColorAt(0.0, QColor(0, 0, 0, 120));
        shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setBrush(shadow);
        p.drawRoundedRect(top, radius, radius);
        const QRectF bottom = r.adjusted(3, r.height() * 0.7, -3, -1.5);
        QLinearGradient glow(bottom.topLeft(), bottom.bottomLeft());
        glow.setColorAt(0.0, QColor(255, 255, 255, 0));
        glow.setColorAt(1.0, QColor(255, 255, 255, 55));
        p.setBrush(glow);
        p.drawRoundedRect(bottom, radius * 0.6, radius * 0.6);
    } else {
        const QRectF gloss = r.adjusted(2, 1.5, -2, -r.height() * 0.48);
        QLinearGradient light(gloss.topLeft(), gloss.bottomLeft());
        light.setColorAt(0.0, QColor(255, 255, 255, 200));
        light.setColorAt(1.0, QColor(255, 255, 255, 35));
        p.setBrush(light);
        p.drawRoundedRect(gloss, radius * 0.8, radius * 0.8);
    }
}

// White sign with a dark shadow; a pressed face moves it down by one pixel.
void drawSign(QPainter &p, const QPainterPath &sign, bool pressed)
{
    const QPointF shift(0, pressed ? 1.0 : 0.0);
    QPen pen(QColor(0, 0, 0, 140), 2.4, Qt::SolidLine, Qt::RoundCap);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen);
    p.drawPath(sign.translated(shift + QPointF(0.6, 0.8)));
    pen.setColor(pressed ? QColor(225, 232, 240) : Qt::white);
    p.setPen(pen);
    p.drawPath(sign.translated(shift));
}

// A switch carries a small lamp: dark while off, lit while pressed or on.
void drawLamp(QPainter &p, const QRectF &r, const QColor &base, bool on)
{
    const QPointF centre(r.right() - r.height() * 0.5, r.center().y() + (on ? 0.5 : 0.0));
    const qreal radius = r.height() * 0.2;
    QRadialGradient lamp(centre, radius);
    lamp.setColorAt(0.0, on ? QColor(255, 255, 235) : base.darker(260));
    lamp.setColorAt(1.0, on ? base.lighter(170) : base.darker(190));
    p.setPen(QPen(base.darker(260), 0.8));
    p.setBrush(lamp);
    p.drawEllipse(centre, radius, radius);
}

// A folder tab: sloped sides, rounded upper corners, open at the bottom when chosen.
QImage drawTab(QSize size, bool chosen)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(GalleryFrame);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    QPainterPath tab;
    tab.moveTo(0.5, h);
    tab.lineTo(9, 7);
    tab.quadTo(11, 1.5, 18, 1.5);
    tab.lineTo(w - 18, 1.5);
    tab.quadTo(w - 11, 1.5, w - 9, 7);
    tab.lineTo(w - 0.5, h);

    QLinearGradient fill(0, 0, 0, h);
    if (chosen) {
        fill.setColorAt(0.0, QColor(255, 255, 250));
        fill.setColorAt(0.55, QColor(255, 244, 200));
        fill.setColorAt(1.0, QColor(255, 234, 160));
    } else {
        fill.setColorAt(0.0, QColor(226, 226, 226));
        fill.setColorAt(1.0, QColor(182, 182, 182));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(tab);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(chosen ? QColor(150, 112, 40) : QColor(132, 132, 132), 1.0));
    p.drawPath(tab);
    if (chosen) {
        // an orange seam along the top marks the open collection
        p.setPen(QPen(QColor(240, 150, 30), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 3), QPointF(w - 18, 3));
    } else {
        p.setPen(QPen(QColor(132, 132, 132), 1.0));
        p.drawLine(QPointF(0, h - 0.5), QPointF(w, h - 0.5));
    }
    return image;
}

}  // namespace

const std::vector<ButtonFace> &buttonFaces()
{
    using F = ButtonFace;
    static const std::vector<ButtonFace> faces = {
        // window buttons in the caption strip; bt_HD also serves as the pressed close face
        {"bt_H.bmp", F::Minimise, CaptionBlue, false, SmallSize},
        {"bt_HD.bmp", F::Minimise, CaptionBlue, true, SmallSize},
        {"bt_X.bmp", F::Close, CloseRed, false, SmallSize},
        // page chooser
        {"GREEN.bmp", F::Pill, Green, false, PillSize},
        {"GREEN_D.bmp", F::Pill, Green, true, PillSize},
        {"RED.bmp", F::Pill, Red, false, PillSize},
        {"RED_D.bmp", F::Pill, Red, true, PillSize},
        {"TAB.bmp", F::ChosenTab, GalleryFrame, false, TabSize},
        {"TAB_E.bmp", F::OtherTab, GalleryFrame, false, TabSize},
        // editor toolbar and the hints window's "about" button
        {"GRN.bmp", F::Pill, Green, false, PillSize},
        {"GRN_D.bmp", F::Pill, Green, true, PillSize},
        {"RD.bmp", F::Pill, Red, false, PillSize},
        {"RD_D.bmp", F::Pill, Red, true, PillSize},
        {"yellow.bmp", F::Pill, Yellow, false, PillSize},
        {"YELLOW.bmp", F::Pill, Yellow, false, PillSize},
        {"YELLOW_D.bmp", F::Pill, Yellow, true, PillSize},
        {"violet.bmp", F::Pill, Violet, false, PillSize},
        {"violet_D.bmp", F::Pill, Violet, true, PillSize},
        {"BLUE.bmp", F::Pill, Blue, false, PillSize},
        {"BLUE_D.bmp", F::Pill, Blue, true, PillSize},
        {"SILVER.bmp", F::Pill, Silver, false, PillSize},
        {"SILVER_D.bmp", F::Pill, Silver, true, PillSize},
        // publish question (pressed faces shared with the buttons above)
        {"Y.bmp", F::Pill, Yellow, false, PillSize},
        {"G.bmp", F::Pill, Green, false, PillSize},
        {"B.bmp", F::Pill, Blue, false, PillSize},
        // the tool window's menu switches
        {"BT_blue.bmp", F::Switch, Blue, false, SwitchSize},
        {"BT_blueD.bmp", F::Switch, Blue, true, SwitchSize},
        {"BT_yellow.bmp", F::Switch, Yellow, false, SwitchSize},
        {"BT_yellowD.bmp", F::Switch, Yellow, true, SwitchSize},
    };
    return faces;
}

QImage drawButtonFace(const ButtonFace &face)
{
    if (face.shape == ButtonFace::ChosenTab || face.shape == ButtonFace::OtherTab)
        return drawTab(face.size, face.shape == ButtonFace::ChosenTab);

    // Bitmaps have no transparency: the corners take the rim colour, so the face
    // reads as a framed button on any background it is stretched over.
    QImage image(face.size, QImage::Format_RGB32);
    image.fill(face.colour.darker(240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal w = image.width(), h = image.height();
    const bool windowButton = face.shape == ButtonFace::Minimise || face.shape == ButtonFace::Close;
    drawBody(p, body, windowButton ? 4 : h * 0.3, face.colour, face.pressed);

    if (face.shape == ButtonFace::Switch) {
        drawLamp(p, body, face.colour, face.pressed);
    } else if (face.shape == ButtonFace::Minimise) {
        QPainterPath minus;
        minus.moveTo(w * 0.28, h * 0.62);
        minus.lineTo(w * 0.72, h * 0.62);
        drawSign(p, minus, face.pressed);
    } else if (face.shape == ButtonFace::Close) {
        QPainterPath cross;
        cross.moveTo(w * 0.3, h * 0.3);
        cross.lineTo(w * 0.7, h * 0.7);
        cross.moveTo(w * 0.7, h * 0.3);
        cross.lineTo(w * 0.3, h * 0.7);
        drawSign(p, cross, face.pressed);
    }
    return image;
}
