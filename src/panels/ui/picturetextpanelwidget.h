#pragma once

#include "panels/ui/panelwidget.h"

class PictureTextPanel;
class QCheckBox;
class QRadioButton;
class SpinnerField;

// W_PanFoto on the tool window: heading or text block, font or background,
// "текст вниз" and the sizes of the picture and of the text beside it.
class PictureTextPanelWidget : public PanelWidget
{
    Q_OBJECT
public:
    explicit PictureTextPanelWidget(PictureTextPanel &model, QWidget *parent = nullptr);

    static constexpr QSize SizeTwips{2580, 1860};

    void refresh() override;

private:
    PictureTextPanel &m_model;
    QRadioButton *m_heading;
    QRadioButton *m_text;
    QRadioButton *m_font;
    QRadioButton *m_back;
    QCheckBox *m_textDown;
    SpinnerField *m_pictSize;
    SpinnerField *m_textSize;
};
