#pragma once

#include "panels/ui/panelwidget.h"

class LinkBoxWidget;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class SpinnerField;
class TextLinePanel;

// W_PanLabel on the tool window: font or background, the link with its
// address, and "сделать бегущей " with the running line's width, which takes
// the place of the link part while the line runs.
class TextLinePanelWidget : public PanelWidget
{
    Q_OBJECT
public:
    explicit TextLinePanelWidget(TextLinePanel &model, QWidget *parent = nullptr);

    static constexpr QSize SizeTwips{2430, 1935};

    void refresh() override;

private:
    TextLinePanel &m_model;
    QRadioButton *m_font;
    QRadioButton *m_back;
    QCheckBox *m_run;
    QGroupBox *m_linkPart;
    LinkBoxWidget *m_link;
    QLabel *m_widthLabel;
    SpinnerField *m_width;
};
