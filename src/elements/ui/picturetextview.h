#pragma once

#include "elements/picturetext.h"
#include "elements/ui/elementview.h"

class QLabel;
class QLineEdit;
class QTextEdit;
class PicturePart;

// A picture with text on the canvas: the heading, the picture (or the hint to
// double-click for one) and the text block, which takes text only once the
// element has a picture.
class PictureTextView : public ElementView
{
    Q_OBJECT

public:
    PictureTextView(PictureText &model, ElementRef ref, ViewServices services, QWidget *parent);

    QLineEdit *heading() const { return m_heading; }
    PicturePart *image() const { return m_image; }
    QTextEdit *body() const { return m_body; }
    QLabel *hint() const { return m_hint; }

    void choosePicture();

protected:
    void showParts() override;
    bool partDoubleClicked(QWidget *part) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PictureText &m_foto;
    QLineEdit *m_heading;
    PicturePart *m_image;
    QTextEdit *m_body;
    QLabel *m_hint;
    QString m_shownBody;
};
