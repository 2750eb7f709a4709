/*
 * Writes test inputs into a TestSite and reads back what a picture control shows. Each skin bitmap
 * is filled with a colour taken from the MD5 of its name, so comparing shownColour on a PictureBox
 * with skinColour for a name tells which face is displayed. writeHint adds small RTF hint files
 * under TLS.
 */
#include "skinfixture.h"

#include "app/ui/picturebutton.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPixmap>

namespace {
const char *const SkinNames[] = {
    "Caption.bmp", "Splash.bmp", "bt_H.bmp",  "bt_HD.bmp",  "bt_X.bmp",     "GREEN.bmp",  "GREEN_D.bmp",  "RED.bmp",
    "RED_D.bmp",   "TAB.bmp",    "TAB_E.bmp", "YELLOW.bmp", "YELLOW_D.bmp", "SILVER.bmp", "SILVER_D.bmp",
};
}  // namespace

QColor skinColour(const QString &bitmapName)
{
    // The first three digest bytes become red, green and blue, so a name always maps to the same
    // colour.
    const QByteArray h = QCryptographicHash::hash(bitmapName.toUtf8(), QCryptographicHash::Md5);
    return QColor(quint8(h[0]), quint8(h[1]), quint8(h[2]));
}

void writeSkins(const TestSite &site)
{
    for (const char *name : SkinNames) {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(skinColour(name));
        image.save(site.path(QStringLiteral("TLS/") + name), "BMP");
    }
}

QColor shownColour(const PictureBox *box)
{
    const QPixmap pixmap = box->pixmap();
    if (pixmap.isNull())
        return QColor();
    const QImage image = pixmap.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

void writeHint(const TestSite &site, int number, const QString &boldWord)
{
    const QString text = QStringLiteral("{\\rtf1\\ansi{\\b %1}\\par plain text}").arg(boldWord);
    // The number is zero-padded to two digits: 7 becomes TLS/H07.rtf.
    site.writeBytes(QStringLiteral("TLS/H%1.rtf").arg(number, 2, 10, QLatin1Char('0')), text.toLatin1());
}
