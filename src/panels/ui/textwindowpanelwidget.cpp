/*
 * Builds the text window panel over its model. Two option pairs choose heading or body and font or
 * background, and two spinner fields hold the window's height and width. Option clicks go to
 * headClicked() and fontClicked() with a true or false flag, and the fields report through
 * heightChanged and widthChanged. refresh() copies the model's two flags and both spinners back
 * onto the controls.
 */
#include "panels/ui/textwindowpanelwidget.h"

#include "panels/elementpanels.h"
#include "panels/paneltexts.h"
#include "panels/ui/panelparts.h"
#include "panels/ui/spinnerfield.h"

#include <QGroupBox>
#include <QRadioButton>

using namespace panelparts;

TextWindowPanelWidget::TextWindowPanelWidget(TextWindowPanel &model, QWidget *parent)
    : PanelWidget(parent), m_model(model)
{
    dress(this, SizeTwips);

    // The two option frames sit side by side: Frame2 ends at 1245 twips and Frame3 starts at 1275.
    // The sizes frame below spans their combined 2520, the panel's full width.
    QGroupBox *part = frame("Frame2", paneltexts::ChangeIndented, {0, 0, 1245, 765}, this);
    m_heading = option("Option1", paneltexts::Heading, {45, 240, 1185, 240}, part);
    m_body = option("Option2", paneltexts::Text, {45, 495, 1185, 240}, part);

    QGroupBox *target = frame("Frame3", nullptr, {1275, 0, 1245, 765}, this);
    m_font = option("Option3", paneltexts::Font, {45, 240, 1185, 240}, target);
    m_back = option("Option4", paneltexts::BackColour, {45, 495, 1185, 240}, target);

    QGroupBox *sizes = frame("Frame1", paneltexts::Sizes, {0, 825, 2520, 690}, this);
    // The height runs up and down, the width left and right.
    m_height = spinnerField(m_model.height, Qt::Vertical, QString::fromUtf16(paneltexts::TxtHeightTip),
                            {90, 270, 1125, 330}, sizes, changeOf(m_model, &TextWindowPanel::heightChanged));
    m_height->setObjectName("UpDown1");
    m_width = spinnerField(m_model.width, Qt::Horizontal, QString::fromUtf16(paneltexts::TxtWidthTip),
                           {1305, 270, 1125, 330}, sizes, changeOf(m_model, &TextWindowPanel::widthChanged));
    m_width->setObjectName("UpDown2");

    // Each pair shares one model method, and the flag picks the first option (true) or the second
    // (false).
    onClick(m_heading, [this] { m_model.headClicked(true); });
    onClick(m_body, [this] { m_model.headClicked(false); });
    onClick(m_font, [this] { m_model.fontClicked(true); });
    onClick(m_back, [this] { m_model.fontClicked(false); });
    // Run once here so the options and fields start from the model rather than their defaults.
    refresh();
}

void TextWindowPanelWidget::refresh()
{
    (m_model.pTxt_Head ? m_heading : m_body)->setChecked(true);
    (m_model.pTxt_Fnt ? m_font : m_back)->setChecked(true);
    m_height->refresh();
    m_width->refresh();
}
