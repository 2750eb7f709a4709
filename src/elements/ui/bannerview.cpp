/*
 * Shows a Banner model on the canvas and passes the user's actions back to it. The constructor
 * builds the picture, caption and hint parts, watches each part so that a press selects the
 * element, and shows the model once. Later refreshes come through showParts. Caption edits and
 * double-clicks lead to the model's caption and picture calls.
 */
#include "elements/ui/bannerview.h"

#include "app/platformcolor.h"
#include "app/ui/asker.h"
#include "elements/elementtexts.h"
#include "elements/ui/filechooser.h"
#include "elements/ui/picturepart.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

BannerView::BannerView(Banner &model, ElementRef ref, ViewServices services, QWidget *parent)
    : ElementView(model, ref, services, parent), m_banner(model)
{
    colourPart(this, platformcolor::TooltipBack, platformcolor::TooltipText);
    m_image = new PicturePart(this);
    m_caption = new QLineEdit(this);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setFrame(false);
    m_hint = makePictureHint(elementtexts::BannerHint);
    watch(m_image);
    watch(m_caption);
    watch(m_hint);
    // textEdited fires only for the user's typing, so showText in showParts does not loop back
    // into the model.
    connect(m_caption, &QLineEdit::textEdited, this, &BannerView::captionEdited);
    refresh();
}

void BannerView::showParts()
{
    m_image->showPicture(m_banner.picture(), partRectFromPixels(m_banner.Image1()), true);

    const PartState caption = m_banner.Text1();
    placePart(m_caption, partRectFromPixels(caption), caption.visible);
    m_caption->setFont(m_banner.Text1Font());
    colourPart(m_caption, m_banner.B_Txt_BackColor, m_banner.B_Txt_ForeColor);
    showText(m_caption, m_banner.B_Text);

    const PartState label = m_banner.Label1();
    placePart(m_hint, partRectFromPixels(label), label.visible);
}

bool BannerView::eventFilter(QObject *watched, QEvent *event)
{
    // A press on any watched part calls B_Activate while B_Enadled is false. The event still goes
    // on to the base filter.
    if (event->type() == QEvent::MouseButtonPress && !m_banner.B_Enadled)
        m_banner.B_Activate();
    return ElementView::eventFilter(watched, event);
}

bool BannerView::partDoubleClicked(QWidget *part)
{
    // The surface counts as the picture's place: a new banner shows neither
    // a picture nor, at its empty picture size, the hint.
    if (part == m_caption)
        return false;
    choosePicture();
    return true;
}

void BannerView::choosePicture()
{
    const QString path = m_services.files.choosePicture(this, m_banner.B_InitDir, elementtexts::PictureFilter);
    if (path.isEmpty())
        return;  // cancelled
    if (m_banner.choosePicture(path))
        emit pictureChosen();
    else
        refusePicture(path);
}

void BannerView::captionEdited(const QString &text)
{
    // Only when setCaptionText returns true is the user asked; the answer Yes removes the caption.
    if (!m_banner.setCaptionText(text))
        return;
    const QMessageBox::StandardButton answer = m_services.asker.ask(
        this, {elementtexts::RemoveHeadingQuestion, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question});
    m_banner.answerRemoveCaption(answer == QMessageBox::Yes);
}
