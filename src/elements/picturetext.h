#pragma once

#include "app/platformcolor.h"
#include "elements/elementbase.h"
#include "elements/elementtexts.h"
#include "elements/imaging.h"
#include "elements/pagepiece.h"
#include "elements/textmeasure.h"

#include <QFont>

// The picture with text (Fotos): a heading across the top, a picture below it
// and a text block right of the picture or below it. Inner unit: pixels. On the
// page: a read-only input, an image tag and a read-only text area.
class PictureText : public ElementBase
{
    Q_OBJECT

public:
    explicit PictureText(QObject *parent = nullptr);

    // Heading (Text1)
    QString F_Lbl_Text = elementtexts::PictureTextHeading;
    QString F_Lbl_FontName = QStringLiteral("MS Sans Serif");
    qint16 F_Lbl_FontSize = 9;
    bool F_Lbl_FontBold = false;
    bool F_Lbl_FontItalic = false;
    qint16 F_Lbl_FntI = 0;
    quint32 F_Lbl_ForeColor = platformcolor::WindowText;
    quint32 F_Lbl_BackColor = 0xFFFFFF;
    QString F_Lbl_H_ForeColor = QStringLiteral("Black");
    QString F_Lbl_H_BackColor = QStringLiteral("window");

    // Text block (Text2); F_Text has CR LF line ends
    QString F_Text = elementtexts::PictureTextBodyHint;
    QString F_Txt_FontName = QStringLiteral("MS Sans Serif");
    qint16 F_Txt_FontSize = 8;
    bool F_Txt_FontBold = false;
    bool F_Txt_FontItalic = false;
    qint16 F_Txt_FntI = 0;
    quint32 F_Txt_ForeColor = platformcolor::ButtonText;
    quint32 F_Txt_BackColor = platformcolor::Window;
    QString F_TxtH_ForeColor = QStringLiteral("Black");
    QString F_TxtH_BackColor = QStringLiteral("window");
    qint16 F_Txt_Charset = 204;
    qint16 F_Txt_PozRt = 0;   // 0: text right of the picture; anything else: below it
    qint32 F_TxtSize = 50;    // the text block's width beside the picture, or its height below it
    qint32 F_Txt_Width = 92;  // Text2's width, pixels

    // Picture (Image1)
    qint32 F_size = 152;  // fitting size, pixels
    double F_Proportion = 1.0;
    qint32 F_ImageWidth = 129;  // displayed size, pixels
    qint32 F_ImageHeight = 89;
    QString F_PictPath;
    QString F_PictCOD;
    QString F_InitDir = elementtexts::StartFolder;
    bool F_VisLbl = true;  // the hint on the picture

    bool F_Enabled = false;
    qint16 F_Style = 0;  // stored with the page, not interpreted
    qint16 F_Img_Style = 0;
    QString WEB_bgColor = QStringLiteral("white");  // the page colour: the text area's scroll-bar tones
    qint32 F_PozTop = 19;                           // set by the page writer before it asks for the fragment
    qint32 F_PozLeft = 19;

    // The fragment built by the last F_Resize; empty while there is no picture.
    const QString &F_HTML() const { return m_html; }

    // Fits and re-encodes the picture, lays out heading, picture and text block
    // and rebuilds F_HTML. Without a picture file the text block is disabled.
    void F_Resize();
    // Reloads the picture from F_PictPath; the text block then takes text.
    bool F_LoadPict();
    void F_Stretch();
    // Writes the picture file of the published page; F_PictCOD becomes the target first.
    imaging::WriteResult F_WriteImg(const QString &target);
    void F_SetCharset(qint16 charset);

    // The file the user chose in the picture dialog: loaded, the hint hidden,
    // the text block enabled (and emptied if it still holds the hint), the
    // element laid out. The editor then stretches it. False, with the element
    // as it was, when it cannot be read.
    bool choosePicture(const QString &path);

    // The text block as typed: records its scroll bar and widens the block for
    // it (or narrows it back). Ignored while the block is disabled.
    void setBodyText(const QString &text);

    PartState Text1() const;   // heading
    PartState Image1() const;  // picture
    PartState Text2() const;   // text block
    PartState Label1() const;  // hint on the picture
    QFont Text1Font() const;
    QFont Text2Font() const;
    bool bodyScrollBar() const { return m_bodyScrollBar; }
    // Heading, picture and text block as they stand on the page when the
    // element's top-left corner is at page pixel `origin`.
    QList<PagePiece> piecesAt(QPoint origin) const;
    // The text block's box as the canvas shows it (its scroll-bar room included).
    textmeasure::BodyBox bodyBox() const;
    const imaging::ElementPicture &picture() const { return m_picture; }

private:
    bool textBelow() const { return F_Txt_PozRt != 0; }
    // Width of the text block without the room for its scroll bar.
    qint32 baseTextWidth() const { return textBelow() ? F_ImageWidth : F_TxtSize; }
    void recordBodyScrollBar();
    bool loadFile(const QString &path);
    QString markup(const QList<PagePiece> &pieces, const QString &scrollColours) const;

    imaging::ElementPicture m_picture;
    PartState m_text1{2, 2, 226, 21};
    PartState m_image{4, 28, 0, 0};     // width and height are F_ImageWidth and F_ImageHeight
    PartState m_text2{136, 26, 0, 91};  // width is F_Txt_Width
    double m_text1Points = 8.25;
    bool m_bodyScrollBar = false;
    bool m_widened = false;  // the text block has room for its scroll bar
    QString m_keptText = elementtexts::PictureTextBodyHint;
    QString m_html;
};
