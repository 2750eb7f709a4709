/*
 * Handles the banner panel's controls. Each handler moves its spinner or link box, stores the
 * matching pBun_ property where there is one, and emits pBunChng. pnBun_reLoad and SyncSz push the
 * stored values back through the same handlers.
 */
#include "panels/bannerpanel.h"

#include "panels/paneltexts.h"

void BannerPanel::pnBun_reLoad()
{
    link.address = pBun_URL;
    // linkClicked runs only when the box's tick differs from the stored pBun_FntU.
    if (link.ticked != pBun_FntU)
        linkClicked(pBun_FntU);
}

void BannerPanel::SyncSz()
{
    pictSizeChanged(pBun_PictSz);
}

void BannerPanel::fontClicked(bool font)
{
    pBun_Fnt = font;
    emit pBunChng();
}

void BannerPanel::linkClicked(bool ticked)
{
    if (link.click(ticked, pBun_URL, pBun_FntU))
        emit warning(QString::fromUtf16(paneltexts::EnterFullUrl));
    emit pBunChng();
}

void BannerPanel::pictSizeChanged(int value)
{
    if (!pictSize.moveTo(value))
        return;
    // The new value is compared with pBun_PictSz before that is overwritten: a rise sets the next
    // step to 8, a fall or no change sets it to 2.
    pictSize.step = pictSize.value > pBun_PictSz ? 8 : 2;
    pBun_PictSz = pictSize.value;
    emit pBunChng();
}

void BannerPanel::captionWidthChanged(int value)
{
    if (!captionWidth.moveTo(value))
        return;
    // The step grows with the width: 300 gives 6, and 59 gives 1.
    captionWidth.step = captionWidth.value / 60 + 1;
    emit pBunChng();
}

void BannerPanel::captionTopChanged(int value)
{
    if (!captionTop.moveTo(value))
        return;
    emit pBunChng();
}

void BannerPanel::captionLeftChanged(int value)
{
    if (!captionLeft.moveTo(value))
        return;
    emit pBunChng();
}
