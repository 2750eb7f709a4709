/*
 * Mirrors four guestbook settings (width, administrator name, e-mail, notification) as panel
 * properties plus the states of the controls that show them. loadFrom copies from the guestbook
 * and calls pGbTune to fill the controls; each user action updates both the control state and the
 * property and emits pGbChng, after which applyTo writes the properties back. The e-mail box shows
 * the placeholder when no address is set, but the placeholder is never stored as an address.
 */
#include "guestbook/guestbookpanel.h"

#include "guestbook/gbpassword.h"
#include "guestbook/guestbook.h"
#include "guestbook/guestbooktexts.h"

GuestbookPanel::GuestbookPanel(QObject *parent) : QObject(parent) { }

QString GuestbookPanel::placeholder()
{
    return QString::fromUtf16(guestbooktexts::EmailPlaceholder);
}

void GuestbookPanel::loadFrom(const Guestbook &guestbook)
{
    GbAdName = guestbook.GbCa(6);
    GbEmail = guestbook.GbCa(7);
    GbEmlOn = guestbook.GbCa8();
    GbWidth = guestbook.GbWidh();
    pGbTune();
}

void GuestbookPanel::applyTo(Guestbook &guestbook) const
{
    guestbook.setGbWidh(GbWidth);
    guestbook.setGbCa(7, GbEmail);
    guestbook.setGbCa8(GbEmlOn);
    guestbook.setGbCa(6, GbAdName);
}

void GuestbookPanel::pGbTune()
{
    widthBox = QString::number(GbWidth);
    // The spinner follows only widths strictly between 400 and 800; at or past a limit it keeps
    // its old value while the box shows the number.
    if (GbWidth > MinWidth && GbWidth < MaxWidth)
        spinner = GbWidth;
    nameBox = GbAdName;
    emailBox = GbEmail.isEmpty() || GbEmail == placeholder() ? placeholder() : GbEmail;
    notifyBox = GbEmlOn == 1;
}

bool GuestbookPanel::emailBoxEmpty() const
{
    return emailBox.isEmpty() || emailBox == placeholder();
}

void GuestbookPanel::nameBoxChanged(const QString &text)
{
    nameBox = text;
    GbAdName = text;
    emit pGbChng();
}

void GuestbookPanel::emailBoxChanged(const QString &text)
{
    emailBox = text;
    // Typing exactly the placeholder counts as no address.
    GbEmail = text == placeholder() ? QString() : text;
    emit pGbChng();
}

void GuestbookPanel::notifyBoxClicked(bool ticked)
{
    // Notification without a real address is refused: the box is unticked and GbEmlOn set to 0.
    if (ticked && emailBoxEmpty()) {
        emit warning(QString::fromUtf16(guestbooktexts::WrongEmail));
        notifyBox = false;
        GbEmlOn = 0;
    } else {
        notifyBox = ticked;
        GbEmlOn = ticked ? 1 : 0;
    }
    emit pGbChng();
}

void GuestbookPanel::partListClicked(int position)
{
    SelElem = position;
    emit pGbChng();
}

void GuestbookPanel::widthBoxChanged(const QString &text)
{
    widthBox = text;
    bool numeric = false;
    const double value = text.trimmed().toDouble(&numeric);
    // Not a number restores the box to the spinner's value; a number outside the open range leaves
    // the spinner, e.g. typing 900 with spinner 600 keeps GbWidth 600 while the box shows 900.
    if (!numeric)
        widthBox = QString::number(spinner);
    else if (value > MinWidth && value < MaxWidth)
        spinner = qRound(value);
    GbWidth = spinner;
    emit pGbChng();
}

void GuestbookPanel::spinnerChanged(int value)
{
    // Unlike typed text, spinner values are clamped to 400...800 inclusive.
    spinner = qBound(MinWidth, value, MaxWidth);
    widthBox = QString::number(spinner);
    GbWidth = spinner;
    emit pGbChng();
}

QString GuestbookPanel::setAdminPassword(const SitePaths &paths, const QString &password, const QString &repeat,
                                         bool *ok)
{
    // *ok stays false on every early return; only a written password file sets it.
    if (ok)
        *ok = false;
    if (password.isEmpty())
        return QString::fromUtf16(guestbooktexts::PasswordEmpty);
    if (!gbpassword::typable(password))
        return QString::fromUtf16(guestbooktexts::PasswordNotTypable);
    if (password != repeat)
        return QString::fromUtf16(guestbooktexts::PasswordMismatch);
    QString error;
    if (!gbpassword::writePasswdFile(paths, password, &error))
        return QString::fromUtf16(guestbooktexts::PasswordWriteFailed) + error;
    if (ok)
        *ok = true;
    return QString::fromUtf16(guestbooktexts::PasswordSet);
}
