/*
 * Lays out three spinner fields over a LinkPanel: the link's left and top shift in one frame and
 * its width in a second frame. Each field's new value goes to the matching model method through
 * changeOf, which then refreshes the panel and emits acted(). refresh only asks each field to
 * reread its own Spinner from the model.
 */
#include "panels/ui/linkpanelwidget.h"

#include "panels/menupanels.h"
#include "panels/paneltexts.h"
#include "panels/ui/panelparts.h"
#include "panels/ui/spinnerfield.h"

#include <QGroupBox>

using namespace panelparts;

LinkPanelWidget::LinkPanelWidget(LinkPanel &model, QWidget *parent) : PanelWidget(parent), m_model(model)
{
    dress(this, SizeTwips);
    // The frames are placed in twips within the panel; each field's rectangle is within its frame,
    // which is why both shift fields share the top of 225.
    QGroupBox *shift = frame("Frame1", paneltexts::LinkShift, {60, 60, 2190, 600}, this);
    m_left = spinnerField(m_model.left, Qt::Horizontal, text(paneltexts::LinkShiftXTip), {60, 225, 1000, 300}, shift,
                          changeOf(m_model, &LinkPanel::leftChanged));
    m_top = spinnerField(m_model.top, Qt::Vertical, text(paneltexts::LinkShiftYTip), {1110, 225, 1000, 300}, shift,
                         changeOf(m_model, &LinkPanel::topChanged));

    QGroupBox *width = frame("Frame2", paneltexts::LinkSize, {60, 720, 2190, 600}, this);
    m_size = spinnerField(m_model.size, Qt::Horizontal, text(paneltexts::LinkWidthTip), {60, 225, 1000, 300}, width,
                          changeOf(m_model, &LinkPanel::sizeChanged));

    m_left->setObjectName("UpDown1");
    m_top->setObjectName("UpDown2");
    m_size->setObjectName("UpDown3");
    refresh();
}

void LinkPanelWidget::refresh()
{
    // Each field rereads its Spinner, so the numbers follow the model after any change, including
    // ones made by other panels.
    for (SpinnerField *field : {m_left, m_top, m_size})
        field->refresh();
}
