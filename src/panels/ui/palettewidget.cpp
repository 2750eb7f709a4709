/*
 * Shows a ColourPalette as a name label and one label per palette cell, each painted in the cell's
 * colour with its text white or in the window-text colour as the model says. refresh repaints all
 * labels and puts "X" on the model's marked cell only. Left-button presses on cell labels are
 * caught by the event filter, passed to the model's choose as the cell number, and followed by
 * actionDone, which refreshes the panel and emits acted().
 */
#include "panels/ui/palettewidget.h"

#include "app/platformcolor.h"
#include "app/ui/widgets.h"
#include "panels/ui/panelparts.h"

#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace {

void paintLabel(QLabel *label, const QColor &back, const QColor &text)
{
    // Without auto-fill the label would not draw its Window colour behind the text.
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, text);
    label->setPalette(p);
}

QColor textColour(bool white)
{
    return white ? QColor(Qt::white) : platformcolor::toQColor(platformcolor::WindowText);
}

}  // namespace

PaletteWidget::PaletteWidget(ColourPalette &model, QWidget *parent) : PanelWidget(parent), m_model(model)
{
    panelparts::dress(this, SizeTwips);
    setBackground(this, QColor::fromRgb(palette::PanelBackRgb));

    m_name = new QLabel(this);
    m_name->setObjectName("Text1");
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setFont(skinFont(8.25, true));
    placeTwips(m_name, palette::NameLabel);

    // Each label is stored at the index of its cell number, which eventFilter relies on to turn a
    // clicked label back into that number.
    for (const PaletteCell &cell : palette::cells()) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("c%1").arg(cell.number));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(skinFont(8.25, true));
        label->setFrameShape(QFrame::Box);
        label->setToolTip(cell.nameShown());
        // The panel filters every cell label's events, so no label subclass is needed for clicks.
        label->installEventFilter(this);
        placeTwips(label, cell.place());
        m_cells[size_t(cell.number)] = label;
    }
    refresh();
}

void PaletteWidget::refresh()
{
    m_name->setText(m_model.nameLabel());
    paintLabel(m_name, platformcolor::toQColor(m_model.nameLabelBack()), textColour(m_model.nameLabelWhite()));
    for (const PaletteCell &cell : palette::cells()) {
        QLabel *label = m_cells[size_t(cell.number)];
        paintLabel(label, platformcolor::toQColor(cell.platformValue()),
                   textColour(m_model.cellTextWhite(cell.number)));
        // Only the marked cell shows "X"; every other cell's text is cleared, so a previous mark
        // disappears.
        label->setText(m_model.markedCell() == cell.number ? QStringLiteral("X") : QString());
    }
}

bool PaletteWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The position of the label in m_cells is its cell number; the name label is not in
        // m_cells, so a press on it falls through to the default handling.
        const auto cell = std::find(m_cells.begin(), m_cells.end(), watched);
        if (cell != m_cells.end()) {
            m_model.choose(int(cell - m_cells.begin()));
            actionDone();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
