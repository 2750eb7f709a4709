#include "pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Sizes are set in pixels so that the pictures do not depend on the screen resolution.
QFont font(const QString &family, int pixelSize, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Families are only requested by name. When one is not installed, QFont matches the nearest
// available family, and the glyph shapes and text widths then change.
const QString SansFamily = QStringLiteral("DejaVu Sans");
const QString SerifFamily = QStringLiteral("Liberation Serif");

// A sheet of paper with its upper right corner folded over.
QPainterPath sheetOutline(const QRectF &r, qreal fold)
{
    // The top edge stops fold short of the right side and a diagonal cuts the corner off. For
    // example, the splash sheet (-115, -150, 230, 300) with fold 30 runs from (-115, -150) to (85,
    // -150), cuts to (115, -120), then goes down and back along the bottom.
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    return sheet;
}

// The hypotenuse of this right triangle is the same diagonal that sheetOutline cuts. Its right
// angle sits inside the sheet at (right - fold, top + fold), so filled over the sheet it looks
// like the corner flap folded down. With the splash values the points are (85, -150), (85, -120)
// and (115, -120).
QPainterPath foldTriangle(const QRectF &r, qreal fold)
{
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    return corner;
}

// A small landscape: sky, sun and two hills, clipped to the frame.
void drawLandscape(QPainter &p, const QRectF &frame)
{
    // The save/restore pair keeps the clip from cutting off whatever the caller draws next, and it
    // also puts the caller's pen and brush back.
    p.save();
    p.setClipRect(frame);
    QLinearGradient sky(frame.topLeft(), frame.bottomLeft());
    sky.setColorAt(0.0, QColor(110, 190, 240));
    sky.setColorAt(1.0, QColor(222, 243, 255));
    p.fillRect(frame, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 206, 60));
    // The sun sits at 75 % of the width and 30 % of the height, with a radius of 13 % of the
    // height. For the splash frame (-44, -100, 144, 80) that is centre (64, -76) and radius 10.4.
    p.drawEllipse(QPointF(frame.left() + frame.width() * 0.75, frame.top() + frame.height() * 0.3),
                  frame.height() * 0.13, frame.height() * 0.13);
    // The far hill is a triangle from the bottom left up to a peak at 35 % of the width and down
    // at 70 %. The path is left open, and QPainter fills it as if it were closed.
    QPainterPath far;
    far.moveTo(frame.bottomLeft());
    far.lineTo(frame.left() + frame.width() * 0.35, frame.top() + frame.height() * 0.35);
    far.lineTo(frame.left() + frame.width() * 0.7, frame.bottom());
    p.setBrush(QColor(64, 150, 96));
    p.drawPath(far);
    // The nearer, darker hill is drawn second, so it covers the right flank of the far one.
    QPainterPath near;
    near.moveTo(frame.left() + frame.width() * 0.3, frame.bottom());
    near.lineTo(frame.left() + frame.width() * 0.65, frame.top() + frame.height() * 0.5);
    near.lineTo(frame.right(), frame.bottom());
    p.setBrush(QColor(42, 118, 72));
    p.drawPath(near);
    p.restore();
}

// Draws one rounded bar per entry of widths, with rows step apart and each bar 45 % of step high.
// With step 15 the bars are 6.75 high at top, top + 15, top + 30 and so on. The function leaves
// NoPen and colour set on the painter.
void drawTextBars(QPainter &p, qreal left, qreal top, qreal step, const QList<qreal> &widths, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < widths.size(); ++i)
        p.drawRoundedRect(QRectF(left, top + i * step, widths[i], step * 0.45), 2, 2);
}

// The page motif of the splash: a web page with a header, menu buttons, a picture
// and lines of text, lying slightly tilted, its centre at the origin.
void drawPageMotif(QPainter &p)
{
    // The sheet is centred on the origin, spanning x -115..115 and y -150..150, so the caller's
    // rotate in drawSplash turns it about its own middle.
    const QRectF sheet(-115, -150, 230, 300);
    const qreal fold = 30;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    // The translucent copy shifted by (9, 11) is drawn first. The white sheet then covers all of
    // it except the offset rim, which reads as a drop shadow.
    p.drawPath(sheetOutline(sheet.translated(9, 11), fold));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(sheetOutline(sheet, fold));
    // The fold gradient runs diagonally across the fold square, from its top left to its bottom
    // right.
    QLinearGradient foldShade(sheet.right() - fold, sheet.top(), sheet.right(), sheet.top() + fold);
    foldShade.setColorAt(0.0, QColor(250, 250, 250));
    foldShade.setColorAt(1.0, QColor(190, 198, 210));
    p.setBrush(foldShade);
    p.drawPath(foldTriangle(sheet, fold));

    // The gradient ends at x = 60, but the header runs to x = 65. Qt's default pad spread fills
    // the last 5 units with the end colour.
    QLinearGradient band(-100, 0, 60, 0);
    band.setColorAt(0.0, QColor(20, 60, 130));
    band.setColorAt(1.0, QColor(20, 140, 140));
    p.setBrush(band);
    p.drawRoundedRect(QRectF(-100, -134, 165, 22), 3, 3);

    const QColor menuColours[] = {QColor(52, 160, 70), QColor(240, 188, 40), QColor(139, 92, 198),
                                  QColor(48, 112, 206)};
    // Four buttons 14 high at a pitch of 21, at y -100, -79, -58 and -37. They fill the left
    // column x -100..-54, beside the picture that starts at x -44.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(menuColours[i]);
        p.drawRoundedRect(QRectF(-100, -100 + i * 21, 46, 14), 5, 5);
    }
    drawLandscape(p, QRectF(-44, -100, 144, 80));
    // Nine rows start at y -4 with step 15. The last bar ends near y 123, inside the sheet bottom
    // at 150, and the widest bar reaches x 100, inside its right edge at 115.
    drawTextBars(p, -100, -4, 15, {200, 185, 200, 140, 200, 175, 195, 110, 160}, QColor(196, 204, 216));
}

// A paint brush lying along the x axis, its tip at the origin and the handle towards +x.
void drawBrush(QPainter &p)
{
    // The handle tapers from half-height 11 at x = 88 to 7 near the end.
    QPainterPath handle;
    handle.moveTo(88, -11);
    handle.cubicTo(150, -10, 200, -8, 222, -7);
    // With Qt's counter-clockwise angles and y pointing down, starting at 90° and sweeping -180°
    // goes from (222, -7) through (229, 0) to (222, 7), which rounds off the end of the handle.
    handle.arcTo(QRectF(215, -7, 14, 14), 90, -180);
    handle.cubicTo(200, 8, 150, 10, 88, 11);
    handle.closeSubpath();
    QLinearGradient wood(0, -11, 0, 11);
    wood.setColorAt(0.0, QColor(214, 96, 58));
    wood.setColorAt(0.35, QColor(176, 64, 36));
    wood.setColorAt(1.0, QColor(96, 30, 14));
    p.setPen(QPen(QColor(70, 22, 10), 1));
    p.setBrush(wood);
    p.drawPath(handle);

    // The ferrule spans x 52..90. Drawn after the handle, it hides the handle's flat start at 88,
    // and the bristles later overlap its other end by one unit.
    QLinearGradient metal(0, -13, 0, 13);
    metal.setColorAt(0.0, QColor(245, 247, 250));
    metal.setColorAt(0.45, QColor(170, 178, 190));
    metal.setColorAt(1.0, QColor(100, 108, 120));
    p.setBrush(metal);
    p.setPen(QPen(QColor(80, 86, 96), 1));
    p.drawRoundedRect(QRectF(52, -13, 38, 26), 3, 3);
    p.setPen(QPen(QColor(110, 116, 128), 1.2));
    p.drawLine(QPointF(62, -12), QPointF(62, 12));
    p.drawLine(QPointF(68, -12), QPointF(68, 12));

    // Two curves meet at the tip (0, 0) and widen back to half-height 12 at x = 53.
    QPainterPath bristles;
    bristles.moveTo(53, -12);
    bristles.cubicTo(30, -12, 10, -6, 0, 0);
    bristles.cubicTo(10, 6, 30, 12, 53, 12);
    bristles.closeSubpath();
    // The gradient runs from x = 53 towards the tip. The colour jumps between stops 0.45 and 0.55,
    // so the outer part from about x = 24 (53 - 0.55 × 53) to the tip shows paint, and the rest
    // shows the dark bristles.
    QLinearGradient dip(53, 0, 0, 0);
    dip.setColorAt(0.0, QColor(80, 52, 30));
    dip.setColorAt(0.45, QColor(120, 80, 40));
    dip.setColorAt(0.55, QColor(255, 184, 28));
    dip.setColorAt(1.0, QColor(255, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(dip);
    p.drawPath(bristles);
}

void drawOutlinedText(QPainter &p, const QString &text, const QFont &f, QPointF baseline, const QBrush &fill,
                      const QColor &rim, QPointF shadowOffset)
{
    // Turning the text into a path lets it be filled with a gradient brush and outlined with a
    // pen, which drawText does not do. The translucent black copy at shadowOffset goes down first,
    // so the filled and rimmed text lies over it.
    QPainterPath path;
    path.addText(baseline, f, text);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawPath(path.translated(shadowOffset));
    p.setBrush(fill);
    p.setPen(QPen(rim, 1.2));
    p.drawPath(path);
}

}  // namespace

QImage drawCaptionStrip()
{
    // The image is 800 × 30. The first fillRect covers every pixel, so the uninitialised contents
    // of the new image never show.
    QImage image(800, 30, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient band(0, 0, image.width(), 0);
    band.setColorAt(0.0, QColor(14, 40, 94));
    band.setColorAt(0.55, QColor(24, 88, 136));
    band.setColorAt(1.0, QColor(18, 140, 140));
    p.fillRect(image.rect(), band);
    // The gloss covers the top 15 rows, fading from stronger to weaker translucent white.
    QLinearGradient gloss(0, 0, 0, 15);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 8));
    p.fillRect(QRect(0, 0, image.width(), 15), gloss);
    // A one-pixel highlight is drawn at row 1 and a dark line at the last row, 29. Both are
    // whole-pixel rects, so no antialiasing is needed.
    p.fillRect(QRect(0, 1, image.width(), 1), QColor(255, 255, 255, 90));
    p.fillRect(QRect(0, image.height() - 1, image.width(), 1), QColor(0, 0, 0, 110));
    return image;
}

QImage drawSplash()
{
    // The splash is 801 × 602. Turning on antialiasing before any drawing makes every later shape
    // and text smooth.
    QImage image(801, 602, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, image.width(), image.height());
    sky.setColorAt(0.0, QColor(10, 30, 72));
    sky.setColorAt(0.5, QColor(15, 76, 122));
    sky.setColorAt(1.0, QColor(14, 128, 136));
    // The sky gradient runs along the diagonal, from the top left to the bottom right.
    p.fillRect(image.rect(), sky);
    // The glow is centred at (210, 170) and fades to fully transparent at radius 430.
    QRadialGradient light(QPointF(210, 170), 430);
    light.setColorAt(0.0, QColor(255, 255, 255, 48));
    light.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), light);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 20), 1.5));
    // These are circles about the bottom-left corner (0, 602) with radii 140, 195, … up to 635,
    // ten in all, of which only the quarter inside the image shows.
    for (int r = 140; r <= 640; r += 55)
        p.drawEllipse(QPointF(0, image.height()), r, r);

    p.save();
    // The motif's origin moves to (615, 245). rotate(-7) turns it 7° counter-clockwise on screen,
    // because y points down.
    p.translate(615, 245);
    p.rotate(-7);
    drawPageMotif(p);
    p.restore();

    // The paint stroke starts at (535, 402), next to the brush tip at (530, 406). It is drawn
    // before the brush, so the brush lies over its start.
    QPainterPath stroke;
    stroke.moveTo(535, 402);
    stroke.cubicTo(585, 370, 620, 395, 655, 372);
    stroke.cubicTo(680, 356, 700, 352, 722, 360);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 176, 20, 225), 15, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stroke);
    // A thinner, paler copy shifted 3 up gives the stroke a highlight.
    p.setPen(QPen(QColor(255, 230, 140, 170), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stroke.translated(0, -3));

    p.save();
    // The brush tip is placed at (530, 406), and rotate(32) swings the handle down to the right.
    p.translate(530, 406);
    p.rotate(32);
    drawBrush(p);
    p.restore();

    // The gold gradient spans y 150..250, the height of the 124-px title set on the baseline at
    // 246.
    QLinearGradient gold(0, 150, 0, 250);
    gold.setColorAt(0.0, QColor(255, 255, 255));
    gold.setColorAt(0.55, QColor(255, 236, 170));
    gold.setColorAt(1.0, QColor(255, 200, 70));
    drawOutlinedText(p, QStringLiteral("Velorin"), font(SerifFamily, 124, true, true), QPointF(52, 246), gold,
                     QColor(120, 84, 10), QPointF(4, 6));

    // The gradient runs from x = 60 to 470, matching the 410-wide rule, so it fades to nothing
    // exactly at its end.
    QLinearGradient underline(60, 0, 470, 0);
    underline.setColorAt(0.0, QColor(255, 200, 70, 230));
    underline.setColorAt(1.0, QColor(255, 200, 70, 0));
    p.fillRect(QRectF(60, 274, 410, 3), underline);

    p.setFont(font(SansFamily, 26));
    // The subtitle is drawn twice: a translucent black copy offset by (2, 2) as a shadow, then the
    // light text.
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(QPointF(62, 320), QStringLiteral("Конструктор интернет-страниц"));
    p.setPen(QColor(232, 246, 247));
    p.drawText(QPointF(60, 318), QStringLiteral("Конструктор интернет-страниц"));

    // The footer band darkens the last 80 rows, from 522 to 602, with a faint one-pixel line on
    // its top edge.
    p.fillRect(QRect(0, 522, image.width(), image.height() - 522), QColor(0, 0, 0, 70));
    p.fillRect(QRect(0, 522, image.width(), 1), QColor(255, 255, 255, 50));
    p.setFont(font(SansFamily, 20));
    p.setPen(QColor(214, 238, 240));
    p.drawText(QPointF(60, 560), QStringLiteral("Загрузка..."));
    // The loading bar under "Загрузка..." is drawn by the splash window, which
    // moves it with its timer.
    p.setFont(font(SansFamily, 15));
    p.setPen(QColor(214, 238, 240, 200));
    // The version text is right-aligned in a rect ending 30 px before the right edge and is
    // centred vertically in rows 548..572.
    p.drawText(QRectF(0, 548, image.width() - 30, 24), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("версия 1.0"));
    return image;
}

QImage drawMissingPreview()
{
    // The preview is 179 × 238, filled first so every pixel has the pale ground.
    QImage image(179, 238, QImage::Format_RGB32);
    image.fill(QColor(238, 241, 245));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The half-pixel origins put the outline's centre on pixel centres, which keeps its
    // antialiased edges sharper. The sheet spans 18.5..160.5 across, leaving about equal margins.
    const QRectF sheet(18.5, 14.5, 142, 210);
    const qreal fold = 22;
    p.setPen(QPen(QColor(167, 179, 195), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(sheetOutline(sheet, fold));
    p.setBrush(QColor(221, 227, 234));
    p.drawPath(foldTriangle(sheet, fold));

    // Two short header bars at y 30 and 42.
    drawTextBars(p, 30, 30, 12, {84, 60}, QColor(213, 220, 229));
    // A dashed frame stands for the missing picture, with hills and a sun drawn in a flat pale
    // colour.
    const QRectF frame(30.5, 58.5, 118, 54);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(185, 196, 210), 1.2, Qt::DashLine));
    p.drawRect(frame);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(213, 220, 229));
    QPainterPath hills;
    hills.moveTo(frame.left() + 30, frame.bottom() - 8);
    hills.lineTo(frame.left() + 52, frame.top() + 18);
    hills.lineTo(frame.left() + 68, frame.top() + 34);
    hills.lineTo(frame.left() + 78, frame.top() + 26);
    hills.lineTo(frame.left() + 92, frame.bottom() - 8);
    hills.closeSubpath();
    p.drawPath(hills);
    p.drawEllipse(QPointF(frame.left() + 90, frame.top() + 14), 5, 5);

    p.setFont(font(SansFamily, 15, true));
    p.setPen(QColor(85, 103, 126));
    // The label is wrapped and centred in a 131 × 50 box, so a longer string breaks onto more
    // lines instead of overrunning the sheet.
    p.drawText(QRectF(24, 120, 131, 50), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Шаблон в разработке"));
    // Four body bars at y 180..216. The last ends near 221, just above the sheet bottom at 224.5.
    drawTextBars(p, 30, 180, 12, {118, 104, 118, 70}, QColor(221, 227, 234));
    return image;
}
