/*
 * Builds a fixed-size skinned dialog holding a centred, word-wrapped question and three picture
 * buttons, each covered by a caption label on the same twip rectangle. Each button's released
 * signal hides the dialog and emits answered with Answer(i), where i is the button's index, so
 * Buttons must follow the order of the Answer enum. showOver centres the dialog on its owner or on
 * the screen and brings it forward, and paintEvent draws two frame outlines over what the skin
 * paints.
 */
#include "html/ui/publishdialog.h"

#include "app/platformcolor.h"
#include "app/twips.h"
#include "app/ui/picturebutton.h"
#include "app/ui/widgets.h"
#include "html/publishlayout.h"
#include "html/publishtexts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace layout = publishlayout;

namespace {

// One button's caption text and the picture files for its released and pressed faces.
struct ButtonSpec
{
    const char16_t *caption;
    const char *released;
    const char *pressed;
};

// Entry i belongs to Answer(i) and is stored at index i of m_buttons and m_labels.
constexpr ButtonSpec Buttons[3] = {
    {publishtexts::SendNow, "Y.bmp", "YELLOW_D.bmp"},
    {publishtexts::SendLater, "G.bmp", "GREEN_D.bmp"},
    {publishtexts::ChangePage, "B.bmp", "BLUE_D.bmp"},
};

}  // namespace

PublishDialog::PublishDialog(const QString &skinFolder, QWidget *parent) : SkinnedWindow(skinFolder, Qt::Dialog, parent)
{
    setObjectName("Form5");
    setWindowTitle(QString::fromUtf16(publishtexts::DialogTitle));
    setCaptionText(QString::fromUtf16(publishtexts::DialogTitle));
    setMinButton(false);
    setMaxButton(false);
    setBackground(this, platformcolor::toQColor(platformcolor::ButtonFace));
    // The size is set from twips first and then fixed, so the dialog cannot be resized.
    resizeTwips(layout::WindowSize);
    setFixedSize(size());
    setCaptionBar(false);
    placeCaption(layout::Caption, layout::LightLabel, layout::ShadowLabel);

    m_question = new QLabel(QString::fromUtf16(publishtexts::Question), this);
    m_question->setWordWrap(true);
    m_question->setAlignment(Qt::AlignCenter);
    m_question->setFont(skinFont(9.75, true));
    placeTwips(m_question, layout::Question);

    for (int i = 0; i < 3; ++i) {
        auto *picture = new PictureButton(skinFolder, this);
        picture->setFaces(Buttons[i].released, Buttons[i].pressed);
        auto *label = new ButtonLabel(QString::fromUtf16(Buttons[i].caption), picture, this);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(skinFont(8.25));
        // Picture and label share one rectangle, so the caption lies over the picture at
        // ButtonLefts[i].
        const QRect place{{layout::ButtonLefts[i], layout::ButtonTop}, layout::ButtonSize};
        placeTwips(picture, place);
        placeTwips(label, place);
        const auto answer = Answer(i);
        // The dialog is hidden before answered is emitted, so it is already hidden when the
        // signal's receivers run.
        connect(picture, &PictureButton::released, this, [this, answer] {
            hide();
            emit answered(answer);
        });
        m_buttons[size_t(i)] = picture;
        m_labels[size_t(i)] = label;
    }
}

void PublishDialog::showOver(QWidget *owner)
{
    // With no owner the primary screen's available area is used. For an owner 800 px wide at x 100
    // and a dialog 400 px wide, the centres are 499 and 199, which places the dialog at x 300.
    const QRect area = owner ? owner->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
    move(area.center() - rect().center());
    show();
    raise();
    activateWindow();
}

void PublishDialog::paintEvent(QPaintEvent *event)
{
    SkinnedWindow::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(0x00, 0x40, 0x40));
    // The rectangles are shrunk by one pixel on the right and bottom because drawRect with a
    // one-pixel pen draws one pixel past those edges.
    painter.drawRect(twips::toPx(layout::OuterFrame).adjusted(0, 0, -1, -1));
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(twips::toPx(layout::InnerFrame).adjusted(0, 0, -1, -1));
}
