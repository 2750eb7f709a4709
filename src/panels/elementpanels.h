#pragma once

#include "panels/linkbox.h"
#include "panels/panelcontrols.h"

#include <QObject>
#include <QPoint>
#include <QString>

// The four element panels of the tool window as models: the properties under
// their interface names, the state of their controls, and one change
// notification each. Setting a spinner's value from code raises the
// notification as a user's change does (the tool window's armed flags decide
// whether it is applied).

// W_PanTxt, the text window panel.
class TextWindowPanel : public QObject
{
    Q_OBJECT

public:
    static constexpr QPoint Place{170, 800};
    using QObject::QObject;

    bool pTxt_Head = true;  // heading (true) or body is edited
    bool pTxt_Fnt = true;   // colours go to the font (true) or the background

    Spinner height{140, 20, 1, 10000, false, true};
    Spinner width{400, 50, 1, 30000, false, true};

    int pTxt_Height() const { return height.value; }
    int pTxt_Width() const { return width.value; }
    void set_pTxt_Height(int twips) { heightChanged(twips); }
    void set_pTxt_Width(int twips) { widthChanged(twips); }

    void headClicked(bool heading);
    void fontClicked(bool font);
    void heightChanged(int value);
    void widthChanged(int value);

signals:
    void pTxtChng();
};

// W_PanFoto, the picture-with-text panel. Its spinners step faster upwards
// than downwards: the step is set from the direction of the last change.
class PictureTextPanel : public QObject
{
    Q_OBJECT

public:
    static constexpr QPoint Place{120, 800};
    using QObject::QObject;

    bool pFot_Head = true;
    bool pFot_Fnt = true;
    qint32 pFot_PictSz = 250;  // kept by the panel; SyncSz shows them
    qint32 pFot_TxtSz = 50;
    bool pFot_TxtBottom = false;

    Spinner textSize{50, 1, 1, 500};    // UpDown1
    Spinner pictSize{250, 1, 1, 2500};  // UpDown2
    bool textDownBox = false;           // "текст вниз"

    int pFot_PozRt() const { return textDownBox ? 1 : 0; }
    void set_pFot_PozRt(int state);

    void SyncSz();
    void ReLoad();

    void headClicked(bool heading);
    void fontClicked(bool font);
    void textDownClicked(bool ticked);
    void textSizeChanged(int value);
    void pictSizeChanged(int value);

signals:
    void pFotChng();
};

// W_PanLabel, the text line panel.
class TextLinePanel : public QObject
{
    Q_OBJECT

public:
    static constexpr QPoint Place{150, 600};
    using QObject::QObject;

    bool pBun_Fnt = true;  // colours go to the text (true) or the background
    bool pLbl_FntU = false;
    bool RunON = false;
    QString pLbl_URL;
    qint32 LentaWeidth = 2300;

    LinkBox link;                           // Check1 and Text1
    bool runBox = false;                    // Check2
    Spinner lineWidth{2300, 10, 0, 30000};  // UpDown1

    // The running width (Label1, UpDown1) shows while the line runs, the link
    // part (Frame2) while it does not.
    bool widthShown() const { return runBox; }
    bool linkPartShown() const { return !runBox; }

    void pnLabel_reLoad();

    void fontClicked(bool font);
    void linkClicked(bool ticked);
    void addressChanged(const QString &text) { link.address = text; }
    void runClicked(bool ticked);
    void lineWidthChanged(int value);

signals:
    void pLblChng();
    // A refusal to show in a message box (EnterFullUrl).
    void warning(const QString &text);
};

// W_pnJPict, the picture panel: the overall size, or with "соблюдать
// пропорцию" unticked a free width and height, each with its numeric box.
class PicturePanel : public QObject
{
    Q_OBJECT

public:
    static constexpr QPoint Place{80, 800};
    explicit PicturePanel(QObject *parent = nullptr);

    qint32 pPic_PictSz = 200;
    qint32 pPic_PicWt = 200;
    qint32 pPic_PicHt = 200;
    bool JpNOprop = false;

    bool proportionBox = true;            // Check1
    Spinner size{200, 10, 1, 3000};       // UpDown1, 10 pixels a click either way
    Spinner picWidth{200, 10, 1, 3000};   // UpDown2
    Spinner picHeight{200, 10, 1, 3000};  // UpDown3
    QString widthBox;                     // Text1
    QString heightBox;                    // Text2

    // The overall size works with the proportion kept, the free sizes without.
    bool sizeEnabled() const { return proportionBox; }
    bool freeSizeEnabled() const { return !proportionBox; }

    // Shows pPic_PictSz in the size spinner, and pPic_PicWt and pPic_PicHt in
    // the boxes (which then act as typed).
    void SyncSz();
    // Takes the selected picture's proportion mode into the panel without a
    // notification, so that selecting a picture does not change its mode.
    void loadProportion(bool noProportion);

    void proportionClicked(bool ticked);
    void sizeChanged(int value);
    void widthChanged(int value);
    void heightChanged(int value);
    void widthBoxChanged(const QString &text);
    void heightBoxChanged(const QString &text);

signals:
    void pPicChng();
};
