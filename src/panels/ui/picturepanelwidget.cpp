/*
 * Builds the picture-size panel over a PicturePanel: a keep-proportion check box, a spinner field
 * for the overall size, and a free width and height, each a text box with its own arrows. The
 * check box, the spinner and the arrows report through changeOf; the free boxes report their whole
 * text once editing finishes. refresh writes the model's state back and enables either the overall
 * size or the free sizes as the model decides. All controls sit in one frame that covers the whole
 * panel.
 */
#include "panels/ui/picturepanelwidget.h"

#include "app/ui/widgets.h"
#include "panels/elementpanels.h"
#include "panels/paneltexts.h"
#include "panels/ui/panelparts.h"
#include "panels/ui/spinnerfield.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace panelparts;

PicturePanelWidget::PicturePanelWidget(PicturePanel &model, QWidget *parent) : PanelWidget(parent), m_model(model)
{
    dress(this, SizeTwips);

    // The frame spans the whole panel, so every rectangle below is relative to it.
    m_frame = frame("Frame2", paneltexts::Picture, {QPoint(), SizeTwips}, this);
    m_proportion = checkBox("Check1", paneltexts::KeepProportion, {90, 240, 2370, 255}, m_frame);

    label(nullptr, paneltexts::Overall, {150, 600, 900, 195}, m_frame);
    label(nullptr, paneltexts::Size, {150, 795, 900, 195}, m_frame);
    // No tip; the two labels above act as its caption.
    m_size = spinnerField(m_model.size, Qt::Vertical, QString(), {1080, 600, 1005, 390}, m_frame,
                          changeOf(m_model, &PicturePanel::sizeChanged));
    m_size->setObjectName("UpDown1");

    // The width row's top is at 1110 twips and the height row's at 1470, 360 apart, with boxes 330
    // tall.
    m_width = addFreeSize("Text1", "UpDown2", paneltexts::Width, m_model.picWidth, 1110, &PicturePanel::widthBoxChanged,
                          &PicturePanel::widthChanged);
    m_height = addFreeSize("Text2", "UpDown3", paneltexts::Height, m_model.picHeight, 1470,
                           &PicturePanel::heightBoxChanged, &PicturePanel::heightChanged);

    connect(m_proportion, &QCheckBox::clicked, this, changeOf(m_model, &PicturePanel::proportionClicked));
    refresh();
}

PicturePanelWidget::FreeSize PicturePanelWidget::addFreeSize(const char *boxName, const char *arrowsName,
                                                             const char16_t *caption, const Spinner &spinner, int top,
                                                             void (PicturePanel::*boxChanged)(const QString &),
                                                             void (PicturePanel::*arrowed)(int))
{
    label(nullptr, caption, {150, top + 45, 900, 255}, m_frame);
    // A plain box with separate arrows instead of a SpinnerField, because the typed text goes to
    // the model as a string and the model decides what it becomes.
    auto *box = new QLineEdit(m_frame);
    box->setObjectName(QString::fromLatin1(boxName));
    box->setAlignment(Qt::AlignRight);
    placeTwips(box, {1080, top, 765, 330});
    // The arrows read the Spinner the model keeps; a click emits the value that Spinner computes,
    // which changeOf hands to `arrowed`.
    auto *arrows = new SpinnerArrows(spinner, Qt::Vertical, m_frame);
    arrows->setObjectName(QString::fromLatin1(arrowsName));
    placeTwips(arrows, {1845, top, 240, 330});
    label(nullptr, paneltexts::Pixels, {2145, top + 45, 300, 255}, m_frame);

    // A typed number is taken whole, when the user presses Enter or leaves the
    // box, so that typing 5000 does not size the picture to 5, 50 and 500 on
    // the way to a value the box refuses.
    connect(box, &QLineEdit::editingFinished, this, [this, box, boxChanged] {
        (m_model.*boxChanged)(box->text());
        // The refresh writes the model's box text back, so a number the model refused is replaced
        // by what it kept.
        actionDone();
    });
    connect(arrows, &SpinnerArrows::arrowClicked, this, changeOf(m_model, arrowed));
    return {box, arrows};
}

void PicturePanelWidget::showFreeSize(const FreeSize &size, const QString &boxText)
{
    // The text is rewritten only when it differs, so the cursor does not jump, and signals are
    // held while it is written.
    const QSignalBlocker block(size.box);
    if (size.box->text() != boxText)
        size.box->setText(boxText);
    // The box and its arrows are enabled together from freeSizeEnabled.
    size.box->setEnabled(m_model.freeSizeEnabled());
    size.arrows->refresh();
    size.arrows->setEnabled(m_model.freeSizeEnabled());
}

void PicturePanelWidget::refresh()
{
    m_proportion->setChecked(m_model.proportionBox);
    m_size->refresh();
    // The overall size follows sizeEnabled, while the free sizes follow freeSizeEnabled in
    // showFreeSize.
    m_size->setEnabled(m_model.sizeEnabled());
    showFreeSize(m_width, m_model.widthBox);
    showFreeSize(m_height, m_model.heightBox);
}
