#pragma once

#include "panels/ui/panelwidget.h"

class BannerPanel;
class LinkBoxWidget;
class QRadioButton;
class SpinnerField;

// W_PanBun on the tool window: caption text or background for palette
// colours, the picture size, the caption's width and shift, and the link.
class BannerPanelWidget : public PanelWidget
{
    Q_OBJECT
public:
    explicit BannerPanelWidget(BannerPanel &model, QWidget *parent = nullptr);

    static constexpr QSize SizeTwips{2490, 2085};

    void refresh() override;

private:
    BannerPanel &m_model;
    QRadioButton *m_font;
    QRadioButton *m_back;
    SpinnerField *m_pictSize;
    SpinnerField *m_captionWidth;
    SpinnerField *m_captionLeft;
    SpinnerField *m_captionTop;
    LinkBoxWidget *m_link;
};
