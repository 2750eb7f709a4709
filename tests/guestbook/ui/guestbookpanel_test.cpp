// The guestbook panel widget: the width box and spinner, the notification box
// refused without an address, the colour part list, the name box, and the
// administrator password written as a hash to WF/passwd.php.
#include "app/textfile.h"
#include "app/ui/updown.h"
#include "guestbook/gbpassword.h"
#include "guestbook/guestbookpanel.h"
#include "guestbook/guestbooktexts.h"
#include "panels/ui/guestbookpanelwidget.h"
#include "scriptedasker.h"
#include "testsite.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Builds a QString from the UTF-16 message literals so they can be compared with widget and signal
// text.
QString text(const char16_t *t)
{
    return QString::fromUtf16(t);
}

// Members are built in declaration order. paths needs site, and widget needs model, paths and
// asker, so this order must stay. The spies count from construction on.
class GuestbookPanelWidgetTest : public ::testing::Test
{
protected:
    // Types over the whole text, as a user does after selecting it.
    void retype(QLineEdit *box, const QString &typed)
    {
        // Selecting first makes keyClicks replace the whole text.
        box->selectAll();
        QTest::keyClicks(box, typed);
    }

    TestSite site;
    SitePaths paths = site.paths();
    ScriptedAsker asker;
    GuestbookPanel model;
    GuestbookPanelWidget widget{model, paths, asker};
    QSignalSpy changes{&model, &GuestbookPanel::pGbChng};
    QSignalSpy acted{&widget, &GuestbookPanelWidget::acted};
};

TEST_F(GuestbookPanelWidgetTest, WidthBoxTakesOnlyWidthsInsideTheRange)
{
    // One click up sets both the model and the box to 610.
    QTest::mouseClick(widget.widthSpinner()->upButton(), Qt::LeftButton);
    EXPECT_EQ(model.GbWidth, 610);
    EXPECT_EQ(widget.widthBox()->text(), "610");

    // The cases run in order, and each starts from the state the previous one left.
    const struct
    {
        const char *typed;
        int width;
        const char *box;
    } cases[] = {
        {"900", 610, "900"},  // outside the range: stays in the box, width unchanged
        {"400", 610, "400"},  // the range is open at both ends
        {"600", 600, "600"},
        {"x", 600, "600"},  // not a number: the box shows the spinner's value again
    };
    for (const auto &c : cases) {
        retype(widget.widthBox(), QLatin1String(c.typed));
        EXPECT_EQ(model.GbWidth, c.width) << c.typed;
        EXPECT_EQ(widget.widthSpinner()->value(), c.width) << c.typed;
        EXPECT_EQ(widget.widthBox()->text(), QLatin1String(c.box)) << c.typed;
    }

    // Twenty-five clicks take the spinner to 400 even though typing 400 is refused.
    for (int i = 0; i < 25; ++i)
        QTest::mouseClick(widget.widthSpinner()->downButton(), Qt::LeftButton);
    EXPECT_EQ(model.GbWidth, 400) << "the spinner still reaches 400";
    EXPECT_EQ(widget.widthBox()->text(), "400");
    // Likewise 45 clicks take the spinner up to 800.
    for (int i = 0; i < 45; ++i)
        QTest::mouseClick(widget.widthSpinner()->upButton(), Qt::LeftButton);
    EXPECT_EQ(model.GbWidth, 800);
    // Every model change made through the widget is matched by exactly one acted signal.
    EXPECT_EQ(acted.count(), changes.count());
}

TEST_F(GuestbookPanelWidgetTest, NotificationNeedsAnAddress)
{
    model.pGbTune();  // as when the guestbook is selected
    widget.refresh();
    // With no address the email box shows the placeholder.
    EXPECT_EQ(widget.emailBox()->text(), GuestbookPanel::placeholder());
    QSignalSpy warnings(&model, &GuestbookPanel::warning);
    // Clicking without an address raises one warning, and both the box and GbEmlOn stay off.
    QTest::mouseClick(widget.notifyBox(), Qt::LeftButton);
    ASSERT_EQ(warnings.count(), 1);
    EXPECT_EQ(warnings.at(0).at(0).toString(), text(guestbooktexts::WrongEmail));
    EXPECT_FALSE(widget.notifyBox()->isChecked());
    EXPECT_EQ(model.GbEmlOn, 0);

    // Typing an address updates GbEmail at once. The next click is then accepted without a new
    // warning.
    retype(widget.emailBox(), "admin@example.org");
    EXPECT_EQ(model.GbEmail, "admin@example.org");
    QTest::mouseClick(widget.notifyBox(), Qt::LeftButton);
    EXPECT_TRUE(widget.notifyBox()->isChecked());
    EXPECT_EQ(model.GbEmlOn, 1);
    EXPECT_EQ(warnings.count(), 1);
}

TEST_F(GuestbookPanelWidgetTest, PartListAndNameReachTheModelAndRefreshShowsIt)
{
    // Thirteen parts, and row 11's label is compared letter for letter.
    ASSERT_EQ(widget.partList()->count(), 13);
    EXPECT_EQ(widget.partList()->item(11)->text(), QStringLiteral("текста ICQ  и IP"));
    // The widget is shown so the item rectangles are laid out for the click.
    widget.show();
    QListWidget *list = widget.partList();
    // Scrolling first puts row 3 inside the viewport where the click lands.
    list->scrollToItem(list->item(3));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
    EXPECT_EQ(model.SelElem, 3);
    retype(widget.nameBox(), "Boss");
    EXPECT_EQ(model.GbAdName, "Boss");

    // These fields are set directly on the model, so refresh has to copy each value into its
    // control.
    model.GbAdName = QStringLiteral("Админ");
    model.GbEmail = QStringLiteral("a@b.ru");
    model.GbEmlOn = 1;
    model.GbWidth = 700;
    model.SelElem = 0;
    model.pGbTune();
    // The count is taken after pGbTune, so only signals raised by refresh would change it.
    const int raised = changes.count();
    widget.refresh();
    EXPECT_EQ(widget.nameBox()->text(), QStringLiteral("Админ"));
    EXPECT_EQ(widget.emailBox()->text(), "a@b.ru");
    EXPECT_TRUE(widget.notifyBox()->isChecked());
    EXPECT_EQ(widget.widthBox()->text(), "700");
    EXPECT_EQ(widget.widthSpinner()->value(), 700);
    EXPECT_EQ(widget.partList()->currentRow(), 0);
    EXPECT_EQ(changes.count(), raised) << "refresh raises nothing";
}

TEST_F(GuestbookPanelWidgetTest, PasswordIsWrittenAsAHashAndTheBoxesCleared)
{
    EXPECT_EQ(widget.passwordBox()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(widget.repeatBox()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(widget.passwordButton()->text(), QStringLiteral("Установить пароль"));

    // Mismatched entries give a warning and no file, and the first box keeps its text.
    QTest::keyClicks(widget.passwordBox(), "secret12");
    QTest::keyClicks(widget.repeatBox(), "secret13");
    QTest::mouseClick(widget.passwordButton(), Qt::LeftButton);
    ASSERT_EQ(asker.asked.size(), 1);
    EXPECT_EQ(asker.asked.at(0).text, text(guestbooktexts::PasswordMismatch));
    EXPECT_EQ(asker.asked.at(0).icon, QMessageBox::Warning);
    EXPECT_FALSE(textfile::exists(site.path("WF/passwd.php")));
    EXPECT_EQ(widget.passwordBox()->text(), "secret12") << "kept for correcting";

    // Sixty-eight characters are typed and the box keeps the first 64.
    retype(widget.repeatBox(), "secret12" + QString(60, u'x'));
    EXPECT_EQ(widget.repeatBox()->text(), "secret12" + QString(56, u'x')) << "the script takes 64 characters";
    EXPECT_EQ(widget.passwordBox()->maxLength(), 64);
    retype(widget.repeatBox(), "secret12");
    QTest::mouseClick(widget.passwordButton(), Qt::LeftButton);
    ASSERT_EQ(asker.asked.size(), 2);
    EXPECT_EQ(asker.asked.at(1).text, text(guestbooktexts::PasswordSet));
    EXPECT_EQ(asker.asked.at(1).icon, QMessageBox::Information);
    const QByteArray file = site.readBytes("WF/passwd.php");
    EXPECT_FALSE(file.contains("secret12"));
    // The 60 bytes after the first single quote in the file are read as the hash.
    const QByteArray hash = file.mid(file.indexOf('\'') + 1, 60);
    EXPECT_TRUE(gbpassword::matches("secret12", hash));
    EXPECT_TRUE(widget.passwordBox()->text().isEmpty());
    EXPECT_TRUE(widget.repeatBox()->text().isEmpty());
    EXPECT_EQ(changes.count(), 0) << "the password is no guestbook setting";

    // A password containing '-' is refused with the not-typable message, and the file stays byte
    // for byte the same.
    QTest::keyClicks(widget.passwordBox(), "se-cret");
    QTest::keyClicks(widget.repeatBox(), "se-cret");
    QTest::mouseClick(widget.passwordButton(), Qt::LeftButton);
    ASSERT_EQ(asker.asked.size(), 3);
    EXPECT_EQ(asker.asked.at(2).text, text(guestbooktexts::PasswordNotTypable));
    EXPECT_EQ(site.readBytes("WF/passwd.php"), file) << "the old password stays";
}

}  // namespace
