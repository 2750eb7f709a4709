/*
 * Turns check-box clicks into link decisions. Unticking resets the address to the start text; a
 * tick is accepted only when the address differs from that text.
 */
#include "panels/linkbox.h"

#include "panels/paneltexts.h"

LinkBox::LinkBox() : address(QString::fromUtf16(paneltexts::UrlStart)) { }

bool LinkBox::click(bool tick, QString &url, bool &on)
{
    const QString start = QString::fromUtf16(paneltexts::UrlStart);
    if (!tick) {
        ticked = on = false;
        address = start;
        return false;
    }
    if (address != start) {
        url = address;
        ticked = on = true;
        return false;
    }
    ticked = on = false;
    return true;
}
