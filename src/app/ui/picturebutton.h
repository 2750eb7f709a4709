#pragma once

#include <QLabel>
#include <QString>

// A picture stretched over the whole control. A picture that cannot be loaded
// leaves the previous one in place.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Shows the picture file; false (and the old picture kept) when it cannot be read.
    bool showPicture(const QString &path);
    QString picturePath() const { return m_path; }

private:
    QString m_path;
};

// A skinned button: a picture whose face is a bitmap of the skin folder. With a
// released and a pressed face set, a left-button press shows the pressed face and
// the release the released one again. Labels lying over the button forward their
// presses to press() and release().
class PictureButton : public PictureBox
{
    Q_OBJECT
public:
    PictureButton(const QString &skinFolder, QWidget *parent = nullptr);

    void setFaces(const QString &released, const QString &pressed);
    // Shows a bitmap of the skin folder by name; a missing one keeps the face.
    bool setFace(const QString &bitmapName);
    // The bitmap name of the face shown; empty before any face could be loaded.
    QString face() const { return m_face; }

public slots:
    void press();
    void release();

signals:
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_skinFolder;
    QString m_face;
    QString m_releasedFace;
    QString m_pressedFace;
};

// A label over a picture button: its left-button presses and releases act on the
// button, so label and picture behave as one button. Without a button it only
// reports them.
class ButtonLabel : public QLabel
{
    Q_OBJECT
public:
    ButtonLabel(const QString &text, PictureButton *button, QWidget *parent = nullptr);

signals:
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    PictureButton *m_button;
};
