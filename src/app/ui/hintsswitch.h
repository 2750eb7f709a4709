#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

struct AppState;
class HintsWindow;
class PictureButton;
class QWidget;

// HlpOFF, the editor's switch of the hints window. The hints window is created
// on first use and only shown or hidden afterwards.
class HintsSwitch : public QObject
{
    Q_OBJECT
public:
    explicit HintsSwitch(AppState &state, QObject *parent = nullptr);
    ~HintsSwitch() override;

    // The window the hints stand beside, its "Подсказки" button (faces SILVER.bmp
    // while the hints are hidden, SILVER_D.bmp while shown), and the menu frame,
    // whose selection shows the start hint when the hints are switched on.
    void setEditor(QWidget *editor) { m_editor = editor; }
    // The tool window, which the hints window does not cover when it opens.
    void setNeighbour(QWidget *window) { m_neighbour = window; }
    void setFaceButton(PictureButton *button) { m_face = button; }
    void setMenuFrame(QObject *frame) { m_menuFrame = frame; }

    void HlpOFF(bool hide);

    HintsWindow *window();  // created on first use
    bool windowCreated() const { return m_window != nullptr; }

private:
    AppState &m_state;
    std::unique_ptr<HintsWindow> m_window;
    QPointer<QWidget> m_editor;
    QPointer<QWidget> m_neighbour;
    QPointer<PictureButton> m_face;
    QPointer<QObject> m_menuFrame;
};
