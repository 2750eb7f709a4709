/*
 * Handles the controls of the four element panels. Each handler updates its control state, copies
 * the value into the panel's property and emits the panel's change signal. Spinner handlers return
 * early when moveTo refuses the value. The reload and SyncSz methods send stored properties
 * through the same handlers, so they notify as a user's change would. The picture panel's numeric
 * boxes reach the width and height spinners through boxValue.
 */
#include "panels/elementpanels.h"

#include "panels/paneltexts.h"

#include <optional>

namespace {

// Reads a numeric box: the value when the text is a number strictly between
// 1 and 3000.
std::optional<int> boxValue(const QString &text)
{
    // Both bounds are exclusive, so "1" and "3000" give nothing, and "2.5" gives 3.
    bool numeric = false;
    const double value = text.trimmed().toDouble(&numeric);
    if (!numeric || value <= 1 || value >= 3000)
        return std::nullopt;
    return qRound(value);
}

}  // namespace

// ---- W_PanTxt ---------------------------------------------------------------

void TextWindowPanel::headClicked(bool heading)
{
    pTxt_Head = heading;
    emit pTxtChng();
}

void TextWindowPanel::fontClicked(bool font)
{
    pTxt_Fnt = font;
    emit pTxtChng();
}

void TextWindowPanel::heightChanged(int value)
{
    // There is no notification when moveTo refuses the value.
    if (height.moveTo(value))
        emit pTxtChng();
}

void TextWindowPanel::widthChanged(int value)
{
    if (width.moveTo(value))
        emit pTxtChng();
}

// ---- W_PanFoto --------------------------------------------------------------

void PictureTextPanel::set_pFot_PozRt(int state)
{
    // Any non-zero state counts as ticked; the click runs only when that differs from the box.
    if ((state != 0) != textDownBox)
        textDownClicked(state != 0);
}

void PictureTextPanel::SyncSz()
{
    textSizeChanged(pFot_TxtSz);
    pictSizeChanged(pFot_PictSz);
}

void PictureTextPanel::ReLoad()
{
    // The click runs only when the stored text position differs from the box, and the click then
    // notifies.
    if (pFot_TxtBottom != textDownBox)
        textDownClicked(pFot_TxtBottom);
}

void PictureTextPanel::headClicked(bool heading)
{
    pFot_Head = heading;
    emit pFotChng();
}

void PictureTextPanel::fontClicked(bool font)
{
    pFot_Fnt = font;
    emit pFotChng();
}

void PictureTextPanel::textDownClicked(bool ticked)
{
    textDownBox = ticked;
    pFot_TxtBottom = ticked;
    emit pFotChng();
}

void PictureTextPanel::textSizeChanged(int value)
{
    if (!textSize.moveTo(value))
        return;
    // The new value is compared with pFot_TxtSz before that is updated: a rise sets the next step
    // to 20, a fall or no change sets it to 8.
    textSize.step = textSize.value > pFot_TxtSz ? 20 : 8;
    pFot_TxtSz = textSize.value;
    emit pFotChng();
}

void PictureTextPanel::pictSizeChanged(int value)
{
    if (!pictSize.moveTo(value))
        return;
    // The next step is 10 after a rise and 2 otherwise, compared with pFot_PictSz before it is
    // updated.
    pictSize.step = pictSize.value > pFot_PictSz ? 10 : 2;
    pFot_PictSz = pictSize.value;
    emit pFotChng();
}

// ---- W_PanLabel -------------------------------------------------------------

void TextLinePanel::pnLabel_reLoad()
{
    link.address = pLbl_URL;
    if (link.ticked != pLbl_FntU)
        linkClicked(pLbl_FntU);
    // The link and run values go through their handlers only where they differ from the controls;
    // the width is always passed to lineWidthChanged.
    if (runBox != RunON)
        runClicked(RunON);
    lineWidthChanged(LentaWeidth);
}

void TextLinePanel::fontClicked(bool font)
{
    pBun_Fnt = font;
    emit pLblChng();
}

void TextLinePanel::linkClicked(bool ticked)
{
    if (link.click(ticked, pLbl_URL, pLbl_FntU))
        emit warning(QString::fromUtf16(paneltexts::EnterFullUrl));
    emit pLblChng();
}

void TextLinePanel::runClicked(bool ticked)
{
    runBox = ticked;
    RunON = ticked;
    emit pLblChng();
}

void TextLinePanel::lineWidthChanged(int value)
{
    if (!lineWidth.moveTo(value))
        return;
    LentaWeidth = lineWidth.value;
    emit pLblChng();
}

// ---- W_pnJPict --------------------------------------------------------------

PicturePanel::PicturePanel(QObject *parent)
    : QObject(parent), widthBox(QString::number(pPic_PicWt)), heightBox(QString::number(pPic_PicHt))
{ }

void PicturePanel::SyncSz()
{
    // The size spinner follows the selected picture too, so that its next
    // arrow click starts from this picture's size.
    sizeChanged(pPic_PictSz);
    // The sizes are passed as text, so the boxes take the same path as typing, including
    // boxValue's bounds.
    widthBoxChanged(QString::number(pPic_PicWt));
    heightBoxChanged(QString::number(pPic_PicHt));
}

void PicturePanel::loadProportion(bool noProportion)
{
    // Sets both the property and the box without pPicChng, unlike proportionClicked.
    JpNOprop = noProportion;
    proportionBox = !noProportion;
}

void PicturePanel::proportionClicked(bool ticked)
{
    proportionBox = ticked;
    JpNOprop = !ticked;
    emit pPicChng();
}

void PicturePanel::sizeChanged(int value)
{
    if (!size.moveTo(value))
        return;
    pPic_PictSz = size.value;
    emit pPicChng();
    // The boxes are set after pPicChng is emitted, from pPic_PicWt and pPic_PicHt as they stand at
    // that point.
    widthBox = QString::number(pPic_PicWt);
    heightBox = QString::number(pPic_PicHt);
}

void PicturePanel::widthChanged(int value)
{
    if (!picWidth.moveTo(value))
        return;
    widthBox = QString::number(picWidth.value);
    pPic_PicWt = picWidth.value;
    emit pPicChng();
}

void PicturePanel::heightChanged(int value)
{
    if (!picHeight.moveTo(value))
        return;
    heightBox = QString::number(picHeight.value);
    pPic_PicHt = picHeight.value;
    emit pPicChng();
}

void PicturePanel::widthBoxChanged(const QString &text)
{
    // The box keeps the typed text even when boxValue refuses it; only an accepted value moves the
    // spinner.
    widthBox = text;
    if (const auto value = boxValue(text))
        widthChanged(*value);
}

void PicturePanel::heightBoxChanged(const QString &text)
{
    heightBox = text;
    if (const auto value = boxValue(text))
        heightChanged(*value);
}
