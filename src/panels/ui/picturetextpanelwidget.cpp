/*
 * Builds the panel over a PictureTextPanel: two pairs of radio buttons, each pair in its own
 * frame, a check box, and spinner fields for the picture size and the text size. A radio click
 * calls the model with true or false and the check box and spinners go through changeOf, all
 * followed by a refresh and acted(). refresh checks one button of each pair from the model's flags
 * and rereads both spinners.
 */
#include "panels/ui/picturetextpanelwidget.h"

#include "panels/elementpanels.h"
#include "panels/paneltexts.h"
#include "panels/ui/panelparts.h"
#include "panels/ui/spinnerfield.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

using namespace panelparts;

PictureTextPanelWidget::PictureTextPanelWidget(PictureTextPanel &model, QWidget *parent)
    : PanelWidget(parent), m_model(model)
{
    dress(this, SizeTwips);

    // Radio buttons are exclusive only among siblings, so giving each pair its own group box keeps
    // the two choices independent.
    QGroupBox *part = frame("Frame3", paneltexts::Change, {0, 0, 1275, 765}, this);
    m_heading = option("Option1", paneltexts::Heading, {45, 240, 1215, 240}, part);
    m_text = option("Option2", paneltexts::Text, {45, 495, 1215, 240}, part);

    // This frame has no caption; its buttons still form a separate exclusive pair.
    QGroupBox *target = frame("Frame2", nullptr, {1305, 0, 1275, 765}, this);
    m_font = option("Option4", paneltexts::Font, {45, 240, 1215, 240}, target);
    m_back = option("Option3", paneltexts::BackColour, {45, 495, 1215, 240}, target);

    m_textDown = checkBox("Check1", paneltexts::TextDown, {90, 780, 2400, 255}, this);
    m_textDown->setToolTip(QString::fromUtf16(paneltexts::TextDownTip));

    QGroupBox *sizes = frame("Frame1", paneltexts::Sizes, {0, 1035, 2580, 825}, this);
    label(nullptr, paneltexts::OfPicture, {90, 270, 1125, 195}, sizes);
    m_pictSize = spinnerField(m_model.pictSize, Qt::Vertical, QString::fromUtf16(paneltexts::FotPictTip),
                              {90, 465, 1125, 300}, sizes, changeOf(m_model, &PictureTextPanel::pictSizeChanged));
    m_pictSize->setObjectName("UpDown2");
    label(nullptr, paneltexts::OfText, {1365, 270, 1125, 195}, sizes);
    m_textSize = spinnerField(m_model.textSize, Qt::Vertical, QString::fromUtf16(paneltexts::FotTextTip),
                              {1365, 465, 1125, 300}, sizes, changeOf(m_model, &PictureTextPanel::textSizeChanged));
    m_textSize->setObjectName("UpDown1");

    // onClick runs on every click, even on a button that is already checked, so the model receives
    // the same choice again.
    onClick(m_heading, [this] { m_model.headClicked(true); });
    onClick(m_text, [this] { m_model.headClicked(false); });
    onClick(m_font, [this] { m_model.fontClicked(true); });
    onClick(m_back, [this] { m_model.fontClicked(false); });
    connect(m_textDown, &QCheckBox::clicked, this, changeOf(m_model, &PictureTextPanel::textDownClicked));
    refresh();
}

void PictureTextPanelWidget::refresh()
{
    (m_model.pFot_Head ? m_heading : m_text)->setChecked(true);
    (m_model.pFot_Fnt ? m_font : m_back)->setChecked(true);
    // setChecked does not emit clicked, so showing the model does not call textDownClicked.
    m_textDown->setChecked(m_model.textDownBox);
    m_pictSize->refresh();
    m_textSize->refresh();
}
