#pragma once

#include "panels/palette.h"

#include "panels/ui/panelwidget.h"

#include <array>

class QLabel;

// W_PanCol on the tool window: the name label and the grid of 141 colour cells
// (c0 ... c140) over the palette model. A click on a cell chooses its colour.
class PaletteWidget : public PanelWidget
{
    Q_OBJECT
public:
    explicit PaletteWidget(ColourPalette &model, QWidget *parent = nullptr);

    static constexpr QSize SizeTwips{2400, 3510};

    // Shows the model: the name label and which cell carries "X".
    void refresh() override;

    QLabel *nameLabel() const { return m_name; }
    QLabel *cellLabel(int number) const { return m_cells.at(size_t(number)); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ColourPalette &m_model;
    QLabel *m_name;
    std::array<QLabel *, palette::CellCount> m_cells{};
};
