/*
 * Builds the guestbook panel on a GuestbookPanel model: the width spinner and box, the list of
 * colour parts, the admin name and e-mail boxes, the notify box and the password entry. Edits go
 * to the model, and refresh() puts the model's values back. The password is not kept in the model;
 * setPassword passes both boxes to GuestbookPanel::setAdminPassword and reports its message
 * through the asker.
 */
#include "panels/ui/guestbookpanelwidget.h"

#include "app/ui/asker.h"
#include "app/ui/updown.h"
#include "app/ui/widgets.h"
#include "guestbook/gbpassword.h"
#include "guestbook/guestbookpanel.h"
#include "guestbook/guestbooktexts.h"
#include "panels/ui/panelparts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

using namespace panelparts;

namespace {

QLabel *centred(QLabel *label)
{
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLineEdit *box(const QRect &twipsPlace, QWidget *parent)
{
    // Every text box gets a white base, whatever the panel's palette.
    auto *edit = new QLineEdit(parent);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, Qt::white);
    edit->setPalette(p);
    placeTwips(edit, twipsPlace);
    return edit;
}

QLineEdit *secretBox(const char16_t *placeholder, const QRect &twipsPlace, QWidget *parent)
{
    QLineEdit *edit = box(twipsPlace, parent);
    edit->setEchoMode(QLineEdit::Password);
    // Both password boxes hide their text and are limited to gbpassword::MaxLength characters.
    // Their placeholder doubles as the tooltip.
    edit->setMaxLength(gbpassword::MaxLength);
    edit->setPlaceholderText(text(placeholder));
    edit->setToolTip(text(placeholder));
    return edit;
}

// Puts a text into a box the user may be typing in, keeping the cursor when
// the text stays the same.
void showText(QLineEdit *edit, const QString &t)
{
    // Replacing equal text would move the cursor to the end while the user types.
    if (edit->text() != t)
        edit->setText(t);
}

}  // namespace

GuestbookPanelWidget::GuestbookPanelWidget(GuestbookPanel &model, const SitePaths &paths, Asker &asker, QWidget *parent)
    : PanelWidget(parent), m_model(model), m_paths(paths), m_asker(asker)
{
    dress(this, SizeTwips);
    // Arial: the captions fit the panel's widths with the substitute fonts too.
    setFont(skinFont(8.25, false, QStringLiteral("Arial")));

    label(nullptr, guestbooktexts::WidthCaption, {60, 60, 810, 195}, this);
    m_spinner = new UpDown(Qt::Horizontal, this);
    m_spinner->setObjectName("UpDown1");
    // Spinner steps follow WidthStep within MinWidth to MaxWidth.
    m_spinner->setRange(GuestbookPanel::MinWidth, GuestbookPanel::MaxWidth);
    m_spinner->setSingleStep(GuestbookPanel::WidthStep);
    placeTwips(m_spinner, {900, 60, 615, 210});
    connect(m_spinner, &UpDown::valueChanged, this, [this](int value) {
        m_model.spinnerChanged(value);
        actionDone();
    });
    m_widthBox = box({1680, 60, 435, 225}, this);
    m_widthBox->setObjectName("Text1");
    // textEdited fires only for the user's typing, not for setText, so refresh can update the box
    // without an echo back into the model.
    connect(m_widthBox, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_model.widthBoxChanged(t);
        actionDone();
    });
    QLabel *unit = label(nullptr, guestbooktexts::UnitCaption, {2160, 60, 255, 195}, this);
    unit->setFont(skinFont(8.25, true));

    centred(label(nullptr, guestbooktexts::ListCaption, {60, 420, 2415, 255}, this));
    m_parts = new QListWidget(this);
    m_parts->setObjectName("List1");
    m_parts->setFont(skinFont(9, false, QStringLiteral("Microsoft Sans Serif")));
    m_parts->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list rows follow the order of ColourParts, and the row number goes to the model as the
    // selected part.
    for (const char16_t *part : guestbooktexts::ColourParts)
        m_parts->addItem(text(part));
    placeTwips(m_parts, {60, 660, 2355, 510});
    connect(m_parts, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.partListClicked(row);
        actionDone();
    });

    centred(label(nullptr, guestbooktexts::AdminNameCaption, {60, 1320, 2295, 255}, this));
    m_name = box({60, 1620, 2355, 285}, this);
    m_name->setObjectName("Text2");
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_model.nameBoxChanged(t);
        actionDone();
    });

    m_notify = checkBox("Check1", guestbooktexts::NotifyCaption, {60, 2100, 2355, 225}, this);
    connect(m_notify, &QCheckBox::clicked, this, changeOf(m_model, &GuestbookPanel::notifyBoxClicked));
    m_email = box({60, 2340, 2355, 285}, this);
    m_email->setObjectName("Text3");
    m_email->setAlignment(Qt::AlignRight);
    connect(m_email, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_model.emailBoxChanged(t);
        actionDone();
    });

    m_password = secretBox(guestbooktexts::PasswordCaption, {60, 2730, 2355, 285}, this);
    m_password->setObjectName("Text4");
    m_repeat = secretBox(guestbooktexts::PasswordRepeatCaption, {60, 3060, 2355, 285}, this);
    m_repeat->setObjectName("Text5");
    m_setPassword = new QPushButton(text(guestbooktexts::SetPasswordButton), this);
    m_setPassword->setObjectName("Command1");
    placeTwips(m_setPassword, {60, 3390, 2355, 330});
    connect(m_setPassword, &QPushButton::clicked, this, &GuestbookPanelWidget::setPassword);

    refresh();
}

void GuestbookPanelWidget::refresh()
{
    // The spinner and the list raise their change signals on programmatic sets, so they are
    // blocked. The text boxes and checkbox react only to the user and need no blocker.
    const QSignalBlocker blockSpinner(m_spinner);
    const QSignalBlocker blockParts(m_parts);
    m_spinner->setValue(m_model.spinner);
    showText(m_widthBox, m_model.widthBox);
    m_parts->setCurrentRow(m_model.SelElem);
    showText(m_name, m_model.nameBox);
    m_notify->setChecked(m_model.notifyBox);
    showText(m_email, m_model.emailBox);
}

void GuestbookPanelWidget::setPassword()
{
    bool ok = false;
    // Both typed texts go to the static setter, which fills ok and returns the message to show.
    const QString message = GuestbookPanel::setAdminPassword(m_paths, m_password->text(), m_repeat->text(), &ok);
    // The boxes are cleared only on success, so after a failure the user can correct what was
    // typed.
    if (ok) {
        m_password->clear();
        m_repeat->clear();
    }
    // Success gives an information box and failure a warning, both with a single OK button.
    m_asker.ask(this, {message, QMessageBox::Ok, ok ? QMessageBox::Information : QMessageBox::Warning, !ok});
}
