#pragma once

#include "app/platformcolor.h"
#include "elements/elementbase.h"
#include "elements/elementtexts.h"

#include "elements/pagepiece.h"

#include <QFont>

// The text line (Lenta): one line of text, published as a plain read-only line,
// a link or a running line. Its inner unit is the pixel; it sizes itself to its
// text as measured in its label's font.
class TextLine : public ElementBase
{
    Q_OBJECT

public:
    explicit TextLine(QObject *parent = nullptr);

    QString L_Text;
    QString L_Txt_FontName = QStringLiteral("MS Sans Serif");
    qint16 L_Txt_FontNamI = 8;
    qint16 L_Txt_FontSize = 8;
    bool L_Txt_FontBold = false;
    bool L_Txt_FontItalic = false;
    bool L_Txt_FontU = false;  // a link
    QString L_URL = elementtexts::DefaultUrl;
    bool L_Run = false;  // a running line
    qint32 L_Width = 0;  // width of a running line in pixels
    quint32 L_Txt_ForeColor = platformcolor::WindowText;
    quint32 L_Txt_BackColor = 0xFFFFFF;
    QString L_H_ForeColor = QStringLiteral("Black");
    QString L_H_BackColor = QStringLiteral("window");
    qint32 L_Txt_Width = 29;  // width of Text0 in pixels
    qint16 L_Txt_Charset = 204;
    bool L_Enadled = false;
    qint32 L_PozTop = 100;  // set by the page writer before it asks for the fragment
    qint32 L_PozLeft = 100;

    // The fragment built by the last L_Resize.
    const QString &L_HTML() const { return m_html; }

    // Re-applies the font, sizes the element and rebuilds L_HTML.
    void L_Resize();
    void L_SetCharset(qint16 charset);

    // The line as typed on the canvas: copied into L_Text and the label, then laid out.
    void setLineText(const QString &text);

    PartState Text0() const;  // the line box, pixels
    PartState Label() const;  // the hint, and the measure of the text, pixels
    const QString &labelCaption() const { return m_labelCaption; }
    QFont Text0Font() const;
    QFont LabelFont() const;

    // The line as it stands on the page when the element's top-left corner is
    // at page pixel `origin`.
    QList<PagePiece> piecesAt(QPoint origin) const;

private:
    QString markup() const;

    PartState m_text0{4, 0, 0, 24};  // width is L_Txt_Width
    PartState m_label{36, 4, 129, 18};
    QString m_labelCaption = elementtexts::TextLineHintDesign;
    double m_text0Points = 9.75;
    double m_labelPoints = 9.75;
    QString m_html;
};
