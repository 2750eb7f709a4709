#pragma once

#include "panels/ui/panelwidget.h"

class QRadioButton;
class SpinnerField;
class TextWindowPanel;

// W_PanTxt on the tool window: which part of the text window is edited
// (heading or body), where palette colours go (font or background) and the
// window's height and width in twips.
class TextWindowPanelWidget : public PanelWidget
{
    Q_OBJECT
public:
    explicit TextWindowPanelWidget(TextWindowPanel &model, QWidget *parent = nullptr);

    static constexpr QSize SizeTwips{2520, 1515};

    void refresh() override;

private:
    TextWindowPanel &m_model;
    QRadioButton *m_heading;
    QRadioButton *m_body;
    QRadioButton *m_font;
    QRadioButton *m_back;
    SpinnerField *m_height;
    SpinnerField *m_width;
};
