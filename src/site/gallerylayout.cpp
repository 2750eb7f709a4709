/*
 * Computes gallery places from fixed twip constants. Previews and captions move right by one pitch
 * per index, and tabs fill the lower row before the upper one.
 */
#include "site/gallerylayout.h"

namespace gallerylayout {

namespace {
constexpr int PreviewPitch = 2760;
constexpr int TabsPerLowerRow = 9;
constexpr int TabWidth = 1275;
constexpr int TabHeight = 360;
constexpr int UpperRowTop = 420;
constexpr int LowerRowTop = 780;
constexpr int TabsLeft = 90;
constexpr int TabSideInset = 105;  // the slanted side at the caption's height
}  // namespace

QRect preview(int index)
{
    // Example: preview 2 starts at 60 + 2 × 2760 = 5580 twips.
    return QRect(60 + PreviewPitch * index, 60, 2685, 3570);
}

QRect caption(int index)
{
    return QRect(60 + PreviewPitch * index, 3720, 2655, 1335);
}

QRect tab(int collection)
{
    // Collections 0 to 8 go in the lower row. Collection 10 lands in column 1 of the upper row, at
    // left 90 + 1275 = 1365.
    const bool lower = collection < TabsPerLowerRow;
    const int column = lower ? collection : collection - TabsPerLowerRow;
    return QRect(TabsLeft + column * TabWidth, lower ? LowerRowTop : UpperRowTop, TabWidth, TabHeight);
}

QRect tabCaption(int collection)
{
    return tab(collection).adjusted(TabSideInset, 0, -TabSideInset, 0);
}

}  // namespace gallerylayout
