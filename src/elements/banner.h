#pragma once

#include "app/platformcolor.h"
#include "elements/picturebearing.h"

#include <QFont>

// The advertising banner (Banners): a picture with an optional caption line
// under it; as a link, both the caption and the picture lead to B_URL.
class Banner : public PictureBearing
{
    Q_OBJECT

public:
    explicit Banner(QObject *parent = nullptr);

    QString B_Text = elementtexts::BannerCaption;  // the caption
    bool NOlebl = false;                           // the banner has no caption
    qint32 B_Txt_Left = 10;                        // caption box left, pixels
    qint32 B_Txt_Width = 200;                      // caption box width, pixels
    qint32 B_Txt_Top = 6;                          // gap between the picture's bottom and the caption box
    QString B_Txt_FontName = QStringLiteral("MS Sans Serif");
    bool B_Txt_FontBold = false;
    bool B_Txt_FontItalic = false;
    qint16 B_Txt_FontSize = 10;  // the page's size; the canvas shows it 2 points larger
    qint16 B_Txt_FnI = 0;
    qint16 B_Txt_Charset = 204;
    bool B_Txt_FontU = false;  // the banner is a link
    QString B_URL = elementtexts::DefaultUrl;
    quint32 B_Txt_ForeColor = platformcolor::WindowText;
    quint32 B_Txt_BackColor = 0xFFFFFF;
    QString B_Lbl_H_ForeColor = QStringLiteral("Black");
    QString B_Lbl_H_BackColor = QStringLiteral("window");
    qint16 B_Style = 0;  // stored with the page, not used by the banner
    qint16 B_Img_Style = 0;

    void B_Resize() override;
    void B_SetCharset(qint16 charset);
    // Selection by a click: enables the picture and the caption.
    void B_Activate();
    void B_DizActivate();

    // The message to show when B_LoadPicture() failed.
    QString loadFailureMessage() const { return elementtexts::BannerLoadFailed + B_PictPath; }

    // The caption as typed on the canvas. Returns true when it became empty
    // while the banner still has a caption: the view then asks
    // RemoveHeadingQuestion and answers with answerRemoveCaption(). Otherwise
    // the banner is laid out again.
    bool setCaptionText(const QString &text);
    // Yes: the banner has no caption from now on. No: the caption becomes one blank.
    void answerRemoveCaption(bool remove);

    PartState Text1() const;   // the caption box, pixels
    PartState Label1() const;  // the hint over the picture, pixels
    QFont Text1Font() const;

    QList<PagePiece> piecesAt(QPoint origin) const override;

private:
    QString captionPart(const PagePiece &caption) const;

    PartState m_caption{10, 75, 200, 21};  // left and width are B_Txt_Left and B_Txt_Width
    double m_captionPoints = 12;
};
