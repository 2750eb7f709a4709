#include "panels/ui/linkpanelwidget.h"

#include "app/platformcolor.h"
#include "app/twips.h"
#include "app/ui/widgets.h"
#include "panels/menupanels.h"
#include "panels/paneltexts.h"
#include "panels/toolwindowlayout.h"
#include "panels/ui/spinnerfield.h"

#include <QGroupBox>

namespace {

QString text(const char16_t *t) { return QString::fromUtf16(t); }

}  // namespace

LinkPanelWidget::LinkPanelWidget(LinkPanel &model, QWidget *parent)
    : QWidget(parent), m_model(model)
{
    setBackground(this, platformcolor::toQColor(toolwindowlayout::BackColor));
    setFont(skinFont(8.25));
    resize(twips::toPx(SizeTwips));

    const auto move = [this](void (LinkPanel::*change)(int)) {
        return [this, change](int value) {
            (m_model.*change)(value);
            refresh();
            emit acted();
        };
    };

    auto *shift = new QGroupBox(text(paneltexts::LinkShift), this);
    shift->setObjectName("Frame1");
    placeTwips(shift, {60, 60, 2190, 600});
    m_left = spinnerField(m_model.left, Qt::Horizontal, text(paneltexts::LinkShiftXTip),
                          {60, 225, 1000, 300}, shift, move(&LinkPanel::leftChanged));
    m_top = spinnerField(m_model.top, Qt::Vertical, text(paneltexts::LinkShiftYTip),
                         {1110, 225, 1000, 300}, shift, move(&LinkPanel::topChanged));

    auto *width = new QGroupBox(text(paneltexts::LinkSize), this);
    width->setObjectName("Frame2");
    placeTwips(width, {60, 720, 2190, 600});
    m_size = spinnerField(m_model.size, Qt::Horizontal, text(paneltexts::LinkWidthTip),
                          {60, 225, 1000, 300}, width, move(&LinkPanel::sizeChanged));

    m_left->setObjectName("UpDown1");
    m_top->setObjectName("UpDown2");
    m_size->setObjectName("UpDown3");
    refresh();
}

void LinkPanelWidget::refresh()
{
    for (SpinnerField *field : {m_left, m_top, m_size})
        field->refresh();
}
