#pragma once

#include "panels/ui/panelwidget.h"

class Asker;
class GuestbookPanel;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class SitePaths;
class UpDown;

// pnGbook on the tool window: the guestbook's width (box and spinner), the
// colour part list, the administrator's name, e-mail notification with its
// address, and the administrator password of the server script.
class GuestbookPanelWidget : public PanelWidget
{
    Q_OBJECT
public:
    GuestbookPanelWidget(GuestbookPanel &model, const SitePaths &paths, Asker &asker, QWidget *parent = nullptr);

    static constexpr QSize SizeTwips{2475, 3750};

    // Shows the model's controls, raising nothing.
    void refresh() override;

    QLineEdit *widthBox() const { return m_widthBox; }
    UpDown *widthSpinner() const { return m_spinner; }
    QListWidget *partList() const { return m_parts; }
    QLineEdit *nameBox() const { return m_name; }
    QCheckBox *notifyBox() const { return m_notify; }
    QLineEdit *emailBox() const { return m_email; }
    QLineEdit *passwordBox() const { return m_password; }
    QLineEdit *repeatBox() const { return m_repeat; }
    QPushButton *passwordButton() const { return m_setPassword; }

private:
    void setPassword();

    GuestbookPanel &m_model;
    const SitePaths &m_paths;
    Asker &m_asker;
    QLineEdit *m_widthBox;
    UpDown *m_spinner;
    QListWidget *m_parts;
    QLineEdit *m_name;
    QCheckBox *m_notify;
    QLineEdit *m_email;
    QLineEdit *m_password;
    QLineEdit *m_repeat;
    QPushButton *m_setPassword;
};
