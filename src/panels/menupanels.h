#pragma once

#include "menu/menumodel.h"
#include "panels/panelcontrols.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

// W_Buttons, the button panel: the list of button pictures of the Buttons
// folder, and the size and shift of the current page's picture button (twips).
class ButtonPanel : public QObject
{
    Q_OBJECT

public:
    static constexpr QPoint Place{75, 1000};        // below the page-name box
    static constexpr quint32 BackColor = 13499135;  // platform colour value

    struct Entry
    {
        QString text;  // the running number, "1", "2", ...
        QString key;   // the file name
        QImage picture;
    };

    using QObject::QObject;

    QString Bt_Picture;  // the chosen picture's file name; empty until one is chosen
    QString Bt_Folder;
    bool Bt_Exists = false;
    quint32 ButBackColor = BackColor;

    Spinner height{400, 20, 1, 5000, false, true};
    Spinner width{1200, 20, 1, 10000, false, true};
    Spinner left{200, 50, 0, 30000, false, true};
    Spinner top{200, 50, 0, 30000, true, true};

    int Bt_Height() const { return height.value; }
    int Bt_Width() const { return width.value; }
    int Bt_Left() const { return left.value; }
    int Bt_Top() const { return top.value; }
    void set_Bt_Height(int v) { heightChanged(v); }
    void set_Bt_Width(int v) { widthChanged(v); }
    void set_Bt_Left(int v) { leftChanged(v); }
    void set_Bt_Top(int v) { topChanged(v); }
    ButtonPanelValues values() const { return {Bt_Height(), Bt_Width(), Bt_Left(), Bt_Top()}; }

    const QList<Entry> &entries() const { return m_entries; }
    // The two spinner groups show (and the hint hides) while on.
    bool groupsShown() const { return m_groupsShown; }

    // The panel's start: Bt_Folder, groups hidden, the list filled.
    void start(const QString &buttonsFolder);
    // Fills the picture list with the folder's files whose names end in "gif"
    // (exactly these lower-case letters), numbered from 1. A missing folder
    // leaves the list empty. A picture that cannot be read ends the list there;
    // the result is then its file name, otherwise empty.
    QString Bt_Load(const QString &folder);
    void Bt_ChgON(bool on) { m_groupsShown = on; }

    // User actions.
    void pictureChosen(int entry);
    void heightChanged(int value);
    void widthChanged(int value);
    void leftChanged(int value);
    void topChanged(int value);

signals:
    void pictureChanged();
    void sizeChanged();
    void shiftChanged();

private:
    QList<Entry> m_entries;
    bool m_groupsShown = false;
};

// W_PanLink, the link panel: place and width of the current page's text link
// (twips).
class LinkPanel : public QObject
{
    Q_OBJECT

public:
    static constexpr QPoint Place{220, 1000};  // below the page-name box
    using QObject::QObject;

    qint32 pLink_Left = 200;
    qint32 pLink_Top = 200;
    qint32 pLink_Sz = 1500;

    Spinner left{200, 50, 1, 30000, false, true};
    Spinner top{200, 50, 1, 30000, true, true};
    Spinner size{1500, 20, 1, 10000, false, true};

    // Clamps the three values and puts them into the spinners.
    void SetNewValue();

    void leftChanged(int value);
    void topChanged(int value);
    void sizeChanged(int value);

signals:
    void pLinkChng();
};
