/*
 * Puts a picture-with-text element on the canvas as a heading line, a picture part, a text box and
 * a hint label, and keeps them in step with the model. Edits go straight into the model, and
 * refresh() lays the parts out through showParts(). A double click on the picture or the hint
 * opens the picture dialog, and the model then decides whether it takes the file.
 */
#include "elements/ui/picturetextview.h"

#include "app/platformcolor.h"
#include "elements/elementtexts.h"
#include "elements/ui/bodytext.h"
#include "elements/ui/filechooser.h"
#include "elements/ui/picturepart.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

PictureTextView::PictureTextView(PictureText &model, ElementRef ref, ViewServices services, QWidget *parent)
    : ElementView(model, ref, services, parent), m_foto(model)
{
    colourPart(this, 0xFFFFFF, platformcolor::WindowText);
    m_heading = new QLineEdit(this);
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setFrame(false);
    m_image = new PicturePart(this);
    m_body = new QTextEdit(this);
    m_body->setAcceptRichText(false);
    m_body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frameBody(m_body);
    m_hint = makePictureHint(elementtexts::PictureTextHint);
    // A QTextEdit's clicks arrive at its viewport, so both the box and its viewport are watched.
    for (QWidget *part : {static_cast<QWidget *>(m_heading), static_cast<QWidget *>(m_image),
                          static_cast<QWidget *>(m_body), m_body->viewport(), static_cast<QWidget *>(m_hint)})
        watch(part);

    connect(m_heading, &QLineEdit::textEdited, this, [this](const QString &text) { m_foto.F_Lbl_Text = text; });
    connect(m_body, &QTextEdit::textChanged, this, [this] { m_foto.setBodyText(crlfText(m_body->toPlainText())); });
    refresh();
}

void PictureTextView::showParts()
{
    const PartState text1 = m_foto.Text1();
    placePart(m_heading, partRectFromPixels(text1), text1.visible);
    m_heading->setFont(m_foto.Text1Font());
    colourPart(m_heading, m_foto.F_Lbl_BackColor, m_foto.F_Lbl_ForeColor);
    showText(m_heading, m_foto.F_Lbl_Text);

    // The part is passed as visible, so it shows only while the picture is loaded.
    m_image->showPicture(m_foto.picture(), partRectFromPixels(m_foto.Image1()), true);

    const PartState text2 = m_foto.Text2();
    placePart(m_body, partRectFromPixels(text2), text2.visible);
    // The body takes input only when the model's Text2 state says it is enabled.
    m_body->setEnabled(text2.enabled);
    m_body->setVerticalScrollBarPolicy(m_foto.bodyScrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    colourPart(m_body, m_foto.F_Txt_BackColor, m_foto.F_Txt_ForeColor);
    fillBody(m_body, m_shownBody, m_foto.F_Text, QString(), m_foto.Text2Font(), m_foto.F_Txt_ForeColor,
             m_foto.bodyBox());

    const PartState label = m_foto.Label1();
    placePart(m_hint, partRectFromPixels(label), label.visible);
}

bool PictureTextView::eventFilter(QObject *watched, QEvent *event)
{
    // Any press on a watched part marks the element as enabled before the base class handles the
    // event.
    if (event->type() == QEvent::MouseButtonPress)
        m_foto.F_Enabled = true;
    return ElementView::eventFilter(watched, event);
}

bool PictureTextView::partDoubleClicked(QWidget *part)
{
    // Double clicks on the heading or the body are reported as not handled.
    if (part != m_hint && part != m_image)
        return false;
    choosePicture();
    return true;
}

void PictureTextView::choosePicture()
{
    const QString path = m_services.files.choosePicture(this, m_foto.F_InitDir, elementtexts::PictureTextFilter);
    if (path.isEmpty())
        return;  // cancelled
    // The model loads the file; when it refuses, the view reports the path through refusePicture.
    if (m_foto.choosePicture(path))
        emit pictureChosen();
    else
        refusePicture(path);
}
