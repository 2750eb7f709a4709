#pragma once

#include "elements/pictureelement.h"
#include "elements/ui/elementview.h"

class QLabel;
class PicturePart;

// A picture element on the canvas: the picture, or while it has none a dotted
// surface with the hint to double-click it.
class PictureView : public ElementView
{
    Q_OBJECT

public:
    PictureView(Picture &model, ElementRef ref, ViewServices services, QWidget *parent);

    PicturePart *image() const { return m_image; }
    QLabel *hint() const { return m_hint; }

    // Choose and open: the picture dialog, then the picture is loaded and laid out.
    void choosePicture();

protected:
    void showParts() override;
    bool partDoubleClicked(QWidget *part) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Picture &m_picture;
    PicturePart *m_image;
    QLabel *m_hint;
};
