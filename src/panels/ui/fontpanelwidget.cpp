#include "panels/ui/fontpanelwidget.h"

#include "app/platformcolor.h"
#include "app/twips.h"
#include "app/ui/updown.h"
#include "app/ui/widgets.h"
#include "elements/fonts.h"
#include "panels/fontpanel.h"
#include "panels/paneltexts.h"
#include "panels/toolwindowlayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

QString text(const char16_t *t) { return QString::fromUtf16(t); }

}  // namespace

FontPanelWidget::FontPanelWidget(FontPanel &model, QWidget *parent)
    : QWidget(parent), m_model(model)
{
    setBackground(this, platformcolor::toQColor(toolwindowlayout::BackColor));
    setFont(skinFont(8.25, false, QStringLiteral("Tahoma")));
    resize(twips::toPx(SizeTwips));

    m_list = new QListWidget(this);
    m_list->setObjectName("List1");
    m_list->setToolTip(text(paneltexts::FontListTip));
    m_list->setFont(skinFont(8.25));
    for (const QString &name : fonts::names()) {
        auto *item = new QListWidgetItem(name, m_list);
        item->setFont(skinFont(8.25, false, name));  // the system substitutes a face it lacks
    }
    placeTwips(m_list, {60, 60, 2235, 615});
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.listClicked(row);
        actionDone();
    });

    m_bold = new QCheckBox(text(paneltexts::FontBold), this);
    m_bold->setObjectName("Check1");
    m_bold->setToolTip(text(paneltexts::FontBoldTip));
    m_bold->setFont(skinFont(8.25, true, QStringLiteral("Tahoma")));
    placeTwips(m_bold, {60, 780, 1095, 255});
    connect(m_bold, &QCheckBox::clicked, this, [this](bool ticked) {
        m_model.boldClicked(ticked);
        actionDone();
    });

    m_italic = new QCheckBox(text(paneltexts::FontItalic), this);
    m_italic->setObjectName("Check2");
    m_italic->setToolTip(text(paneltexts::FontItalicTip));
    QFont italic = skinFont(8.25, false, QStringLiteral("Arial"));
    italic.setItalic(true);
    m_italic->setFont(italic);
    placeTwips(m_italic, {60, 1020, 1215, 255});
    connect(m_italic, &QCheckBox::clicked, this, [this](bool ticked) {
        m_model.italicClicked(ticked);
        actionDone();
    });

    m_sizeLabel = new QLabel(this);
    m_sizeLabel->setObjectName("Label1");
    m_sizeLabel->setAlignment(Qt::AlignCenter);
    // Wider to the left than its place on the form, so that "Размер" fits in the
    // substitute fonts.
    placeTwips(m_sizeLabel, {1305, 780, 690, 495});

    m_spinner = new UpDown(Qt::Vertical, this);
    m_spinner->setObjectName("UpDown1");
    m_spinner->setToolTip(text(paneltexts::FontSizeTip));
    m_spinner->setRange(FontPanel::MinSize, FontPanel::MaxSize);
    placeTwips(m_spinner, {2040, 780, 240, 495});
    connect(m_spinner, &UpDown::valueChanged, this, [this](int value) {
        m_model.spinnerChanged(value);
        actionDone();
    });

    refresh();
}

void FontPanelWidget::refresh()
{
    const QSignalBlocker blockList(m_list);
    const QSignalBlocker blockSpinner(m_spinner);
    m_list->setCurrentRow(m_model.listRow());
    m_spinner->setValue(m_model.spinner());
    m_sizeLabel->setText(m_model.sizeLabel());
    m_bold->setChecked(m_model.boldBox());
    m_italic->setChecked(m_model.italicBox());
}

void FontPanelWidget::actionDone()
{
    refresh();
    emit acted();
}
