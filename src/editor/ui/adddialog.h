#pragma once

#include "app/sitepaths.h"

#include <QWidget>

#include <array>

class PictureBox;
class QFrame;
class QPushButton;

// FormAdd, the add-element dialog: six white frames, each with a picture of one
// element kind. Choosing one reports it and closes the dialog; its frame's
// close box, "Отмена" and Escape close it without a choice.
class AddElementDialog : public QWidget
{
    Q_OBJECT
public:
    // In the order of Frame1/Image1 to Frame6/Image6.
    enum class Choice { TextWindow, PictureText, Banner, Picture, TextLine, Guestbook };
    static constexpr int Count = 6;

    explicit AddElementDialog(const SitePaths &paths, QWidget *parent = nullptr);

    // Frame i + 1 and its picture Image i + 1.
    QFrame *frame(Choice c) const { return m_frames[size_t(c)]; }
    PictureBox *picture(Choice c) const { return m_pictures[size_t(c)]; }
    QPushButton *cancelButton() const { return m_cancel; }

    // Reports the choice and closes the dialog.
    void choose(Choice c);

signals:
    void chosen(AddElementDialog::Choice choice);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<QFrame *, Count> m_frames{};
    std::array<PictureBox *, Count> m_pictures{};
    QPushButton *m_cancel;
};
