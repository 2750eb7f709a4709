#pragma once

#include "panels/ui/panelwidget.h"

class ButtonPanel;
class QComboBox;
class QGroupBox;
class QLabel;
class SpinnerField;

// W_Buttons on the tool window: the list of button pictures (each entry with
// its picture and running number), the size group (height, width) and the
// shift group (left, top), which show only while the model says so; the hint
// to choose a picture shows otherwise.
class ButtonPanelWidget : public PanelWidget
{
    Q_OBJECT
public:
    explicit ButtonPanelWidget(ButtonPanel &model, QWidget *parent = nullptr);

    static constexpr QSize SizeTwips{2580, 1380};

    // Shows the model's controls (rebuilding the picture list when the model's
    // list changed), raising nothing.
    void refresh() override;

    QComboBox *pictureList() const { return m_pictures; }
    QGroupBox *sizeGroup() const { return m_sizeGroup; }
    QGroupBox *shiftGroup() const { return m_shiftGroup; }
    QLabel *hint() const { return m_hint; }
    SpinnerField *heightField() const { return m_height; }
    SpinnerField *widthField() const { return m_width; }
    SpinnerField *leftField() const { return m_left; }
    SpinnerField *topField() const { return m_top; }

private:
    void fillPictureList();

    ButtonPanel &m_model;
    QComboBox *m_pictures;
    QGroupBox *m_sizeGroup;
    QGroupBox *m_shiftGroup;
    QLabel *m_hint;
    SpinnerField *m_height;
    SpinnerField *m_width;
    SpinnerField *m_left;
    SpinnerField *m_top;
};
