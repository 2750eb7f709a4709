#pragma once

#include "panels/linkbox.h"
#include "panels/panelcontrols.h"

#include <QObject>
#include <QPoint>
#include <QString>

// W_PanBun, the banner panel: picture size, caption width and shift, where a
// palette colour goes (caption text or background) and the banner's link.
// Values are pixels.
class BannerPanel : public QObject
{
    Q_OBJECT

public:
    static constexpr QPoint Place{100, 540};
    static constexpr quint32 BackColor = 13499135;  // platform colour value
    using QObject::QObject;

    bool pBun_Fnt = true;
    qint32 pBun_PictSz = 400;  // kept by the panel; SyncSz shows it
    bool pBun_FntU = false;
    QString pBun_URL;

    Spinner pictSize{400, 8, 1, 3000};
    Spinner captionWidth{300, 300 / 60 + 1, 1, 3000};
    Spinner captionTop{10, 3, -1400, 1400, true};
    Spinner captionLeft{60, 3, 1, 1000};
    LinkBox link;

    qint32 pBun_HdSz() const { return captionWidth.value; }
    qint32 pBun_HdTop() const { return captionTop.value; }
    qint32 pBun_HdLft() const { return captionLeft.value; }
    void set_pBun_HdSz(int v) { captionWidthChanged(v); }
    void set_pBun_HdTop(int v) { captionTopChanged(v); }
    void set_pBun_HdLft(int v) { captionLeftChanged(v); }

    void pnBun_reLoad();
    void SyncSz();

    void fontClicked(bool font);
    void linkClicked(bool ticked);
    void addressChanged(const QString &text) { link.address = text; }
    void pictSizeChanged(int value);
    void captionWidthChanged(int value);
    void captionTopChanged(int value);
    void captionLeftChanged(int value);

signals:
    void pBunChng();
    void warning(const QString &text);
};
