#pragma once

#include "app/sitepaths.h"

#include <QObject>
#include <QString>

class Guestbook;

// The guestbook panel of the tool window: width, administrator name, e-mail
// notification, the colour part list and the administrator password. It keeps
// the panel's values and the state of its controls; the widget only shows them
// and passes the user's actions in.
class GuestbookPanel : public QObject
{
    Q_OBJECT
public:
    explicit GuestbookPanel(QObject *parent = nullptr);

    static constexpr int MinWidth = 400, MaxWidth = 800, WidthStep = 10;

    // Panel properties.
    int GbWidth = 600;
    QString GbAdName;
    QString GbEmail;
    int GbEmlOn = 0;
    int SelElem = 0;  // list position of the colour part

    // What the controls show.
    QString widthBox = QStringLiteral("600");
    int spinner = 600;
    QString nameBox;
    QString emailBox;
    bool notifyBox = false;

    static QString placeholder();

    // The selected guestbook's settings into the panel, then pGbTune.
    void loadFrom(const Guestbook &guestbook);
    // The panel's values into the guestbook (after pGbChng).
    void applyTo(Guestbook &guestbook) const;
    // Shows the panel properties in the controls.
    void pGbTune();

    // User actions.
    void nameBoxChanged(const QString &text);
    void emailBoxChanged(const QString &text);
    void notifyBoxClicked(bool ticked);
    void partListClicked(int position);
    void widthBoxChanged(const QString &text);
    void spinnerChanged(int value);

    // Sets the administrator password of the server script: writes WF/passwd.php
    // with its hash. Returns the message to show; true in *ok when it was set.
    static QString setAdminPassword(const SitePaths &paths, const QString &password, const QString &repeat,
                                    bool *ok = nullptr);

signals:
    void pGbChng();
    // A refusal to show with a beep (notification without an e-mail address).
    void warning(const QString &text);

private:
    bool emailBoxEmpty() const;
};
