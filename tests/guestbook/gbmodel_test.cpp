// The guestbook model: properties by name, preview layout, colour pairs, the
// form on the page, the configuration and the panel's rules.
#include "guestbook/gbfiles.h"
#include "guestbook/gbpassword.h"
#include "guestbook/guestbook.h"
#include "guestbook/guestbookpanel.h"
#include "guestbook/guestbooktexts.h"

#include "app/textfile.h"
#include "testsite.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Reads a u"" literal, stored by the compiler as UTF-16, so expected Cyrillic texts need no
// conversion from the narrow source charset.
QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

TEST(GuestbookModel, DefaultsByName)
{
    Guestbook gb;
    // value() returns an optional, so comparing it with a QString also fails when a name is
    // unknown.
    const QList<QPair<const char *, QString>> cases = {
        {"GbLeft", "200"},
        {"GbTop", "300"},
        {"GbWidh", "590"},
        {"GbCa1", "gb.php"},
        {"GbCa2", "gbdat.php"},
        {"GbCa3", "10"},
        {"GbCa4", "4096"},
        {"GbCa6", text(u"Администратор")},
        {"GbCa7", ""},
        {"GbCa8", "0"},
        {"GbCa9", "1"},
        {"GbCa10", "J4"},
        {"GbCa11", text(u"Гостевая книга")},
        {"GbCa12", "lemonchiffon"},
        {"GbCa15", "eaeaea"},
        {"GbCa17", "A5BE20"},
        {"GbCa19", "FBF295"},
        {"GbCa24", "red"},
        {"GbCa25", "0"},
        {"GbCw12", "13499135"},
        {"GbCw13", "-2147483640"},
        {"GbCw14", "16711680"},
        {"GbCw15", "eaeaea"},
        {"GbCw16", "a80000"},
        {"GbCw17", "843712"},
        {"GbCw24", "ff8800"},
        {"GbLine1", text(u"Гостевая книга")},
        {"GbLine2", text(u"Имя, название фирмы")},
        {"GbLine3", text(u"Адрес веб-страницы (URL)")},
        {"GbLine4", text(u"Название веб-страницы")},
        {"GbLine5", text(u"Страна, город (адрес)")},
        {"GbLine6", text(u"Сообщение")},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(gb.value(QString::fromLatin1(name)), expected) << name;
    EXPECT_FALSE(gb.GbCa(5).isEmpty());
}

TEST(GuestbookModel, EveryPropertyWritesAndReadsBack)
{
    Guestbook gb;
    QSignalSpy changed(&gb, &Guestbook::changed);
    int i = 0;
    // Each property gets a distinct number (1000, 1001, …), so a setter writing into another
    // property's slot shows up as a wrong read-back.
    for (const QString &name : Guestbook::propertyNames()) {
        const QString v = QString::number(1000 + i++);
        ASSERT_TRUE(gb.setValue(name, v)) << qPrintable(name);
        EXPECT_EQ(gb.value(name), v) << qPrintable(name);
    }
    // Exactly one changed signal per property written, so no write may be skipped or doubled.
    EXPECT_EQ(changed.count(), Guestbook::propertyNames().size());
    // GbLeft, GbTop and GbWidh, then GbCa1..25, GbCw12..24 and GbLine1..6: 47 names in all.
    EXPECT_EQ(Guestbook::propertyNames().size(), 3 + 25 + 13 + 6);
}

TEST(GuestbookModel, RefusesUnknownNamesAndNonNumbers)
{
    Guestbook gb;
    // Names just outside each family, a leading zero, a miscased name and the empty name are all
    // refused, so names must match exactly.
    for (const char *name : {"GbCa0", "GbCa26", "GbCw11", "GbCw25", "GbLine7", "GbCa08", "Gbwidh", ""})
        EXPECT_FALSE(gb.setValue(QString::fromLatin1(name), "1")) << name;
    EXPECT_FALSE(gb.value("GbLine0").has_value());
    // Numeric properties refuse text and keep their old value, while surrounding blanks around a
    // number are accepted, as " 1 " shows.
    for (const char *name : {"GbWidh", "GbLeft", "GbTop", "GbCa8", "GbCa9"})
        EXPECT_FALSE(gb.setValue(QString::fromLatin1(name), "abc")) << name;
    EXPECT_EQ(gb.GbWidh(), 590);
    EXPECT_TRUE(gb.setValue("GbCa8", " 1 "));
    EXPECT_EQ(gb.GbCa8(), 1);
}

TEST(GuestbookModel, PlaceAtRoundsToWholeTwips)
{
    Guestbook gb;
    // 600.4 gives 600 and 1199.6 gives 1200: positions are rounded to nearest, not truncated.
    gb.placeAt(600.4f, 1199.6f);
    EXPECT_EQ(gb.GbLeft(), 600);
    EXPECT_EQ(gb.GbTop(), 1200);
}

// Expected preview figures for one GbWidh. Widths and lefts use the scale W = width * 15.
struct TuneCase
{
    int width;
    int caption, input, inputLeft, messageLeft, icqLeft;
};

TEST(GuestbookModel, PreviewLayoutFollowsWidth)
{
    // W = width * 15; captions W / 2.4 rounded (halves to even), inputs W \ 2.
    const TuneCase cases[] = {
        {400, 2500, 3000, 2965, 440, 1973},
        {590, 3688, 4425, 4153, 440, 3398},  // 3687.5 rounds up to even
        {594, 3712, 4455, 4177, 440, 3428},  // 3712.5 rounds down to even
        {800, 5000, 6000, 5465, 440, 4973},
    };
    Guestbook gb;
    for (const TuneCase &c : cases) {
        gb.setGbWidh(c.width);
        const GbPreviewLayout l = gb.GbTune();
        // For 590: w = 8850, captions are 8850 / 2.4 = 3687.5 rounded to the even 3688, and inputs
        // are 8850 / 2 = 4425.
        const int w = c.width * 15;
        SCOPED_TRACE(c.width);
        EXPECT_EQ(l.elementWidth, w);
        EXPECT_EQ(l.border.width, w - 45);
        EXPECT_EQ(l.title.width, w - 75);
        EXPECT_EQ(l.messageBox.width, w - 880);
        EXPECT_EQ(l.messageCaption.width, w - 880);
        EXPECT_EQ(l.nameCaption.width, c.caption);
        EXPECT_EQ(l.urlCaption.width, c.caption);
        EXPECT_EQ(l.emailCaption.width, c.caption);
        EXPECT_EQ(l.nameInput.width, c.input);
        EXPECT_EQ(l.cityInput.left, c.inputLeft);
        EXPECT_EQ(l.messageCaption.left, c.messageLeft);
        EXPECT_EQ(l.icqInput.left, c.icqLeft);
        EXPECT_EQ(l.icqCaption.left, c.icqLeft - 360);
        // Buttons sit around the centre: for 590 send starts at 4425 - 1700 = 2725 and reset at
        // 4425 + 305 = 4730.
        EXPECT_EQ(l.sendButton.left, w / 2 - 1700);
        EXPECT_EQ(l.resetButton.left, w / 2 + 305);
    }
}

TEST(GuestbookModel, PreviewColoursComeFromThePlatformValues)
{
    Guestbook gb;
    gb.setGbCw(12, "255");
    gb.setGbCw(22, "-2147483640");
    const GbPreviewLayout l = gb.GbTune();
    EXPECT_EQ(l.background, 255u);
    // A negative decimal keeps its 32-bit pattern: -2147483640 + 2^32 = 2147483656 = 0x80000008.
    EXPECT_EQ(l.messageText, 0x80000008u);
    // titleBackground equals GbCw17's default, and inputBackground stays 13499135 although GbCw12
    // was changed, so it is not taken from GbCw12.
    EXPECT_EQ(l.titleBackground, 843712u);
    EXPECT_EQ(l.inputBackground, 13499135u);
}

TEST(GuestbookModel, ListPositionSelectsColourPair)
{
    // List positions 0..3 map out of order (12, 14, 15, 13), and 4..12 follow 16..24.
    const int pairs[13] = {12, 14, 15, 13, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    for (int p = 0; p < 13; ++p)
        EXPECT_EQ(Guestbook::colourPairOfListPosition(p), pairs[p]) << p;
    Guestbook gb;
    // setColour takes a list position, so position 3 writes pair 13: the name into GbCa13 and the
    // number into GbCw13, leaving GbCa12 at its default.
    gb.setColour(3, "255", "Red");
    EXPECT_EQ(gb.GbCa(13), "Red");
    EXPECT_EQ(gb.GbCw(13), "255");
    EXPECT_EQ(gb.GbCa(12), "lemonchiffon");
}

TEST(GuestbookForm, PlacedWhereThePreviewStood)
{
    Guestbook gb;
    // Pixels are the value / 15 rounded to nearest, and the top gains 70. For example 1208 / 15 =
    // 80.53 rounds to 81, giving top 151.
    const QList<std::tuple<int, int, QString>> cases = {
        {600, 1200, "left:40px; top:150px \">"},
        {607, 1207, "left:40px; top:150px \">"},  // 40.47 and 80.47
        {608, 1208, "left:41px; top:151px \">"},  // 40.53 and 80.53
        {0, 0, "left:0px; top:70px \">"},
    };
    for (const auto &[left, top, expected] : cases) {
        gb.setGbLeft(left);
        gb.setGbTop(top);
        EXPECT_TRUE(gb.GBform().contains(expected)) << left << ' ' << top;
    }
}

TEST(GuestbookForm, ShapeFieldsAndColours)
{
    Guestbook gb;
    gb.setGbCa(16, "DarkGray ");
    gb.setGbLine(2, "<b>Имя</b> & фирма");
    gb.setGbWidh(620);
    const QString form = gb.GBform();
    // The form begins with CR LF, which leaves an empty first element. The count check below shows
    // no bare LF remains.
    const QStringList lines = form.split("\r\n");
    EXPECT_EQ(lines.first(), "");
    EXPECT_EQ(lines[1], "<form action=gb.php method=post>");
    EXPECT_EQ(lines[2], "<input name=a66 type=hidden value=a2>");
    EXPECT_EQ(lines.last(), "</form>");
    EXPECT_EQ(form.count(u'\n'), form.count("\r\n"));
    // GbCa16 goes in verbatim with its trailing blank, hence two spaces after DarkGray.
    EXPECT_TRUE(lines[3].startsWith("<table bgcolor=DarkGray  border=1 bordercolor=green cellpadding=1 "
                                    "cellspacing=0 width=620 style=\"position: absolute; left:"));
    // GbLine2 is not HTML-escaped: the <b> tags and the & of the caption appear as typed.
    EXPECT_TRUE(form.contains("*&nbsp;<b><b>Имя</b> & фирма</b>"));  // captions as typed
    EXPECT_TRUE(form.contains("border: DarkGray  1 solid"));
    // Five text fields share maxlength 128, a39 is limited to 9 characters, and a38 is the
    // textarea.
    for (const char *field : {"a33", "a34", "a35", "a36", "a37"})
        EXPECT_TRUE(form.contains(QStringLiteral("name=%1 maxlength=128 ").arg(field))) << field;
    EXPECT_TRUE(form.contains("name=a39 maxlength=9"));
    EXPECT_TRUE(form.contains("<textarea name=a38 cols=28 rows=5"));
    EXPECT_TRUE(form.contains("<input type=submit name=a70 value=\"Отправить\""));
    EXPECT_TRUE(form.contains("*&nbsp;обязательные поля"));
    // The outer table is GbWidh wide with its border; the inner one fills it.
    EXPECT_EQ(form.count("width=620"), 1);
    EXPECT_TRUE(form.contains("<table border=0 cellpadding=2 cellspacing=0 width=\"100%\">"));
    // Fonts are named with the face the canvas draws and their kind.
    EXPECT_TRUE(form.contains("face=\"verdana, DejaVu Sans, sans-serif\""));
}

TEST(GuestbookConfig, LinesAndTitleFromThePreview)
{
    Guestbook gb;
    gb.setGbLine(1, "Отзывы");
    gb.setGbCa(11, "Старый заголовок");
    gb.setGbCa8(1);
    // 27 CR LF lines: the open tag, $a1 to $a25 in order, and the close tag, so element N holds
    // $aN. $a11 takes GbLine1, not GbCa11.
    const QStringList lines = gb.GbConfig().split("\r\n");
    ASSERT_EQ(lines.size(), 27);
    EXPECT_EQ(lines[0], "<?php");
    EXPECT_EQ(lines[1], "$a1 =\"gb.php\";");
    EXPECT_EQ(lines[2], "$a2= \"gbdat.php\";");
    EXPECT_EQ(lines[8], "$a8= \"1\";");
    EXPECT_EQ(lines[11], "$a11= \"Отзывы\";");
    EXPECT_EQ(lines[25], "$a25= \"0\";");
    EXPECT_EQ(lines[26], "?>");
}

TEST(GuestbookConfig, ValuesCannotBreakOutOfTheirString)
{
    // Converted to Windows-1251 first, escaped after: fullwidth quotes, dollar
    // signs and backslashes become ASCII ones on the way and are escaped too.
    const QList<QPair<QString, QString>> cases = {
        {"Иван \"$x\" \\ {$y}", "\"Иван \\\"\\$x\\\" \\\\ {\\$y}\""},
        {QString::fromUtf16(u"Адм＂.print(＂Y＂).＂"), "\"Адм\\\".print(\\\"Y\\\").\\\"\""},
        {QString::fromUtf16(u"＄a1 ＼"), "\"\\$a1 \\\\\""},
        {QString("a\nb\r") + QChar(0) + "c", "\"a\\x0ab\\x0d\\x00c\""},
    };
    // Each case uses a fresh Guestbook, and element 6 of the split is the $a6 assignment holding
    // GbCa6. Control characters come out as hex escapes (\x0a, \x0d, \x00).
    for (const auto &[value, literal] : cases) {
        Guestbook gb;
        gb.setGbCa(6, value);
        EXPECT_EQ(gb.GbConfig().split("\r\n").value(6), "$a6= " + literal + ';') << qPrintable(value);
    }
}

TEST(GuestbookPanel, WidthBoxAndSpinner)
{
    GuestbookPanel panel;
    QSignalSpy chng(&panel, &GuestbookPanel::pGbChng);
    struct Case
    {
        const char *typed;
        int width;
        const char *box;
    };
    // From the box only 550 and 790 are taken. 400, 800 and 900 leave GbWidth at 550 but keep the
    // typed text, while "abc" and empty text put the current width back.
    const Case cases[] = {
        {"550", 550, "550"}, {"900", 550, "900"}, {"400", 550, "400"}, {"800", 550, "800"},
        {"abc", 550, "550"}, {"", 550, "550"},    {"790", 790, "790"},
    };
    for (const Case &c : cases) {
        panel.widthBoxChanged(c.typed);
        EXPECT_EQ(panel.GbWidth, c.width) << c.typed;
        EXPECT_EQ(panel.widthBox, c.box) << c.typed;
    }
    // Every box change emits pGbChng, accepted or not.
    EXPECT_EQ(chng.count(), int(std::size(cases)));
    // The spinner follows its own rule: it accepts 400 and clamps 810 to 800.
    panel.spinnerChanged(400);
    EXPECT_EQ(panel.GbWidth, 400);
    EXPECT_EQ(panel.widthBox, "400");
    panel.spinnerChanged(810);
    EXPECT_EQ(panel.GbWidth, 800);
}

TEST(GuestbookPanel, NotificationNeedsAnAddress)
{
    Guestbook gb;
    GuestbookPanel panel;
    QSignalSpy warnings(&panel, &GuestbookPanel::warning);
    // A new Guestbook has an empty GbCa7, so the box shows the placeholder. Ticking notification
    // is then refused with WrongEmail, the box is unticked again and GbCa8 stays 0.
    panel.loadFrom(gb);
    EXPECT_EQ(panel.emailBox, GuestbookPanel::placeholder());
    panel.notifyBoxClicked(true);
    ASSERT_EQ(warnings.count(), 1);
    EXPECT_EQ(warnings[0][0].toString(), text(guestbooktexts::WrongEmail));
    EXPECT_FALSE(panel.notifyBox);
    panel.applyTo(gb);
    EXPECT_EQ(gb.GbCa8(), 0);

    panel.emailBoxChanged("admin@example.com");
    panel.notifyBoxClicked(true);
    EXPECT_EQ(warnings.count(), 1);
    panel.nameBoxChanged("Пётр");
    panel.applyTo(gb);
    EXPECT_EQ(gb.GbCa8(), 1);
    EXPECT_EQ(gb.GbCa(7), "admin@example.com");
    EXPECT_EQ(gb.GbCa(6), "Пётр");

    // Typing the placeholder back counts as no address, so GbEmail becomes empty.
    panel.emailBoxChanged(GuestbookPanel::placeholder());
    EXPECT_EQ(panel.GbEmail, "");
    panel.notifyBoxClicked(false);
    EXPECT_EQ(panel.GbEmlOn, 0);
}

TEST(GuestbookPanel, PartListAndTune)
{
    GuestbookPanel panel;
    panel.partListClicked(5);
    EXPECT_EQ(panel.SelElem, 5);
    panel.GbWidth = 640;
    panel.GbEmail = "x@y.ru";
    panel.GbEmlOn = 1;
    // pGbTune pushes the panel's fields into its widgets: the width into box and spinner, the
    // address into the box, and GbEmlOn 1 as a ticked box.
    panel.pGbTune();
    EXPECT_EQ(panel.widthBox, "640");
    EXPECT_EQ(panel.spinner, 640);
    EXPECT_EQ(panel.emailBox, "x@y.ru");
    EXPECT_TRUE(panel.notifyBox);
}

TEST(GuestbookPassword, PanelWritesOnlyTheHash)
{
    TestSite site;
    bool ok = true;
    // Every refusal returns its message, sets ok to false and writes no passwd.php, as the exists
    // check below confirms.
    EXPECT_EQ(GuestbookPanel::setAdminPassword(site.paths(), "", "", &ok), text(guestbooktexts::PasswordEmpty));
    EXPECT_FALSE(ok);
    EXPECT_EQ(GuestbookPanel::setAdminPassword(site.paths(), "abc", "abd", &ok),
              text(guestbooktexts::PasswordMismatch));
    // The script's login field ignores punctuation keys: such a password could never be typed there.
    EXPECT_EQ(GuestbookPanel::setAdminPassword(site.paths(), "abc.d", "abc.d", &ok),
              text(guestbooktexts::PasswordNotTypable));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(textfile::exists(site.path("WF/passwd.php")));

    EXPECT_EQ(GuestbookPanel::setAdminPassword(site.paths(), "Пароль12", "Пароль12", &ok),
              text(guestbooktexts::PasswordSet));
    EXPECT_TRUE(ok);
    const QByteArray file = site.readBytes("WF/passwd.php");
    // The file holds only a $2y$ bcrypt hash at cost 10 and the limit of 64 characters. The
    // password text itself never appears.
    ASSERT_TRUE(file.startsWith("<?php\n$a53 = '$2y$10$")) << file.constData();
    EXPECT_TRUE(file.endsWith("';\n$gbPasswordChars = 64;\n?>"));
    EXPECT_FALSE(file.contains("Пароль12"));
    // The 60-character bcrypt hash starts right after the first quote.
    const QByteArray hash = file.mid(file.indexOf('\'') + 1, 60);
    EXPECT_TRUE(gbpassword::matches(gbpassword::scriptBytes("Пароль12"), hash));
    EXPECT_FALSE(gbpassword::matches(gbpassword::scriptBytes("Пароль12345"), hash));  // all characters count
    EXPECT_FALSE(gbpassword::matches(gbpassword::scriptBytes("Пароль1"), hash));
    // Up to 64 of them.
    const QString longest = "Пароль12" + QString(56, u'ж');
    ASSERT_EQ(GuestbookPanel::setAdminPassword(site.paths(), longest + "xyz", longest + "xyz", &ok),
              text(guestbooktexts::PasswordSet));
    const QByteArray longFile = site.readBytes("WF/passwd.php");
    const QByteArray longHash = longFile.mid(longFile.indexOf('\'') + 1, 60);
    EXPECT_TRUE(gbpassword::matches(gbpassword::scriptBytes(longest), longHash));
    EXPECT_FALSE(gbpassword::matches(gbpassword::scriptBytes(longest.chopped(1)), longHash));
}

TEST(GuestbookFiles, ScriptsWrittenAndSupportFilesCopiedOnce)
{
    TestSite site;
    // Support files are copied from SCR into WF only when absent: counter.php arrives, while the
    // user's passwd.php is kept.
    site.writeBytes("SCR/counter.php", "0");
    site.writeBytes("SCR/passwd.php", "shipped");
    site.writeBytes("WF/passwd.php", "set by the user");
    Guestbook gb;
    gb.setGbLine(1, "Книга отзывов");
    QString error;
    ASSERT_TRUE(writeGuestbookScripts(site.paths(), gb, "5.html", &error)) << qPrintable(error);
    const QByteArray script = site.readBytes("WF/scr447gb.php");
    EXPECT_TRUE(script.startsWith("<?php\r\ninclude \"config.php\";\r\ninclude \"passwd.php\";\r\n"));
    EXPECT_TRUE(script.endsWith("?>\r\n"));
    EXPECT_TRUE(script.contains("$gbPage = \"5.html\";"));
    EXPECT_TRUE(script.contains(textfile::toCp1251("$gbTitle = \"Книга отзывов\";")));
    EXPECT_FALSE(script.contains("\n\n")) << "every line ends in CR LF";
    EXPECT_EQ(site.readBytes("WF/scr667config.php"), textfile::toCp1251(gb.GbConfig() + "\r\n"));
    EXPECT_EQ(site.readBytes("WF/counter.php"), "0");
    EXPECT_EQ(site.readBytes("WF/passwd.php"), "set by the user");

    // With SCR gone the call fails and returns that folder's path as its error.
    textfile::removeFolder(site.path("SCR"));
    EXPECT_FALSE(writeGuestbookScripts(site.paths(), gb, "5.html", &error));
    EXPECT_EQ(error, site.paths().scr());
}

}  // namespace
