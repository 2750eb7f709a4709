// Paints the six pictures of the add-element dialog: a small likeness of each
// element kind as it stands on a page.

#include "editor/addpictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTextStream>

#include <functional>

namespace {

// Every painter below places its shapes relative to W and H, which come from addpictures, so a
// change of size there moves every drawing with it.
constexpr int W = addpictures::Width;
constexpr int H = addpictures::Height;

const QColor Ink(0x30, 0x30, 0x60);
const QColor Paper(0xFF, 0xFF, 0xFF);
const QColor Sky(0x6A, 0xA8, 0xE0);
const QColor Grass(0x4C, 0xA0, 0x48);
const QColor Sun(0xFF, 0xD0, 0x40);

// Grey text lines standing for words.
void textLines(QPainter &p, QRect area, int step = 6)
{
    // Lines start two pixels below the area's top and are drawn every step pixels while they stay
    // above the bottom edge; every third line (n = 2, 5, ...) is cut short by a third of the width
    // so the block reads as paragraphs. For an area starting at y 14 and 28 high, lines fall at
    // 16, 22, 28, 34 and 40.
    p.setPen(QPen(QColor(0x80, 0x80, 0x90), 2));
    int n = 0;
    for (int y = area.top() + 2; y <= area.bottom() - 1; y += step, ++n) {
        const int shorten = (n % 3 == 2) ? area.width() / 3 : 0;
        p.drawLine(area.left() + 2, y, area.right() - 2 - shorten, y);
    }
}

// A small landscape standing for a picture.
void landscape(QPainter &p, QRect area)
{
    // The sky fades from a lighter tone at the top to the plain sky colour at the bottom.
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, Sky.lighter(130));
    sky.setColorAt(1, Sky);
    p.fillRect(area, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(Sun);
    // The sun's radius is a fifth of the height, and its centre sits two radii in from the right
    // and top, so the disc stays inside the frame: in the 46-high picture of pictureWithText, r is
    // 9 and the centre lies 18 pixels from both edges.
    const int r = area.height() / 5;
    p.drawEllipse(QPoint(area.right() - r * 2, area.top() + r * 2), r, r);
    p.setBrush(Grass);
    // The polygon starts and ends at the bottom corners, so filling it covers everything below the
    // ridge through the points at 2/3, 1/2, 3/4 and 3/5 of the height.
    QPolygon hills;
    hills << area.bottomLeft() << QPoint(area.left(), area.top() + area.height() * 2 / 3)
          << QPoint(area.left() + area.width() / 3, area.top() + area.height() / 2)
          << QPoint(area.left() + area.width() * 2 / 3, area.top() + area.height() * 3 / 4)
          << QPoint(area.right(), area.top() + area.height() * 3 / 5) << area.bottomRight();
    p.drawPolygon(hills);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink, 1));
    // Shrinking by one pixel keeps the one-pixel frame inside the area, since drawRect with a pen
    // covers one pixel more than the rectangle's width and height.
    p.drawRect(area.adjusted(0, 0, -1, -1));
}

void heading(QPainter &p, QRect area)
{
    p.setPen(QPen(Ink, 3));
    p.drawLine(area.left() + 2, area.center().y(), area.left() + area.width() * 2 / 3, area.center().y());
}

void textWindow(QPainter &p)
{
    // The heading takes the top 10 pixels and the text starts 14 down; the text is 16 pixels
    // narrower than the box, leaving room for the grey strip near the right edge.
    const QRect box(8, 4, W - 16, H - 8);
    p.fillRect(box, QColor(0xFF, 0xFA, 0xE8));
    p.setPen(Ink);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    heading(p, {box.left() + 4, box.top() + 2, box.width() - 8, 10});
    textLines(p, {box.left() + 4, box.top() + 14, box.width() - 16, box.height() - 18});
    p.fillRect(box.right() - 8, box.top() + 14, 6, box.height() - 18, QColor(0xC8, 0xC8, 0xD0));
}

void pictureWithText(QPainter &p)
{
    heading(p, {6, 2, W - 12, 10});
    // The picture fills the left 48 pixels; the text lines take the rest of the width from x 60.
    landscape(p, {6, 14, 48, 46});
    textLines(p, {60, 14, W - 66, 46});
}

void banner(QPainter &p)
{
    const QRect box(6, 6, W - 12, H - 12);
    QLinearGradient g(box.topLeft(), box.topRight());
    g.setColorAt(0, QColor(0xE0, 0x40, 0x40));
    g.setColorAt(1, QColor(0xF0, 0xA0, 0x30));
    p.fillRect(box, g);
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(box.left() + 12, box.center().y() - 6, box.right() - 12, box.center().y() - 6);
    p.setPen(QPen(QColor(0x20, 0x20, 0xC0), 2));
    p.drawLine(box.left() + 24, box.center().y() + 10, box.right() - 24, box.center().y() + 10);
}

void picture(QPainter &p) { landscape(p, {22, 4, W - 44, H - 8}); }

void textLine(QPainter &p)
{
    p.setPen(QPen(Ink, 3));
    // Both lines stop 30 pixels short of the right edge, leaving room for the arrowhead that spans
    // W - 24 to W - 12.
    const int y = H / 2;
    p.drawLine(10, y, W - 30, y);
    p.setPen(QPen(QColor(0x20, 0x20, 0xC0), 1));
    p.drawLine(10, y + 5, W - 30, y + 5);
    // The arrow of a running line.
    p.setBrush(Ink);
    p.drawPolygon(QPolygon({QPoint(W - 24, y - 5), QPoint(W - 12, y), QPoint(W - 24, y + 5)}));
}

void guestbook(QPainter &p)
{
    const QRect form(12, 4, W - 24, H - 8);
    p.fillRect(form, QColor(0xF0, 0xF0, 0xF0));
    p.setPen(Ink);
    p.drawRect(form.adjusted(0, 0, -1, -1));
    // Three rows, 12 pixels apart, each hold a grey label bar and a white field; the field's frame
    // is one pixel narrower than its fill for the same reason as in landscape.
    for (int i = 0; i < 3; ++i) {
        const int y = form.top() + 6 + i * 12;
        p.fillRect(form.left() + 6, y + 2, 24, 4, QColor(0x80, 0x80, 0x90));
        p.fillRect(form.left() + 36, y, form.width() - 44, 9, Paper);
        p.drawRect(form.left() + 36, y, form.width() - 45, 8);
    }
    p.fillRect(form.right() - 34, form.bottom() - 12, 28, 9, QColor(0xC0, 0xC0, 0xC8));
    p.drawRect(form.right() - 34, form.bottom() - 12, 27, 8);
}

}  // namespace

int main(int argc, char **argv)
{
    // The build runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    // Exit code 2 means wrong usage, 1 a folder or file fault.
    if (argc != 2) {
        err << "usage: velorin_formaddgen TLS_FOLDER\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        err << "cannot create " << folder << '\n';
        return 1;
    }
    // In the order of addpictures::FileNames.
    const std::function<void(QPainter &)> painters[addpictures::Count] = {
        textWindow, pictureWithText, banner, picture, textLine, guestbook,
    };
    for (int i = 0; i < addpictures::Count; ++i) {
        // RGB32 has no alpha, so each picture first gets a white background before painting.
        QImage image(W, H, QImage::Format_RGB32);
        image.fill(Paper);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        painters[i](p);
        // The painter is ended before the save so the image is no longer being painted on when it
        // is written.
        p.end();
        const QString path = folder + '/' + QString::fromLatin1(addpictures::FileNames[i]);
        // The first failed write stops the run; pictures already written stay in the folder.
        if (!image.save(path, "BMP")) {
            err << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
