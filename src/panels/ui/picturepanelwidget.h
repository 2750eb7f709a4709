#pragma once

#include "panels/ui/panelwidget.h"

class PicturePanel;
class QCheckBox;
class QLineEdit;
class SpinnerArrows;
class SpinnerField;
struct Spinner;

// W_pnJPict on the tool window: "соблюдать пропорцию" with the overall size,
// or without it a free width and height, each with its numeric box.
class PicturePanelWidget : public PanelWidget
{
    Q_OBJECT
public:
    explicit PicturePanelWidget(PicturePanel &model, QWidget *parent = nullptr);

    static constexpr QSize SizeTwips{2550, 1830};

    void refresh() override;

private:
    // A free size: its box, arrows and the model's handlers for both.
    struct FreeSize
    {
        QLineEdit *box;
        SpinnerArrows *arrows;
    };
    FreeSize addFreeSize(const char *boxName, const char *arrowsName, const char16_t *caption, const Spinner &spinner,
                         int top, void (PicturePanel::*boxChanged)(const QString &),
                         void (PicturePanel::*arrowed)(int));
    void showFreeSize(const FreeSize &size, const QString &boxText);

    PicturePanel &m_model;
    QWidget *m_frame;
    QCheckBox *m_proportion;
    SpinnerField *m_size;
    FreeSize m_width;
    FreeSize m_height;
};
