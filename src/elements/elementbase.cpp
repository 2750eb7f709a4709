/*
 * Converts a part's float box to whole pixels, rounding each value, from either pixels or twips.
 */
#include "elements/elementbase.h"

#include "app/twips.h"

QRect pixelRect(const PartState &part)
{
    return {qRound(part.left), qRound(part.top), qRound(part.width), qRound(part.height)};
}

QRect pixelRectFromTwips(const PartState &part)
{
    return {twips::toPx(qRound(part.left)), twips::toPx(qRound(part.top)), twips::toPx(qRound(part.width)),
            twips::toPx(qRound(part.height))};
}
