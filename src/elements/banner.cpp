/*
 * Builds the banner's canvas layout and its page markup. The picture comes first. B_Resize() fits
 * it, then sizes the caption box below it and the element around both, and then writes m_html from
 * the pieces that piecesAt() places at the page origin. The caption comes first in that list and
 * the picture last. The selection, charset and caption-editing calls change a few fields and emit
 * changed() so the view shows the banner again; caption edits run B_Resize() again.
 */
#include "elements/banner.h"

#include "app/twips.h"

#include "elements/fonts.h"
#include "elements/fragmenttext.h"

namespace {
constexpr float CaptionHeight = 21;  // pixels, unless the caption's font needs more
}

Banner::Banner(QObject *parent) : PictureBearing(parent, PartState{8, 4, 201, 65}, imaging::WriteResize::Resample)
{
    // The starting size in twips, kept until a picture is fitted.
    Width = 3180;
    Height = 1455;
}

QFont Banner::Text1Font() const
{
    // Sized by m_captionPoints, which is the stored size plus 2 once B_Resize() has run. The
    // field's starting value of 12 matches the default size of 10.
    return fonts::layoutFont(B_Txt_FontName, m_captionPoints, B_Txt_FontBold, B_Txt_FontItalic, B_Txt_FontU);
}

PartState Banner::Text1() const
{
    // Top and height come from the last layout, while left and width follow the properties
    // directly, so a change to them shows without a new layout.
    PartState part = m_caption;
    part.left = float(B_Txt_Left);
    part.width = float(B_Txt_Width);
    part.visible = !NOlebl;
    return part;
}

PartState Banner::Label1() const
{
    // The hint covers the picture's place at the picture's current size.
    PartState part{m_image.left, m_image.top, float(B_ImageWidth), float(B_ImageHeight)};
    part.visible = B_VisLbl;
    return part;
}

void Banner::B_Resize()
{
    // With no fitted picture the layout keeps its old sizes.
    if (!fitPicture(imaging::ReencodeOrder::ReduceThenResample)) {
        emit changed();  // the caption's underline follows B_Txt_FontU all the same
        return;
    }
    const float w = float(B_ImageWidth);
    const float h = float(B_ImageHeight);
    m_captionPoints = B_Txt_FontSize + 2;
    // At least 21 pixels, or more when one line of the caption font is taller.
    m_caption.height = qMax(CaptionHeight, float(fonts::lineHeight(Text1Font())));
    m_caption.top = m_image.top + h + float(B_Txt_Top);
    // A negative gap lets the caption overlap the picture without making the element shorter. With
    // h 60, gap 6 and caption 21, the height is 87 pixels times PerPixel plus 75 twips.
    Height = (m_caption.height + h + float(qMax(B_Txt_Top, 0))) * twips::PerPixel + 75;
    // With the defaults, left 10 plus width 200 is 210. A 200-pixel picture gives 210 ≥ 205, so
    // the caption sets the width. A 300-pixel picture sets it instead.
    if (B_Txt_Left + B_Txt_Width >= w + 5)
        Width = float((B_Txt_Left + B_Txt_Width) * twips::PerPixel + 30);
    else
        Width = w * twips::PerPixel + 75;
    // Without a caption only the picture counts, whatever the caption box held.
    if (NOlebl) {
        Height = h * twips::PerPixel + 75;
        Width = w * twips::PerPixel + 75;
    }
    // pieces.first() is the caption only when NOlebl is false, which is the only case where it is
    // read below.
    const QList<PagePiece> pieces = piecesAt(fragment::pageOrigin(B_PozLeft, B_PozTop));
    const QString image = imageTag(pieces.last().box);
    // As a link, the picture is wrapped in its own anchor, separate from the caption's anchor.
    m_html = (NOlebl ? QString() : captionPart(pieces.first()))
             + (B_Txt_FontU ? QStringLiteral("<A HREF=\"") + fragment::linkAddress(B_URL) + QStringLiteral("\"> ")
                                  + image + QStringLiteral("</A>")
                            : image);
    emit changed();
}

QList<PagePiece> Banner::piecesAt(QPoint origin) const
{
    QList<PagePiece> pieces;
    if (!NOlebl)
        pieces.append(
            {PagePiece::Caption, pixelRect(Text1()).translated(origin), fonts::pixelSize(m_captionPoints), false});
    pieces.append(picturePiece(origin));
    return pieces;
}

QString Banner::captionPart(const PagePiece &caption) const
{
    using namespace fragment;
    const FontStyle font{m_captionPoints, B_Lbl_H_ForeColor, B_Lbl_H_BackColor,
                         B_Txt_FontName,  B_Txt_FontBold,    B_Txt_FontItalic};
    const QRect &r = caption.box;
    // Both variants take their place from the caption piece, so the page matches the canvas box.
    const QString top = decimal(r.top());
    const QString left = decimal(r.left());
    // The link stands in the canvas caption box, its text centred there.
    if (B_Txt_FontU)
        return QStringLiteral("<A HREF=\"") + linkAddress(B_URL)
               + QStringLiteral("\" Style = \"position: absolute;top: ") + top + QStringLiteral("px; left:") + left
               + QStringLiteral("px; width:") + integer(r.width()) + QStringLiteral("px; height:") + integer(r.height())
               + QStringLiteral("px; line-height:") + integer(r.height()) + QStringLiteral("px; text-align: center; ")
               + fontStyle(font, false) + QStringLiteral("\">") + quotesToApostrophes(B_Text)
               + QStringLiteral("</A>\r\n");
    // Not a link: a read-only one-line box with the text centred.
    return QLatin1Char(' ') + readonlyInput(B_Text, centredBoxStyle(decimal(r.width()), top, left, r.height(), font))
           + QStringLiteral("\r\n");
}

void Banner::B_SetCharset(qint16 charset)
{
    // Only the caption part takes the charset, and the view shows it on the next changed().
    m_caption.charset = charset;
    emit changed();
}

void Banner::B_Activate()
{
    // Selecting the banner enables both parts together and records the state in B_Enadled.
    m_image.enabled = m_caption.enabled = true;
    B_Enadled = true;
    emit changed();
}

void Banner::B_DizActivate()
{
    m_image.enabled = m_caption.enabled = false;
    B_Enadled = false;
    emit changed();
}

bool Banner::setCaptionText(const QString &text)
{
    // The text is stored even when empty, so the view's question follows an already emptied
    // caption.
    B_Text = text;
    // An empty caption is not laid out; the answer to the question decides the layout.
    if (B_Text.isEmpty() && !NOlebl)
        return true;
    B_Resize();
    return false;
}

void Banner::answerRemoveCaption(bool remove)
{
    NOlebl = remove;
    // A single blank keeps the caption non-empty, so the question is not asked again.
    if (!remove)
        B_Text = QStringLiteral(" ");
    // Both answers change the layout, so it runs in either case.
    B_Resize();
}
