#pragma once

#include "panels/ui/panelwidget.h"

class FontPanel;
class QCheckBox;
class QLabel;
class QListWidget;
class UpDown;

// W_PanFont on the tool window: the list of the ten fonts (each in its own
// face), bold and italic boxes, and the size spinner with its percentage.
class FontPanelWidget : public PanelWidget
{
    Q_OBJECT
public:
    explicit FontPanelWidget(FontPanel &model, QWidget *parent = nullptr);

    static constexpr QSize SizeTwips{2355, 1335};

    // Shows the model's controls, raising nothing.
    void refresh() override;

    QListWidget *fontList() const { return m_list; }
    QCheckBox *boldBox() const { return m_bold; }
    QCheckBox *italicBox() const { return m_italic; }
    QLabel *sizeLabel() const { return m_sizeLabel; }
    UpDown *sizeSpinner() const { return m_spinner; }

private:
    FontPanel &m_model;
    QListWidget *m_list;
    QCheckBox *m_bold;
    QCheckBox *m_italic;
    QLabel *m_sizeLabel;
    UpDown *m_spinner;
};
