/*
 * Keeps a text window's heading and body geometry in twips and turns it into a page fragment.
 * T_Resize derives the font sizes, the heading height, the body's scroll-bar flag, the element
 * size and the part positions. It then builds m_html through piecesAt, headingPart and bodyPart,
 * which read the flag it has just recorded. setBodyText, loadBody and setHeadingText change the
 * texts, keep T_Text in CR LF and lead to a changed signal.
 */
#include "elements/textwindow.h"

#include "app/rtfreader.h"
#include "app/textfile.h"
#include "app/twips.h"
#include "elements/fonts.h"
#include "elements/fragmenttext.h"
#include "elements/textmeasure.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QTextDocument>

namespace {
// A heading box is at least this high. T_Resize raises it when the heading font's line height,
// converted to twips, is larger.
constexpr double HeadingHeight = 285;   // twips, after every re-layout, unless the font needs more
constexpr double BodyLeftIndent = 150;  // twips: paragraph indents of the body's text
constexpr double BodyRightIndent = 250;

// A plain text file: UTF-16 with its byte-order mark, UTF-8 when it decodes
// cleanly, Windows-1251 otherwise (the usual case for Russian text files).
QString decodePlainText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return textfile::decodeUtf16(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    return textfile::fromCp1251(bytes);
}
}  // namespace

TextWindow::TextWindow(QObject *parent) : ElementBase(parent)
{
    Width = 3435;
    Height = 2475;
}

QFont TextWindow::Text1Font() const
{
    return fonts::layoutFont(T_Lbl_FontName, m_text1Points, T_Lbl_FontBold, T_Lbl_FontItalic);
}

QFont TextWindow::Text2Font() const
{
    return fonts::layoutFont(T_Txt_FontName, m_text2Points, T_Txt_FontBold, T_Txt_FontItalic);
}

PartState TextWindow::Text1() const
{
    PartState part = m_text1;
    part.visible = !NOlebl;
    return part;
}

PartState TextWindow::Text2() const
{
    PartState part = m_text2;
    part.width = float(T_Txt_Weidth);
    part.height = float(T_Txt_Height);
    return part;
}

textmeasure::BodyBox TextWindow::bodyBox() const
{
    const QRect body = pixelRectFromTwips(Text2());
    return {double(body.width()), double(body.height()), BodyLeftIndent / double(twips::PerPixel),
            BodyRightIndent / double(twips::PerPixel)};
}

void TextWindow::recordBodyScrollBar()
{
    m_bodyScrollBar = textmeasure::needsScrollBar(T_Text, Text2Font(), bodyBox());
}

void TextWindow::T_Resize()
{
    // Both point sizes are set before anything reads Text1Font or Text2Font, because the heading
    // height and the scroll-bar check below depend on them.
    m_text1Points = T_Lbl_FontSize + 2;
    // A large heading font gets a box high enough to show it whole.
    m_text1.height = float(qMax(HeadingHeight, double(fonts::lineHeight(Text1Font())) * twips::PerPixel));
    // The whole body takes one format: the body font and colour.
    m_text2Points = T_Txt_FontSize + 2;
    // Dropping the rich body leaves the body plain in one font and colour from here on.
    m_richBody.clear();
    // The flag is recorded before the fragment is built, because piecesAt and bodyPart both read
    // m_bodyScrollBar.
    recordBodyScrollBar();

    Width = float(T_Txt_Weidth + 80);
    m_text1.width = float(T_Txt_Weidth - 20);
    if (NOlebl) {
        m_text2.top = m_text1.top;  // the body covers the heading box
        Height = float(T_Txt_Height + 100);
    } else {
        // With the defaults and the 285-twip minimum, Height is 2055 + 285 + 180 = 2520 and the
        // body starts at 30 + 285 + 85 = 400.
        Height = float(T_Txt_Height + m_text1.height + 180);
        m_text2.top = m_text1.top + m_text1.height + 85;
    }
    // piecesAt puts the heading, when there is one, first and the body always last, so first() and
    // last() pick them. Without a heading the heading part is empty and the fragment starts with
    // CR LF.
    const QList<PagePiece> pieces = piecesAt(fragment::pageOrigin(T_PozLeft, T_PozTop));
    m_html = (NOlebl ? QString() : headingPart(pieces.first())) + QStringLiteral("\r\n") + bodyPart(pieces.last());
    m_text1.charset = m_text2.charset = T_Txt_Charset;
    emit changed();
}

QList<PagePiece> TextWindow::piecesAt(QPoint origin) const
{
    QList<PagePiece> pieces;
    if (!NOlebl)
        pieces.append({PagePiece::Heading, pixelRectFromTwips(m_text1).translated(origin),
                       fonts::pixelSize(m_text1Points), false});
    pieces.append({PagePiece::Body, pixelRectFromTwips(Text2()).translated(origin), fonts::pixelSize(m_text2Points),
                   m_bodyScrollBar});
    return pieces;
}

QString TextWindow::headingPart(const PagePiece &heading) const
{
    using namespace fragment;
    const FontStyle font{m_text1Points,  T_Lbl_H_ForeColor, T_Lbl_H_BackColor,
                         T_Lbl_FontName, T_Lbl_FontBold,    T_Lbl_FontItalic};
    const QRect &r = heading.box;
    return readonlyInput(T_Lbl_txt,
                         centredBoxStyle(integer(r.width()), integer(r.top()), integer(r.left()), r.height(), font));
}

QString TextWindow::bodyPart(const PagePiece &body) const
{
    using namespace fragment;
    const QRect &r = body.box;
    const textmeasure::BodyBox box = bodyBox();
    // The box's size and place come from the translated piece. The text insets and line distance
    // come from bodyBox and the body font, the same values needsScrollBar measured with.
    return QStringLiteral("<textarea readonly style=\"position: absolute; width:") + integer(r.width())
           + QStringLiteral("px; height:") + integer(r.height()) + QStringLiteral("px; top: ") + integer(r.top())
           + QStringLiteral("px; left:") + integer(r.left()) + QStringLiteral("px; ")
           + bodyLayout(box.insetLeft(), box.insetRight(), box.insetTopBottom(), textmeasure::lineHeight(Text2Font()),
                        m_bodyScrollBar)
           + QStringLiteral("background:") + T_TxtH_BackColor + QStringLiteral("; ") + readonlyAreaFrame()
           + scrollbarColors(T_TxtH_BackColor, m_bodyScrollBar) + QStringLiteral(";") + fontSize(m_text2Points)
           + QStringLiteral("; color: ") + T_TxtH_ForeColor + QStringLiteral("; font-family:")
           + fonts::cssFamily(T_Txt_FontName) + styleSuffix(T_Txt_FontBold, T_Txt_FontItalic)
           + QStringLiteral("\" >\r\n") + textareaBody(T_Text) + QStringLiteral("</textarea > ");
}

void TextWindow::T_TxtForeCol()
{
    m_richBody.clear();
    emit changed();
}

void TextWindow::T_SetCharset(qint16 charset)
{
    m_text1.charset = m_text2.charset = charset;
    emit changed();
}

void TextWindow::setBodyText(const QString &text)
{
    // The text is stored with CR LF whatever line ends came in, then measured again with the
    // current body font and box.
    T_Text = textmeasure::withCrLf(text);
    recordBodyScrollBar();
    emit changed();
}

bool TextWindow::loadBody(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    const std::optional<QByteArray> bytes = textfile::readBytes(path);
    if (!bytes)
        return false;
    QString rich;
    QString plain;
    // A file is taken as RTF by its extension or by its opening control word. A file named .rtf
    // that fails to parse is refused rather than read as plain text.
    if (path.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive) || bytes->startsWith("{\\rtf")) {
        QTextDocument doc;
        if (!rtf::read(*bytes, doc))
            return false;
        plain = doc.toPlainText();
        rich = doc.toHtml();
    } else {
        plain = decodePlainText(*bytes);
    }
    // The rich text is set before setBodyText, so the one changed signal it emits covers both. A
    // plain file clears any earlier rich body.
    m_richBody = rich;
    setBodyText(plain);
    return true;
}

bool TextWindow::setHeadingText(const QString &text)
{
    T_Lbl_txt = text;
    // An empty heading on a window that still has one stops here without a re-layout. The caller
    // then asks the user and answers through answerRemoveHeading.
    if (T_Lbl_txt.isEmpty() && !NOlebl)
        return true;
    T_Resize();
    return false;
}

void TextWindow::answerRemoveHeading(bool remove)
{
    NOlebl = remove;
    if (!remove)
        T_Lbl_txt = QStringLiteral(" ");
    T_Resize();
}
