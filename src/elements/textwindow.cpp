#include "elements/textwindow.h"

#include "app/rtfreader.h"
#include "app/textfile.h"
#include "elements/fonts.h"
#include "elements/fragmenttext.h"
#include "elements/textmeasure.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QTextDocument>

namespace {
constexpr double HeadingHeight = 285;  // twips, after every re-layout
// The published page stands 70 px lower than the canvas. Heading and body both
// keep it, so the body stays its canvas distance below the heading and does not
// cover the heading's lower part.
constexpr int PageTopOffset = 70;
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

void TextWindow::recordBodyScrollBar()
{
    const textmeasure::BodyBox box{T_Txt_Weidth / 15.0, T_Txt_Height / 15.0, BodyLeftIndent / 15.0,
                                   BodyRightIndent / 15.0};
    m_bodyScrollBar = textmeasure::needsScrollBar(T_Text, Text2Font(), box);
}

void TextWindow::T_Resize()
{
    m_text1.height = HeadingHeight;
    m_text1Points = T_Lbl_FontSize + 2;
    // The whole body takes one format: the body font and colour.
    m_text2Points = T_Txt_FontSize + 2;
    m_richBody.clear();
    recordBodyScrollBar();

    Width = float(T_Txt_Weidth + 80);
    m_text1.width = float(T_Txt_Weidth - 20);
    if (NOlebl) {
        m_text2.top = m_text1.top;  // the body covers the heading box
        Height = float(T_Txt_Height + 100);
    } else {
        Height = float(T_Txt_Height + m_text1.height + 180);
        m_text2.top = m_text1.top + m_text1.height + 85;
    }
    m_html = headingPart() + QStringLiteral("\r\n") + bodyPart();
    m_text1.charset = m_text2.charset = T_Txt_Charset;
    emit changed();
}

QString TextWindow::headingPart() const
{
    if (NOlebl)
        return QString();
    using namespace fragment;
    const FontStyle font{T_Lbl_FontSize, T_Lbl_H_ForeColor, T_Lbl_H_BackColor,
                         T_Lbl_FontName, T_Lbl_FontBold,    T_Lbl_FontItalic};
    return readonlyInput(T_Lbl_txt,
                         centredBoxStyle(integer(pagePx(m_text1.width)), integer(pagePx(T_PozTop) + PageTopOffset),
                                         integer(pagePx(T_PozLeft)), font));
}

QString TextWindow::bodyPart() const
{
    using namespace fragment;
    return QStringLiteral("<textarea readonly style=\"position: absolute; width:") + integer(pagePx(T_Txt_Weidth))
           + QStringLiteral("px; height:") + integer(pagePx(T_Txt_Height)) + QStringLiteral("px; top: ")
           + integer(pagePx(m_text2.top + T_PozTop) + PageTopOffset) + QStringLiteral("px; left:")
           + integer(pagePx(m_text2.left + T_PozLeft) - 2) + QStringLiteral("px; padding-left:15px; background:")
           + T_TxtH_BackColor + QStringLiteral("; ") + readonlyAreaFrame()
           + scrollbarColors(T_TxtH_BackColor, m_bodyScrollBar) + QLatin1Char(';') + fontSize(T_Txt_FontSize)
           + QStringLiteral("; color: ") + T_TxtH_ForeColor + QStringLiteral("; font-family:") + T_Txt_FontName
           + styleSuffix(T_Txt_FontBold, T_Txt_FontItalic) + QStringLiteral("\" >\r\n") + textareaBody(T_Text)
           + QStringLiteral("</textarea > ");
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
    if (path.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive) || bytes->startsWith("{\\rtf")) {
        QTextDocument doc;
        if (!rtf::read(*bytes, doc))
            return false;
        plain = doc.toPlainText();
        rich = doc.toHtml();
    } else {
        plain = decodePlainText(*bytes);
    }
    m_richBody = rich;
    setBodyText(plain);
    return true;
}

bool TextWindow::setHeadingText(const QString &text)
{
    T_Lbl_txt = text;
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
