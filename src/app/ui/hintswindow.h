#pragma once

#include "app/sitepaths.h"
#include "app/ui/skinnedwindow.h"

class ButtonLabel;
class PictureButton;
class QSizeGrip;
class QTextEdit;

// Form2: shows one hint file of TLS at a time, formatted. A sizeable tool window
// whose layout follows its size; the grey corner square is its size grip.
class HintsWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    explicit HintsWindow(const SitePaths &paths, QWidget *parent = nullptr);

    // Shows TLS/H<nn>.rtf; a missing or unreadable file keeps the text shown.
    bool showHint(int number);
    int hintShown() const { return m_hint; }  // -1 before any hint could be shown

    QTextEdit *textBox() const { return m_text; }
    PictureButton *hideButton() const { return m_hide; }
    PictureButton *aboutButton() const { return m_about; }
    QSizeGrip *corner() const { return m_corner; }

    static constexpr int StartHint = 0;
    static constexpr int AboutHint = 7;

signals:
    // The hide button was released, or the window manager closed the window:
    // the hints are to be switched off.
    void hideRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    SitePaths m_paths;
    QTextEdit *m_text;
    PictureButton *m_hide;
    PictureButton *m_about;
    ButtonLabel *m_aboutLabel;
    QSizeGrip *m_corner;
    int m_hint = -1;
};
