/*
 * Builds the text line panel over its model and routes each option click, link click, typed
 * address, running tick and width change to a model method; refresh() then copies the model's
 * flags and values back onto the controls. The link frame and the width label and field are placed
 * on overlapping rows. What shows there follows the model's linkPartShown() and widthShown().
 */
#include "panels/ui/textlinepanelwidget.h"

#include "app/ui/widgets.h"
#include "panels/elementpanels.h"
#include "panels/paneltexts.h"
#include "panels/ui/linkboxwidget.h"
#include "panels/ui/panelparts.h"
#include "panels/ui/spinnerfield.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace panelparts;

TextLinePanelWidget::TextLinePanelWidget(TextLinePanel &model, QWidget *parent) : PanelWidget(parent), m_model(model)
{
    dress(this, SizeTwips);

    QGroupBox *target = frame("Frame1", paneltexts::Change, {0, 0, 2430, 525}, this);
    m_font = option("Option1", paneltexts::Font, {90, 240, 900, 240}, target);
    m_back = option("Option2", paneltexts::LineBackColour, {1050, 240, 1320, 240}, target);

    m_run = checkBox("Check2", paneltexts::MakeRunning, {90, 585, 2310, 255}, this);

    // The link part and the running width share one place: one shows at a time.
    m_linkPart = frame("Frame2", nullptr, {0, 870, 2430, 1065}, this);
    m_link = new LinkBoxWidget(m_model.link, QString::fromUtf16(paneltexts::MakeLineLink), m_linkPart);
    placeTwips(m_link, {90, 90, 2250, 930});

    m_widthLabel = label("Label1", paneltexts::LineWidth, {90, 930, 2280, 255}, this);
    m_width = spinnerField(m_model.lineWidth, Qt::Horizontal, QString(), {90, 1200, 1200, 330}, this,
                           changeOf(m_model, &TextLinePanel::lineWidthChanged));
    m_width->setObjectName("UpDown1");

    // Both options call the same model method, and the flag tells which one was picked: true for
    // font, false for background.
    onClick(m_font, [this] { m_model.fontClicked(true); });
    onClick(m_back, [this] { m_model.fontClicked(false); });
    connect(m_link, &LinkBoxWidget::clicked, this, changeOf(m_model, &TextLinePanel::linkClicked));
    // The address is only read when the box gets ticked: typing alone acts on nothing.
    connect(m_link, &LinkBoxWidget::addressEdited, this, [this](const QString &text) { m_model.addressChanged(text); });
    connect(m_run, &QCheckBox::clicked, this, changeOf(m_model, &TextLinePanel::runClicked));
    // Run once here so the controls start from the model's state rather than their own defaults.
    refresh();
}

void TextLinePanelWidget::refresh()
{
    (m_model.pBun_Fnt ? m_font : m_back)->setChecked(true);
    m_run->setChecked(m_model.runBox);
    m_link->refresh();
    m_linkPart->setVisible(m_model.linkPartShown());
    // The label and the field both follow widthShown(), so they appear and vanish together.
    m_widthLabel->setVisible(m_model.widthShown());
    m_width->setVisible(m_model.widthShown());
    // The field is refreshed even while hidden, so it already holds the current width once
    // widthShown() turns true.
    m_width->refresh();
}
