#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class PictureBox;
class QLabel;

// The base of every skinned window: a frameless top-level window whose title bar
// is a stretched caption picture (TLS/Caption.bmp) with the window name written
// twice, light yellow over a dark shadow. A left-button press on the caption
// picture or labels drags the window; other buttons do nothing.
class SkinnedWindow : public QWidget
{
    Q_OBJECT
public:
    // skinFolder holds the caption picture and the button faces.
    explicit SkinnedWindow(const QString &skinFolder, Qt::WindowFlags kind = Qt::Window, QWidget *parent = nullptr);

    const QString &skinFolder() const { return m_skinFolder; }

    void setCaptionText(const QString &text);
    // Places the caption picture and the two labels (twips).
    void placeCaption(const QRect &picture, QPoint lightLabel, QPoint shadowLabel);

    // The window's own settings, as the title bar routine honours them.
    void setControlBox(bool on) { m_controlBox = on; }
    void setMinButton(bool on) { m_minButton = on; }
    void setMaxButton(bool on) { m_maxButton = on; }

    // SetCaptionBar. False keeps the title text in the window's tag, empties the
    // title and drops the title, system menu and minimise/maximise hints; True
    // restores the title from the tag and sets each hint only where the window's
    // settings ask for it (the title hint only for a title that is not empty).
    // The geometry is kept and the window stays frameless either way.
    void setCaptionBar(bool show);
    QString tag() const { return m_tag; }

    PictureBox *captionPicture() const { return m_captionPicture; }
    QLabel *captionLabel(int index) const { return index == 0 ? m_lightLabel : m_shadowLabel; }

    void resizeTwips(QSize size);

    // The user dragged the window by its caption: the program leaves it where
    // the user put it from then on.
    bool movedByUser() const { return m_movedByUser; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A thin dark line around the window stands in for the window frame.
    void paintEvent(QPaintEvent *event) override;

private:
    void beginDrag(QPoint globalPos);

    QString m_skinFolder;
    PictureBox *m_captionPicture;
    QLabel *m_shadowLabel;
    QLabel *m_lightLabel;
    QString m_tag;
    bool m_controlBox = true;
    bool m_minButton = false;
    bool m_maxButton = false;
    bool m_dragging = false;  // moving the window ourselves
    bool m_movedByUser = false;
    QPoint m_dragOffset;
};
