#pragma once

#include "app/platformcolor.h"
#include "elements/elementbase.h"
#include "elements/elementtexts.h"
#include "elements/pagepiece.h"
#include "elements/textmeasure.h"

#include <QFont>

// The text window (TxtBoxes): a one-line heading above a multi-line body. Its
// inner unit is the twip. On the page the heading becomes a read-only input and
// the body a read-only text area.
class TextWindow : public ElementBase
{
    Q_OBJECT

public:
    explicit TextWindow(QObject *parent = nullptr);

    // Heading (Text1)
    QString T_Lbl_txt = elementtexts::TextWindowHeading;
    bool NOlebl = false;
    QString T_Lbl_FontName = QStringLiteral("Tahoma");
    qint16 T_Lbl_FontSize = 9;
    bool T_Lbl_FontBold = true;
    bool T_Lbl_FontItalic = false;
    qint16 T_Lbl_FnI = 0;
    quint32 T_Lbl_ForeColor = platformcolor::WindowText;
    quint32 T_Lbl_BackColor = 0xFFFFFF;
    QString T_Lbl_H_ForeColor = QStringLiteral("Black");
    QString T_Lbl_H_BackColor = QStringLiteral("window");

    // Body (Text2); T_Text has CR LF line ends
    QString T_Text = elementtexts::TextWindowBodyHint;
    QString T_Txt_FontName = QStringLiteral("MS Sans Serif");
    qint16 T_Txt_FontSize = 8;
    bool T_Txt_FontBold = false;
    bool T_Txt_FontItalic = false;
    qint16 T_Txt_FnI = 0;
    quint32 T_Txt_ForeColor = 0;
    quint32 T_Txt_BackColor = platformcolor::Window;
    QString T_TxtH_ForeColor = QStringLiteral("Black");
    QString T_TxtH_BackColor = QStringLiteral("window");
    qint32 T_Txt_Weidth = 3340;  // body width in twips
    qint32 T_Txt_Height = 2055;  // body height in twips
    qint16 T_Txt_Charset = 204;

    quint32 T_BackColor = 0xFFFFFF;
    qint32 T_PozTop = 50;  // set by the page writer before it asks for the fragment
    qint32 T_PozLeft = 100;
    QString WEB_bgColor = QStringLiteral("white");  // kept, not used by the text window
    QString T_InitDir = elementtexts::StartFolder;
    bool T_TxBox_Active = false;
    qint16 T_TxBox_Style = 0;

    // The fragment built by the last T_Resize.
    const QString &T_HTML() const { return m_html; }

    // Re-applies fonts, lays the element out and rebuilds T_HTML.
    void T_Resize();
    // Re-colours the whole body with T_Txt_ForeColor (any formatting it had is lost).
    void T_TxtForeCol();
    void T_SetCharset(qint16 charset);

    // The body as typed on the canvas: records whether it now needs a scroll bar.
    void setBodyText(const QString &text);
    // Loads the body from a text or RTF file. False when the file cannot be read
    // (or is not valid RTF); the body then stays as it was.
    bool loadBody(const QString &path);

    // The heading as typed on the canvas. Returns true when the heading became
    // empty while the window still has one: the view then asks
    // RemoveHeadingQuestion and answers with answerRemoveHeading(). Otherwise the
    // element is laid out again.
    bool setHeadingText(const QString &text);
    // Yes: the window has no heading from now on. No: the heading becomes one blank.
    void answerRemoveHeading(bool remove);

    PartState Text1() const;  // heading box, twips
    PartState Text2() const;  // body box, twips
    QFont Text1Font() const;
    QFont Text2Font() const;
    // Whether the body showed a vertical scroll bar when its text last changed.
    bool bodyScrollBar() const { return m_bodyScrollBar; }
    // The body's formatting as read from an RTF file (HTML), kept until the next
    // re-layout or re-colouring; empty when the body is plain.
    const QString &richBody() const { return m_richBody; }

    // The heading (unless the window has none) and the body as they stand on the
    // page when the element's top-left corner is at page pixel `origin`.
    QList<PagePiece> piecesAt(QPoint origin) const;

    // The body box as the canvas shows it: size, indents of its text.
    textmeasure::BodyBox bodyBox() const;

private:
    void recordBodyScrollBar();
    QString headingPart(const PagePiece &heading) const;
    QString bodyPart(const PagePiece &body) const;

    PartState m_text1{45, 30, 3300, 315};
    PartState m_text2{35, 360, 0, 0};  // width and height are T_Txt_Weidth and T_Txt_Height
    double m_text1Points = 11;
    double m_text2Points = 10;
    bool m_bodyScrollBar = false;
    QString m_richBody;
    QString m_html;
};
