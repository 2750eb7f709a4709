#pragma once

#include "app/ui/skinnedwindow.h"

struct AppState;
class PictureButton;

// Form1, the tool window: a narrow floating window with the caption
// "Инструменты" and a hide button. It is loaded hidden at start-up; the editor
// shows and hides it. Panels are placed on it in twips with placeTwips().
class ToolWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    explicit ToolWindow(AppState &state, QWidget *parent = nullptr);

    // The load: ButtonsPath, size, frame lines, title bar, caption. The window
    // stays hidden.
    void load();

    PictureButton *hideButton() const { return m_hide; }

signals:
    // The hide button was released and the window hidden; the editor's tools
    // button goes back to its up face.
    void hiddenByButton();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AppState &m_state;
    PictureButton *m_hide;
};
