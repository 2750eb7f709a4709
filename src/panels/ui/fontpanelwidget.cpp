/*
 * Builds the font panel on a FontPanel model: the font list, the bold and italic boxes, and the
 * size spinner with its label. Control changes go to the model, and refresh() shows the model
 * again with the list and spinner signals blocked, so showing a value does not feed it back.
 */
#include "panels/ui/fontpanelwidget.h"

#include "app/ui/updown.h"
#include "app/ui/widgets.h"
#include "elements/fonts.h"
#include "panels/fontpanel.h"
#include "panels/paneltexts.h"
#include "panels/ui/panelparts.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

using namespace panelparts;

FontPanelWidget::FontPanelWidget(FontPanel &model, QWidget *parent) : PanelWidget(parent), m_model(model)
{
    dress(this, SizeTwips);
    setFont(skinFont(8.25, false, QStringLiteral("Tahoma")));

    m_list = new QListWidget(this);
    m_list->setObjectName("List1");
    m_list->setToolTip(text(paneltexts::FontListTip));
    m_list->setFont(skinFont(8.25));
    // Each entry is drawn in the face it names.
    for (const QString &name : fonts::names()) {
        auto *item = new QListWidgetItem(name, m_list);
        item->setFont(skinFont(8.25, false, name));  // the system substitutes a face it lacks
    }
    placeTwips(m_list, {60, 60, 2235, 615});
    // The list reports its new row even when the row changes by keyboard.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.listClicked(row);
        actionDone();
    });

    m_bold = checkBox("Check1", paneltexts::FontBold, {60, 780, 1095, 255}, this);
    m_bold->setToolTip(text(paneltexts::FontBoldTip));
    m_bold->setFont(skinFont(8.25, true, QStringLiteral("Tahoma")));
    connect(m_bold, &QCheckBox::clicked, this, changeOf(m_model, &FontPanel::boldClicked));

    m_italic = checkBox("Check2", paneltexts::FontItalic, {60, 1020, 1215, 255}, this);
    m_italic->setToolTip(text(paneltexts::FontItalicTip));
    QFont italic = skinFont(8.25, false, QStringLiteral("Arial"));
    italic.setItalic(true);
    m_italic->setFont(italic);
    connect(m_italic, &QCheckBox::clicked, this, changeOf(m_model, &FontPanel::italicClicked));

    // Wider to the left than its place on the form, so that "Размер" fits in the
    // substitute fonts.
    m_sizeLabel = label("Label1", u"", {1305, 780, 690, 495}, this);
    m_sizeLabel->setAlignment(Qt::AlignCenter);

    m_spinner = new UpDown(Qt::Vertical, this);
    m_spinner->setObjectName("UpDown1");
    m_spinner->setToolTip(text(paneltexts::FontSizeTip));
    // The spinner cannot leave the model's MinSize to MaxSize range.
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
    // Only the list and spinner are blocked, because the checkboxes connect to clicked, which
    // setChecked does not raise.
    const QSignalBlocker blockList(m_list);
    const QSignalBlocker blockSpinner(m_spinner);
    m_list->setCurrentRow(m_model.listRow());
    m_spinner->setValue(m_model.spinner());
    m_sizeLabel->setText(m_model.sizeLabel());
    m_bold->setChecked(m_model.boldBox());
    m_italic->setChecked(m_model.italicBox());
}
