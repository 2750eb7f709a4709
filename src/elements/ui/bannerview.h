#pragma once

#include "elements/banner.h"
#include "elements/ui/elementview.h"

class QLabel;
class QLineEdit;
class PicturePart;

// A banner on the canvas: the picture with its caption line under it (shown
// underlined while the banner is a link), and the hint until a picture is chosen.
class BannerView : public ElementView
{
    Q_OBJECT

public:
    BannerView(Banner &model, ElementRef ref, ViewServices services, QWidget *parent);

    PicturePart *image() const { return m_image; }
    QLineEdit *caption() const { return m_caption; }
    QLabel *hint() const { return m_hint; }

    void choosePicture();

protected:
    void showParts() override;
    bool partDoubleClicked(QWidget *part) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void captionEdited(const QString &text);

    Banner &m_banner;
    PicturePart *m_image;
    QLineEdit *m_caption;
    QLabel *m_hint;
};
