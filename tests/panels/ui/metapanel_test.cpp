// The page description panel: cleaning of the stored values, the keyword boxes
// passing the focus on a blank, the cut and warning of the last box, LoadMETA.
#include "panels/metapanel.h"
#include "panels/paneltexts.h"
#include "panels/ui/metapanelwidget.h"
#include "scriptedasker.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

TEST(MetaPanel, StoredValuesLoseTheCharactersThatBreakThePageHead)
{
    // Colons, points, angle brackets, quotes, semicolons, at signs and both kinds of slash are
    // dropped from the stored title, while letters and spaces stay.
    const struct
    {
        const char16_t *typed;
        const char16_t *stored;
    } cases[] = {
        {u"Сайт: www.example.com", u"Сайт wwwexamplecom"},
        {u"<b>\"Мой\"</b> дом; a@b\\c/d", u"bМойb дом abcd"},
        {u"обычный текст", u"обычный текст"},
    };
    for (const auto &c : cases) {
        // A fresh panel for each case, so no earlier value carries over.
        MetaPanel panel;
        panel.titleBoxChanged(QString::fromUtf16(c.typed));
        EXPECT_EQ(panel.M_TITLE, QString::fromUtf16(c.stored));
        EXPECT_EQ(panel.titleBox(), QString::fromUtf16(c.typed)) << "the box keeps what was typed";
    }
}

TEST(MetaPanel, ABlankMovesOnInTheFirstFiveBoxesAndCutsTheLast)
{
    MetaPanel panel;
    QSignalSpy changes(&panel, &MetaPanel::pMetaChng);

    // A trailing blank in box 2 asks for the focus on box 3.
    auto change = panel.keywordBoxChanged(2, QStringLiteral("дом "));
    EXPECT_EQ(change.moveFocusTo, 3);
    EXPECT_FALSE(change.tooMany);
    EXPECT_EQ(panel.M_KeyW[2], QStringLiteral("дом ")) << "the blank stays in the keyword";

    // Box 5 is the last box. A blank there cuts the text at the blank and sets tooMany, and the
    // stored word also loses the point.
    change = panel.keywordBoxChanged(5, QStringLiteral("сад. огород"));
    EXPECT_EQ(change.moveFocusTo, -1);
    EXPECT_TRUE(change.tooMany);
    EXPECT_EQ(panel.keywordBox(5), QStringLiteral("сад."));
    EXPECT_EQ(panel.M_KeyW[5], QStringLiteral("сад"));

    // No blank means no focus move. Three calls give three changes.
    change = panel.keywordBoxChanged(0, QStringLiteral("слово"));
    EXPECT_EQ(change.moveFocusTo, -1);
    EXPECT_EQ(changes.count(), 3);
}

TEST(MetaPanel, LoadMetaFillsTheBoxesWithoutTreatingThemAsTyping)
{
    MetaPanel panel;
    panel.M_TITLE = QStringLiteral("Заголовок");
    panel.M_KeyW[5] = QStringLiteral("два слова");  // would be cut if typed
    QSignalSpy changes(&panel, &MetaPanel::pMetaChng);
    // LoadMETA fills the boxes directly, so box 5's blank is neither cut nor warned about.
    panel.LoadMETA();
    EXPECT_EQ(panel.titleBox(), QStringLiteral("Заголовок"));
    EXPECT_EQ(panel.keywordBox(5), QStringLiteral("два слова"));
    EXPECT_EQ(panel.M_KeyW[5], QStringLiteral("два слова"));
    EXPECT_EQ(changes.count(), 1) << "only the title box reports, as it does when loaded";
}

TEST(MetaPanelWidget, TypingInTheBoxesStoresAndWarnsOnTheLastBox)
{
    MetaPanel panel;
    ScriptedAsker asker;
    MetaPanelWidget widget(panel, asker);
    widget.show();
    // The window must be active for keyboard focus to move between boxes.
    widget.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));

    QTest::keyClicks(widget.titleBox(), "Home: page.");
    EXPECT_EQ(panel.M_TITLE, QStringLiteral("Home page"));

    widget.keywordBox(0)->setFocus();
    QTest::keyClicks(widget.keywordBox(0), "garden ");
    EXPECT_EQ(panel.M_KeyW[0], QStringLiteral("garden "));
    EXPECT_TRUE(widget.keywordBox(1)->hasFocus()) << "the next word goes into the next box";
    EXPECT_TRUE(asker.asked.isEmpty());

    // The trailing blank in the last box is cut from both the box and the model, and it brings one
    // beeping warning through the asker.
    QTest::keyClicks(widget.keywordBox(5), "last ");
    EXPECT_EQ(widget.keywordBox(5)->text(), QStringLiteral("last"));
    EXPECT_EQ(panel.M_KeyW[5], QStringLiteral("last"));
    ASSERT_EQ(asker.asked.size(), 1);
    EXPECT_EQ(asker.asked[0].text, QString::fromUtf16(paneltexts::TooManyKeywords));
    EXPECT_TRUE(asker.asked[0].beep);
}

}  // namespace
