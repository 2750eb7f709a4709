#pragma once

#include "app/ui/skinnedwindow.h"

#include <array>

class ButtonLabel;
class PictureButton;
class QLabel;

// Form5, the publish question after a page was saved and shown: send the site
// now, later, or go back to change the page. Releasing a button hides the
// dialog and reports the answer.
class PublishDialog : public SkinnedWindow
{
    Q_OBJECT
public:
    enum class Answer { SendNow, SendLater, ChangePage };

    explicit PublishDialog(const QString &skinFolder, QWidget *parent = nullptr);

    // Shows the dialog centred over `owner` (the screen when null).
    void showOver(QWidget *owner);

    PictureButton *button(Answer a) const { return m_buttons[size_t(a)]; }
    ButtonLabel *buttonLabel(Answer a) const { return m_labels[size_t(a)]; }
    QLabel *questionLabel() const { return m_question; }

signals:
    void answered(PublishDialog::Answer answer);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<PictureButton *, 3> m_buttons{};
    std::array<ButtonLabel *, 3> m_labels{};
    QLabel *m_question;
};
