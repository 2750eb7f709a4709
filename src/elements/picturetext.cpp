/*
 * Lays out the picture-with-text element and builds its page fragment. F_Resize fits the picture,
 * places heading, picture and text block in pixels with the text either right of or below the
 * picture, and turns the total into twips for Width and Height. piecesAt gives the same parts as
 * page boxes, and markup writes the fragment from those boxes. setBodyText keeps the text block's
 * width in step with whether its text needs a scroll bar, and m_widened makes each widening or
 * narrowing apply once.
 */
#include "elements/picturetext.h"

#include "app/twips.h"

#include "elements/fonts.h"
#include "elements/fragmenttext.h"
#include "elements/picturebearing.h"
#include "elements/textmeasure.h"

#include <QFileInfo>

namespace {
constexpr float HeadingHeight = 21;  // pixels, unless the heading's font needs more
constexpr float ScrollBarRoom = 16;  // pixels the text block widens by for its scroll bar
// Twips that Width gains or loses when setBodyText adds or removes the scroll-bar room.
constexpr float WidenedTwips = 225;
}  // namespace

PictureText::PictureText(QObject *parent) : ElementBase(parent)
{
    Width = 3480;
    Height = 1800;
    m_text2.enabled = false;  // no text before there is a picture
}

QFont PictureText::Text1Font() const
{
    // The heading uses m_text1Points, which F_Resize sets two points above F_Lbl_FontSize.
    return fonts::layoutFont(F_Lbl_FontName, m_text1Points, F_Lbl_FontBold, F_Lbl_FontItalic);
}

QFont PictureText::Text2Font() const
{
    return fonts::layoutFont(F_Txt_FontName, F_Txt_FontSize, F_Txt_FontBold, F_Txt_FontItalic);
}

PartState PictureText::Text1() const
{
    return m_text1;
}

PartState PictureText::Image1() const
{
    PartState part = m_image;
    part.width = float(F_ImageWidth);
    part.height = float(F_ImageHeight);
    return part;
}

PartState PictureText::Text2() const
{
    PartState part = m_text2;
    part.width = float(F_Txt_Width);
    return part;
}

PartState PictureText::Label1() const
{
    PartState part{0, 20, 126, 53};
    part.visible = F_VisLbl;
    return part;
}

void PictureText::recordBodyScrollBar()
{
    // Measured at the width without scroll-bar room, so the answer does not depend on whether the
    // block is already widened.
    const textmeasure::BodyBox box{double(baseTextWidth()), double(m_text2.height), 0, 0};
    m_bodyScrollBar = textmeasure::needsScrollBar(F_Text, Text2Font(), box);
}

textmeasure::BodyBox PictureText::bodyBox() const
{
    return {double(F_Txt_Width), double(m_text2.height), 0, 0};
}

void PictureText::F_Resize()
{
    // Without a picture file the text block is disabled, and m_html keeps its last fragment.
    if (F_PictPath.isEmpty() || !QFileInfo::exists(F_PictPath)) {
        m_text2.enabled = false;
        emit changed();
        return;
    }
    const QString scrollColours = fragment::scrollbarColors(WEB_bgColor, m_bodyScrollBar);

    alignPicture(m_picture, F_PictPath, F_ImageWidth, F_ImageHeight);
    // When the picture cannot be laid out again, the layout stops without emitting changed.
    if (!m_picture.canRelayout())
        return;
    if (m_picture.animated()) {
        m_picture.setDisplayedSize(m_picture.ownSize());
    } else {
        F_Proportion = m_picture.proportion();
        // A still picture is fitted to F_size and re-encoded, resampling first; either failure
        // stops the layout before any part moves.
        if (!m_picture.fit(F_size) || !m_picture.reencode(imaging::ReencodeOrder::ResampleThenReduce))
            return;
    }
    F_ImageWidth = m_picture.displayedSize().width();
    F_ImageHeight = m_picture.displayedSize().height();
    const float w = float(F_ImageWidth);
    const float h = float(F_ImageHeight);

    m_text1Points = F_Lbl_FontSize + 2;
    // The heading is at least 21 px high, or taller when its font's line needs more.
    m_text1.height = qMax(HeadingHeight, float(fonts::lineHeight(Text1Font())));
    const float t = m_text1.height;
    m_keptText = F_Text;  // the re-format keeps the text aside and puts it back in one format

    if (textBelow()) {
        // Below: heading, an 11 px gap, the picture, a 6 px gap, then a text block F_TxtSize high.
        // For example, t = 21 and h = 89 give a picture top of 32 and a text top of 127.
        m_image.top = t + 11;
        m_text2.top = m_image.top + h + 6;
        m_text2.height = float(F_TxtSize);
        recordBodyScrollBar();
        m_widened = m_bodyScrollBar;
        F_Txt_Width = qint32(w + (m_widened ? ScrollBarRoom : 0));
        // The twip width is the picture's width plus 75, or plus 315 when the block has scroll-bar
        // room.
        Width = w * twips::PerPixel + (m_widened ? 315 : 75);
        m_text2.left = m_image.left;
        m_text1.width = w;
        // For example, text 50 + picture 89 + heading 21 = 160 px, times PerPixel, plus 300 twips.
        Height = (m_text2.height + h + t) * twips::PerPixel + 300;
    } else {
        // Right: the text block starts 5 px right of the picture, as high as the picture and
        // F_TxtSize wide, plus the scroll-bar room.
        m_image.top = t + 10;
        m_text2.top = m_image.top;
        m_text2.height = h;
        m_text2.left = m_image.left + w + 5;
        recordBodyScrollBar();
        m_widened = m_bodyScrollBar;
        F_Txt_Width = F_TxtSize + qint32(m_widened ? ScrollBarRoom : 0);
        // The heading spans picture and text: 11 px shorter than both with a scroll bar, 4 px
        // longer without one.
        m_text1.width = F_Txt_Width + w + (m_bodyScrollBar ? -11 : 4);
        Width = (F_Txt_Width + w) * twips::PerPixel + 120;
        Height = (t + h) * twips::PerPixel + 170;
        // With nothing kept, emptying text right of the picture makes setBodyText lay the element
        // out again.
        m_keptText.clear();
    }
    // Built from the same page boxes that piecesAt reports, so the page and the canvas agree.
    m_html = markup(piecesAt(fragment::pageOrigin(F_PozLeft, F_PozTop)), scrollColours);
    m_text1.charset = m_text2.charset = F_Txt_Charset;
    emit changed();
}

QList<PagePiece> PictureText::piecesAt(QPoint origin) const
{
    const auto at = [origin](const PartState &part) { return pixelRect(part).translated(origin); };
    // markup reads these pieces by position, so the order heading, picture, body must stay.
    return {{PagePiece::Heading, at(m_text1), fonts::pixelSize(m_text1Points), false},
            {PagePiece::Picture, at(Image1()), 0, false},
            {PagePiece::Body, at(Text2()), fonts::pixelSize(F_Txt_FontSize), m_bodyScrollBar}};
}

QString PictureText::markup(const QList<PagePiece> &pieces, const QString &scrollColours) const
{
    using namespace fragment;
    const QRect &heading = pieces[0].box;
    const QRect &image = pieces[1].box;
    const QRect &body = pieces[2].box;
    const FontStyle headingFont{m_text1Points,  F_Lbl_H_ForeColor, F_Lbl_H_BackColor,
                                F_Lbl_FontName, F_Lbl_FontBold,    F_Lbl_FontItalic};
    const textmeasure::BodyBox box = bodyBox();
    // The heading becomes a read-only input centred in its box; the body becomes a read-only
    // textarea with the measured insets and line height.
    return readonlyInput(F_Lbl_Text, centredBoxStyle(integer(heading.width()), integer(heading.top()),
                                                     integer(heading.left()), heading.height(), headingFont))
           + QStringLiteral("\r\n") + imageTag(F_PictCOD, decimal(image.top()), decimal(image.left()))
           + QStringLiteral("\r\n<textarea readonly style=\"position: absolute; width:") + integer(body.width())
           + QStringLiteral("px; height:") + integer(body.height()) + QStringLiteral("px; top: ") + decimal(body.top())
           + QStringLiteral("px; left: ") + decimal(body.left()) + QStringLiteral("px; ")
           + bodyLayout(box.insetLeft(), box.insetRight(), box.insetTopBottom(), textmeasure::lineHeight(Text2Font()),
                        m_bodyScrollBar)
           + QStringLiteral("background:") + F_TxtH_BackColor + QStringLiteral("; ") + readonlyAreaFrame()
           + scrollColours + QStringLiteral("; ") + fontSize(F_Txt_FontSize) + QStringLiteral("; color: ")
           + F_TxtH_ForeColor + QStringLiteral("; font-family:") + fonts::cssFamily(F_Txt_FontName)
           + styleSuffix(F_Txt_FontBold, F_Txt_FontItalic) + QStringLiteral("\" >\r\n") + textareaBody(F_Text)
           + QStringLiteral("</textarea > ");
}

void PictureText::setBodyText(const QString &text)
{
    if (!m_text2.enabled)
        return;
    // The text is stored with CR LF line ends.
    F_Text = textmeasure::withCrLf(text);
    // Emptying text right of the picture lays the element out again; below the
    // picture the text kept by the last layout holds it back.
    if (F_Text.isEmpty() && m_keptText.isEmpty())
        F_Resize();
    // When a scroll bar appears, the block widens by ScrollBarRoom pixels and the element by
    // WidenedTwips; when the bar goes, both narrow back.
    recordBodyScrollBar();
    if (m_bodyScrollBar && !m_widened) {
        F_Txt_Width = baseTextWidth() + qint32(ScrollBarRoom);
        Width += WidenedTwips;
        m_widened = true;
    } else if (!m_bodyScrollBar && m_widened) {
        F_Txt_Width = baseTextWidth();
        Width -= WidenedTwips;
        m_widened = false;
    }
    emit changed();
}

bool PictureText::loadFile(const QString &path)
{
    if (!m_picture.load(path))
        return false;
    F_VisLbl = false;
    m_text2.enabled = true;
    // A block that still holds the hint text is emptied.
    if (F_Text == elementtexts::PictureTextBodyHint)
        F_Text.clear();
    if (m_picture.animated()) {
        F_ImageWidth = m_picture.ownSize().width();
        F_ImageHeight = m_picture.ownSize().height();
    }
    return true;
}

bool PictureText::F_LoadPict()
{
    if (!loadFile(F_PictPath))
        return false;
    emit changed();
    return true;
}

bool PictureText::choosePicture(const QString &path)
{
    if (!loadFile(path))
        return false;
    F_PictPath = path;
    F_Resize();
    return true;
}

void PictureText::F_Stretch()
{
    alignPicture(m_picture, F_PictPath, F_ImageWidth, F_ImageHeight);
    m_picture.stretch();
    emit changed();
}

imaging::WriteResult PictureText::F_WriteImg(const QString &target)
{
    // The fragment's image name becomes the target before the write, whatever its result.
    F_PictCOD = target;
    alignPicture(m_picture, F_PictPath, F_ImageWidth, F_ImageHeight);
    // This element always writes with WriteResize::Resample.
    return m_picture.writeImage(target, imaging::WriteResize::Resample);
}

void PictureText::F_SetCharset(qint16 charset)
{
    m_text1.charset = m_text2.charset = charset;
    emit changed();
}
