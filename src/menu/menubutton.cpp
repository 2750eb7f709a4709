#include "menu/menumodel.h"

#include "app/platformcolor.h"
#include "app/twips.h"
#include "elements/fonts.h"
#include "elements/imaging.h"
#include "menu/menutexts.h"
#include "menu/textforms.h"

#include <algorithm>

namespace {

// Size in pixels of a button measured in twips.
QSize pixelSize(const ButtonLink &button)
{
    return {qMax(1, textforms::roundHalfEven(button.Width / double(twips::PerPixel))),
            qMax(1, textforms::roundHalfEven(button.Height / double(twips::PerPixel)))};
}

// Puts the text colour into the picture's 8-bit palette before the caption is
// drawn: entries 0 to 253 keep the picture's own colours, 254 is the text
// colour and 255 the button's own colour; the pixels are mapped onto this
// palette without dithering. Qt matches colours without their alpha, so the
// transparent entry of a shaped button (its corners) is kept out of the
// matching, and the transparent pixels are given it afterwards; otherwise
// they would take the nearest opaque colour, and opaque pixels the
// transparent one.
QImage setPalette(const QImage &picture, QRgb textColour, QRgb buttonColour)
{
    const QImage own = imaging::reduceColours(picture);
    if (own.isNull())
        return {};
    QList<QRgb> palette = own.colorTable().mid(0, 254);
    const qsizetype clear =
        std::find_if(palette.cbegin(), palette.cend(), [](QRgb c) { return qAlpha(c) < 128; }) - palette.cbegin();
    palette.append(textColour);
    palette.append(buttonColour);
    const qsizetype textIndex = palette.size() - 2;
    QList<QRgb> matching = palette;
    const bool shaped = clear < textIndex;
    if (shaped)
        matching[clear] = textColour;
    QImage mapped = picture.convertToFormat(QImage::Format_Indexed8, matching, Qt::ThresholdDither | Qt::AvoidDither);
    if (!shaped || mapped.isNull())
        return mapped;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *target = mapped.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(source[x]) < 128)
                target[x] = uchar(clear);
            else if (target[x] == clear)
                target[x] = uchar(textIndex);
        }
    }
    mapped.setColorTable(palette);
    return mapped;
}

}  // namespace

// Loads the picture at ButtonPicturePath, first page at 8 bits, and resamples
// it to `size` pixels.
QString MenuModel::loadButtonPicture(ButtonLink &button, QSize size)
{
    const auto still = imaging::loadStill(ButtonPicturePath, size);
    if (!still)
        return QString::fromUtf16(menutexts::CannotLoadButton).arg(ButtonPicturePath);
    button.picture = imaging::resample(*still, size);
    return {};
}

QString MenuModel::MnuResize(const ButtonPanelValues &panel)
{
    ButtonLink *button = currentButton();
    if (!button)
        return {};
    ButtonLink resized = *button;
    resized.Height = float(panel.height);
    resized.Width = float(panel.width);
    if (QString error = loadButtonPicture(resized, pixelSize(resized)); !error.isEmpty())
        return error;
    resized.picture = imaging::reduceColours(resized.picture);
    if (resized.picture.isNull())
        return QString::fromUtf16(menutexts::CannotLoadButton).arg(ButtonPicturePath);
    resized.Left = float(panel.left);
    resized.Top = float(panel.top);
    *button = resized;
    // The page's hidden text link follows the button.
    if (TextLink *link = currentLink()) {
        link->Left = resized.Left;
        link->Top = resized.Top;
    }
    MaxMenu();
    return {};
}

QString MenuModel::InsertText()
{
    ButtonLink *button = currentButton();
    if (!button)
        return {};
    ButtonLink drawn = *button;
    if (QString error = loadButtonPicture(drawn, pixelSize(drawn)); !error.isEmpty())
        return error;
    const QColor textColour = platformcolor::toQColor(buttonCaptionColor);
    const QImage prepared =
        setPalette(drawn.picture, textColour.rgb(), platformcolor::toQColor(Frame1.BackColor).rgb());
    const MenuFont &f = buttonCaptionFont;
    const QImage withText =
        imaging::drawText(prepared, pageNameBox, fonts::layoutFont(f.name, f.size, f.bold, f.italic), textColour);
    drawn.picture = imaging::reduceColours(withText, textColour.rgb());
    if (drawn.picture.isNull())
        return QString::fromUtf16(menutexts::CannotLoadButton).arg(ButtonPicturePath);
    *button = drawn;
    emit changed();
    return {};
}
