#pragma once

#include "panels/ui/panelwidget.h"

class LinkPanel;
class SpinnerField;

// W_PanLink on the tool window: the shift of the current page's text link
// (left, top) and its width, each an up-down control with its number.
class LinkPanelWidget : public PanelWidget
{
    Q_OBJECT
public:
    explicit LinkPanelWidget(LinkPanel &model, QWidget *parent = nullptr);

    static constexpr QSize SizeTwips{2310, 1380};

    // Shows the model's spinners, raising nothing.
    void refresh() override;

    SpinnerField *leftField() const { return m_left; }
    SpinnerField *topField() const { return m_top; }
    SpinnerField *sizeField() const { return m_size; }

private:
    LinkPanel &m_model;
    SpinnerField *m_left;
    SpinnerField *m_top;
    SpinnerField *m_size;
};
