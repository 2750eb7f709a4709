/*
 * Builds the banner panel's controls on a BannerPanel model and wires each control to the matching
 * model slot. refresh() copies the model back into the controls, which the constructor does once
 * at its end.
 */
#include "panels/ui/bannerpanelwidget.h"

#include "app/ui/widgets.h"
#include "panels/bannerpanel.h"
#include "panels/paneltexts.h"
#include "panels/ui/linkboxwidget.h"
#include "panels/ui/panelparts.h"
#include "panels/ui/spinnerfield.h"

#include <QGroupBox>
#include <QRadioButton>

using namespace panelparts;

BannerPanelWidget::BannerPanelWidget(BannerPanel &model, QWidget *parent) : PanelWidget(parent), m_model(model)
{
    dress(this, SizeTwips);

    QGroupBox *target = frame("Frame1", paneltexts::Change, {0, 0, 2490, 480}, this);
    // The two radio buttons choose whether palette colours go to the caption text or the
    // background. Both call fontClicked, with true or false.
    m_font = option("Option1", paneltexts::Font, {90, 210, 1050, 240}, target);
    m_back = option("Option2", paneltexts::BannerBack, {1230, 210, 1170, 240}, target);

    QGroupBox *sizes = frame("Frame2", paneltexts::BannerSizes, {0, 510, 2490, 1050}, this);
    label(nullptr, paneltexts::OfPicture, {90, 240, 945, 240}, sizes);
    // Every spinner is bound to a model value and reports through a BannerPanel change slot
    // wrapped by changeOf.
    m_pictSize = spinnerField(m_model.pictSize, Qt::Vertical, QString(), {1050, 195, 1005, 285}, sizes,
                              changeOf(m_model, &BannerPanel::pictSizeChanged));
    m_pictSize->setObjectName("UpDown1");
    label(nullptr, paneltexts::OfText, {90, 525, 945, 240}, sizes);
    m_captionWidth = spinnerField(m_model.captionWidth, Qt::Vertical, QString(), {1050, 480, 1005, 285}, sizes,
                                  changeOf(m_model, &BannerPanel::captionWidthChanged));
    m_captionWidth->setObjectName("UpDown2");
    // The shift: left and right beside "сдвиг", the downward spinner moves the
    // caption up and down.
    label(nullptr, paneltexts::Shift, {90, 810, 600, 240}, sizes);
    m_captionLeft = spinnerField(m_model.captionLeft, Qt::Horizontal, QString(), {600, 765, 1035, 285}, sizes,
                                 changeOf(m_model, &BannerPanel::captionLeftChanged));
    m_captionLeft->setObjectName("UpDown4");
    m_captionTop = spinnerField(m_model.captionTop, Qt::Vertical, QString(), {1680, 765, 750, 285}, sizes,
                                changeOf(m_model, &BannerPanel::captionTopChanged));
    m_captionTop->setObjectName("UpDown3");

    // The link box holds the model's link state; its click and edit signals are connected
    // separately below.
    m_link = new LinkBoxWidget(m_model.link, QString::fromUtf16(paneltexts::MakeBannerLink), this);
    placeTwips(m_link, {90, 1590, 2310, 495});

    onClick(m_font, [this] { m_model.fontClicked(true); });
    onClick(m_back, [this] { m_model.fontClicked(false); });
    connect(m_link, &LinkBoxWidget::clicked, this, changeOf(m_model, &BannerPanel::linkClicked));
    // The address is only read when the box gets ticked: typing alone acts on nothing.
    connect(m_link, &LinkBoxWidget::addressEdited, this, [this](const QString &text) { m_model.addressChanged(text); });
    // The initial refresh shows the model's state before the panel is first displayed.
    refresh();
}

void BannerPanelWidget::refresh()
{
    (m_model.pBun_Fnt ? m_font : m_back)->setChecked(true);
    for (SpinnerField *field : {m_pictSize, m_captionWidth, m_captionLeft, m_captionTop})
        field->refresh();
    m_link->refresh();
}
