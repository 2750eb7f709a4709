/*
 * Lays out the single-line text element and writes its fragment. L_Resize derives the box and
 * label fonts from L_Txt_FontSize and sizes the element to its text measured in the label font, or
 * to a small box beside a hint when the line is empty. It then converts the size to twips and
 * rebuilds the fragment through markup. markup writes a marquee, a link or a read-only input,
 * placed by the same page box that piecesAt gives. setLineText is the canvas's way in and always
 * ends in a full layout.
 */
#include "elements/textline.h"

#include "app/twips.h"
#include "elements/fonts.h"
#include "elements/fragmenttext.h"

namespace {
constexpr float MinimumLineHeight = 15;  // pixels: the box is never lower, whatever its font
constexpr float EmptyBoxWidth = 29;      // the small input box beside the hint
}  // namespace

TextLine::TextLine(QObject *parent) : ElementBase(parent)
{
    Width = 2565;
    Height = 435;
}

QFont TextLine::Text0Font() const
{
    return fonts::layoutFont(L_Txt_FontName, m_text0Points, L_Txt_FontBold, L_Txt_FontItalic, L_Txt_FontU);
}

QFont TextLine::LabelFont() const
{
    return fonts::layoutFont(L_Txt_FontName, m_labelPoints, L_Txt_FontBold, L_Txt_FontItalic);
}

PartState TextLine::Text0() const
{
    PartState part = m_text0;
    part.width = float(L_Txt_Width);
    return part;
}

PartState TextLine::Label() const
{
    return m_label;
}

void TextLine::setLineText(const QString &text)
{
    L_Text = text;
    m_labelCaption = text;
    L_Resize();
}

void TextLine::L_Resize()
{
    const int s = L_Txt_FontSize;
    // Integer division: size 8 gives a label of 10 points and a box of 9 points; size 12 gives 15
    // and 14.
    m_labelPoints = s + s / 4;
    m_text0Points = s + s / 6;
    // The box grows with its font so that a large font is not cut off.
    m_text0.height = qMax(MinimumLineHeight, float(fonts::lineHeight(Text0Font())));
    // With text the hint is hidden, and the box is exactly as wide as the text measures in the
    // label font.
    if (!L_Text.isEmpty()) {
        m_labelCaption = L_Text;
        m_label.visible = false;
        m_label.left = 0;
        m_label.width = float(fonts::labelAutoWidth(LabelFont(), m_labelCaption));
        m_text0.left = 0;
        L_Txt_Width = qint32(m_label.width);
        Width = float(L_Txt_Width * twips::PerPixel);
    } else {
        // Empty: the hint shows at 10 points, the 29 px box stands 6 px right of it, and the
        // element spans both.
        m_labelPoints = 10;
        m_labelCaption = elementtexts::TextLineHint;
        m_label.left = 4;
        m_label.visible = true;
        m_label.width = float(fonts::labelAutoWidth(LabelFont(), m_labelCaption));
        m_text0.left = m_label.width + 6;
        L_Txt_Width = qint32(EmptyBoxWidth);
        Width = (m_label.width + EmptyBoxWidth) * twips::PerPixel;
    }
    m_label.height = float(fonts::labelAutoHeight(LabelFont()));
    // As high as the shown parts reach: the box, and the hint beside an empty line.
    const float hintBottom = m_label.visible ? m_label.top + m_label.height : 0;
    Height = qMax(m_text0.top + m_text0.height, hintBottom) * twips::PerPixel;
    m_text0.charset = m_label.charset = L_Txt_Charset;
    // A running line replaces the measured width with L_Width and keeps the height.
    if (L_Run) {
        L_Txt_Width = L_Width;
        Width = float(L_Txt_Width * twips::PerPixel);
    }
    m_html = markup();
    emit changed();
}

void TextLine::L_SetCharset(qint16 charset)
{
    m_text0.charset = m_label.charset = charset;
    emit changed();
}

QList<PagePiece> TextLine::piecesAt(QPoint origin) const
{
    // An underlined line counts as a link only when it is not running.
    return {{L_Txt_FontU && !L_Run ? PagePiece::Link : PagePiece::Line, pixelRect(Text0()).translated(origin),
             fonts::pixelSize(m_text0Points), false}};
}

QString TextLine::markup() const
{
    using namespace fragment;
    const QString text = quotesToApostrophes(L_Text);
    const FontStyle font{m_text0Points, L_H_ForeColor, L_H_BackColor, L_Txt_FontName, L_Txt_FontBold, L_Txt_FontItalic};
    // Every form takes its place from the page box, so the page matches what the canvas shows.
    const QRect box = piecesAt(pageOrigin(L_PozLeft, L_PozTop)).first().box;
    const QString width = decimal(box.width());
    const QString top = decimal(box.top());
    const QString left = decimal(box.left());
    if (L_Run)  // a running line is never a link
        return QStringLiteral(" <marquee readonly Style = \"") + centredBoxStyle(width, top, left, box.height(), font)
               + QStringLiteral("\" > ") + text + QStringLiteral("</marquee>");
    // The link stands in the canvas box, its text centred there like the box's text.
    if (L_Txt_FontU)
        return QStringLiteral("<A HREF=\"") + linkAddress(L_URL)
               + QStringLiteral("\" Style = \"position: absolute;width:") + width + QStringLiteral("px; top: ") + top
               + QStringLiteral("px; left:") + left + QStringLiteral("px; height:") + integer(box.height())
               + QStringLiteral("px; line-height:") + integer(box.height()) + QStringLiteral("px; text-align: center; ")
               + fontStyle(font, false) + QStringLiteral("\">") + text + QStringLiteral("</A>");
    return QLatin1Char(' ') + readonlyInput(L_Text, centredBoxStyle(width, top, left, box.height(), font));
}
