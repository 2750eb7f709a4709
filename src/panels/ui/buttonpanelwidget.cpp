#include "panels/ui/buttonpanelwidget.h"

#include "app/platformcolor.h"
#include "app/twips.h"
#include "app/ui/widgets.h"
#include "panels/menupanels.h"
#include "panels/paneltexts.h"
#include "panels/ui/spinnerfield.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>

namespace {

QString text(const char16_t *t) { return QString::fromUtf16(t); }

// Where a list entry keeps the identity of its picture.
constexpr int PictureRole = Qt::UserRole + 1;

// The largest picture an entry of the list shows, pixels; larger ones shrink.
constexpr QSize EntryPicture{100, 20};

QGroupBox *group(const char16_t *title, const QRect &twipsPlace, QWidget *parent)
{
    auto *box = new QGroupBox(text(title), parent);
    box->setFont(skinFont(8.25));
    placeTwips(box, twipsPlace);
    return box;
}

}  // namespace

ButtonPanelWidget::ButtonPanelWidget(ButtonPanel &model, QWidget *parent)
    : QWidget(parent), m_model(model)
{
    resize(twips::toPx(SizeTwips));
    setFont(skinFont(8.25));

    m_pictures = new QComboBox(this);
    m_pictures->setObjectName("ImageCombo1");
    m_pictures->setToolTip(text(paneltexts::ButtonListTip));
    m_pictures->setIconSize(EntryPicture);
    placeTwips(m_pictures, {60, 60, 2460, 360});
    connect(m_pictures, &QComboBox::activated, this, [this](int entry) {
        m_model.pictureChosen(entry);
        actionDone();
    });

    m_hint = new QLabel(text(paneltexts::ChooseButton), this);
    m_hint->setObjectName("Label1");
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setFont(skinFont(8.25, true));
    placeTwips(m_hint, {60, 600, 2460, 255});

    const auto move = [this](void (ButtonPanel::*change)(int)) {
        return [this, change](int value) {
            (m_model.*change)(value);
            actionDone();
        };
    };
    m_sizeGroup = group(paneltexts::ButtonSizes, {60, 450, 1200, 900}, this);
    m_sizeGroup->setObjectName("Frame1");
    m_height = spinnerField(m_model.height, Qt::Vertical, text(paneltexts::ButtonHeightTip),
                            {60, 210, 1080, 300}, m_sizeGroup, move(&ButtonPanel::heightChanged));
    m_width = spinnerField(m_model.width, Qt::Horizontal, text(paneltexts::ButtonWidthTip),
                           {60, 555, 1080, 300}, m_sizeGroup, move(&ButtonPanel::widthChanged));

    m_shiftGroup = group(paneltexts::ButtonShift, {1320, 450, 1200, 900}, this);
    m_shiftGroup->setObjectName("Frame2");
    m_left = spinnerField(m_model.left, Qt::Horizontal, text(paneltexts::ButtonShiftXTip),
                          {60, 210, 1080, 300}, m_shiftGroup, move(&ButtonPanel::leftChanged));
    m_top = spinnerField(m_model.top, Qt::Vertical, text(paneltexts::ButtonShiftYTip),
                         {60, 555, 1080, 300}, m_shiftGroup, move(&ButtonPanel::topChanged));
    m_height->setObjectName("UpDown1");
    m_width->setObjectName("UpDown2");
    m_left->setObjectName("UpDown3");
    m_top->setObjectName("UpDown4");

    refresh();
}

void ButtonPanelWidget::refresh()
{
    const QColor back = platformcolor::toQColor(m_model.ButBackColor);
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_sizeGroup),
                       static_cast<QWidget *>(m_shiftGroup)})
        setBackground(w, back);
    fillPictureList();
    for (SpinnerField *field : {m_height, m_width, m_left, m_top})
        field->refresh();
    m_sizeGroup->setVisible(m_model.groupsShown());
    m_shiftGroup->setVisible(m_model.groupsShown());
    m_hint->setVisible(!m_model.groupsShown());
}

void ButtonPanelWidget::fillPictureList()
{
    const QSignalBlocker block(m_pictures);
    const QList<ButtonPanel::Entry> &entries = m_model.entries();
    // The list is rebuilt only when the model read another folder listing.
    bool same = m_pictures->count() == entries.size();
    for (int i = 0; same && i < entries.size(); ++i)
        same = m_pictures->itemData(i).toString() == entries.at(i).key &&
               m_pictures->itemData(i, PictureRole).toLongLong() == entries.at(i).picture.cacheKey();
    if (!same) {
        m_pictures->clear();
        for (const ButtonPanel::Entry &entry : entries) {
            m_pictures->addItem(QIcon(QPixmap::fromImage(entry.picture)), entry.text, entry.key);
            m_pictures->setItemData(m_pictures->count() - 1, entry.picture.cacheKey(), PictureRole);
        }
    }
    m_pictures->setCurrentIndex(m_pictures->findData(m_model.Bt_Picture));
}

void ButtonPanelWidget::actionDone()
{
    refresh();
    emit acted();
}
