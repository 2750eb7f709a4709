/*
 * Builds the button panel on a ButtonPanel model: a picture list, a size group and a shift group
 * of spinners, and a hint. refresh() repaints the background from the model's colour, rebuilds the
 * list only when the model's entries changed, and shows either the groups or the hint.
 */
#include "panels/ui/buttonpanelwidget.h"

#include "app/platformcolor.h"
#include "app/ui/widgets.h"
#include "panels/menupanels.h"
#include "panels/paneltexts.h"
#include "panels/ui/panelparts.h"
#include "panels/ui/spinnerfield.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>

namespace {

// Where a list entry keeps the identity of its picture.
constexpr int PictureRole = Qt::UserRole + 1;

// The largest picture an entry of the list shows, pixels; larger ones shrink.
constexpr QSize EntryPicture{100, 20};

}  // namespace

using namespace panelparts;

ButtonPanelWidget::ButtonPanelWidget(ButtonPanel &model, QWidget *parent) : PanelWidget(parent), m_model(model)
{
    dress(this, SizeTwips);

    m_pictures = new QComboBox(this);
    m_pictures->setObjectName("ImageCombo1");
    m_pictures->setToolTip(text(paneltexts::ButtonListTip));
    m_pictures->setIconSize(EntryPicture);
    placeTwips(m_pictures, {60, 60, 2460, 360});
    // activated fires only on a user's choice, so the model's pictureChosen is not called when
    // refresh sets the current entry.
    connect(m_pictures, &QComboBox::activated, this, [this](int entry) {
        m_model.pictureChosen(entry);
        actionDone();
    });

    // The hint and the two groups share space, and refresh shows either the hint or the groups.
    m_hint = label("Label1", paneltexts::ChooseButton, {60, 600, 2460, 255}, this);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setFont(skinFont(8.25, true));

    m_sizeGroup = frame("Frame1", paneltexts::ButtonSizes, {60, 450, 1200, 900}, this);
    // Height and width are in the size group; left and top are in the shift group. Each reports
    // through its own ButtonPanel slot.
    m_height = spinnerField(m_model.height, Qt::Vertical, text(paneltexts::ButtonHeightTip), {60, 210, 1080, 300},
                            m_sizeGroup, changeOf(m_model, &ButtonPanel::heightChanged));
    m_width = spinnerField(m_model.width, Qt::Horizontal, text(paneltexts::ButtonWidthTip), {60, 555, 1080, 300},
                           m_sizeGroup, changeOf(m_model, &ButtonPanel::widthChanged));

    m_shiftGroup = frame("Frame2", paneltexts::ButtonShift, {1320, 450, 1200, 900}, this);
    m_left = spinnerField(m_model.left, Qt::Horizontal, text(paneltexts::ButtonShiftXTip), {60, 210, 1080, 300},
                          m_shiftGroup, changeOf(m_model, &ButtonPanel::leftChanged));
    m_top = spinnerField(m_model.top, Qt::Vertical, text(paneltexts::ButtonShiftYTip), {60, 555, 1080, 300},
                         m_shiftGroup, changeOf(m_model, &ButtonPanel::topChanged));
    m_height->setObjectName("UpDown1");
    m_width->setObjectName("UpDown2");
    m_left->setObjectName("UpDown3");
    m_top->setObjectName("UpDown4");

    refresh();
}

void ButtonPanelWidget::refresh()
{
    const QColor back = platformcolor::toQColor(m_model.ButBackColor);
    // The panel and both group boxes get the model's colour.
    for (QWidget *w : std::initializer_list<QWidget *>{this, m_sizeGroup, m_shiftGroup})
        setBackground(w, back);
    fillPictureList();
    for (SpinnerField *field : {m_height, m_width, m_left, m_top})
        field->refresh();
    // groupsShown decides both groups together, and the hint shows exactly when they are hidden.
    m_sizeGroup->setVisible(m_model.groupsShown());
    m_shiftGroup->setVisible(m_model.groupsShown());
    m_hint->setVisible(!m_model.groupsShown());
}

void ButtonPanelWidget::fillPictureList()
{
    // The blocker silences the combo while it is cleared, refilled and repositioned, so a refresh
    // never reads back as a change.
    const QSignalBlocker block(m_pictures);
    const QList<ButtonPanel::Entry> &entries = m_model.entries();
    // The list is rebuilt only when the model read another folder listing.
    bool same = m_pictures->count() == entries.size();
    // Two entries match only when both the stored key and the picture's cacheKey are the same. A
    // changed picture under the same key therefore also forces a rebuild.
    for (int i = 0; same && i < entries.size(); ++i) {
        const ButtonPanel::Entry &entry = entries.at(i);
        same = m_pictures->itemData(i).toString() == entry.key
               && m_pictures->itemData(i, PictureRole).toLongLong() == entry.picture.cacheKey();
    }
    if (!same) {
        m_pictures->clear();
        for (const ButtonPanel::Entry &entry : entries) {
            m_pictures->addItem(QIcon(QPixmap::fromImage(entry.picture)), entry.text, entry.key);
            // The picture's cacheKey is kept under PictureRole for that comparison on the next
            // refresh.
            m_pictures->setItemData(m_pictures->count() - 1, entry.picture.cacheKey(), PictureRole);
        }
    }
    // When Bt_Picture matches no key, findData gives −1 and no entry is shown as current.
    m_pictures->setCurrentIndex(m_pictures->findData(m_model.Bt_Picture));
}
