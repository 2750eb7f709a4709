// The button and link panel widgets: the picture list from a folder, the
// spinner groups shown with Bt_ChgON, and the arrows of both panels (the
// downward ones move the item up) reaching the models.
#include "app/ui/updown.h"
#include "app/twips.h"
#include "panels/menupanels.h"
#include "panels/ui/buttonpanelwidget.h"
#include "panels/ui/linkpanelwidget.h"
#include "panels/ui/spinnerfield.h"
#include "testsite.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Clicks the up or down button of a spinner's arrow pair with the left mouse button.
void clickArrow(SpinnerField *field, bool up)
{
    QTest::mouseClick(up ? field->upDown()->upButton() : field->upDown()->downButton(), Qt::LeftButton);
}

// This is the spinner's text, which shows the value in pixels.
QString shown(SpinnerField *field)
{
    return field->number()->text();
}

class ButtonPanelWidgetTest : public ::testing::Test
{
protected:
    // writeBytes first writes each file empty, then save overwrites it with PNG data. So all three
    // files are readable pictures, and only the extension and its case differ.
    ButtonPanelWidgetTest()
    {
        QImage image(30, 12, QImage::Format_RGB32);
        image.fill(Qt::blue);
        for (const char *name : {"a.gif", "b.GIF", "c.png"}) {
            site.writeBytes(QStringLiteral("Buttons/") + name, {});
            image.save(site.path(QStringLiteral("Buttons/") + name), "PNG");  // readable whatever the name
        }
    }

    TestSite site;
    ButtonPanel model;
    ButtonPanelWidget widget{model};
    // The spy counts the widget's acted signal through a whole test.
    QSignalSpy acted{&widget, &ButtonPanelWidget::acted};
};

TEST_F(ButtonPanelWidgetTest, ListsTheFoldersLowerCaseGifAndPassesTheChoice)
{
    // Nothing is listed before start loads the folder.
    EXPECT_EQ(widget.pictureList()->count(), 0);
    model.start(site.paths().buttons());
    widget.refresh();
    // Only a.gif is listed; the upper-case .GIF and the .png are left out.
    ASSERT_EQ(widget.pictureList()->count(), 1);
    // Entries are numbered from 1 rather than shown by file name.
    EXPECT_EQ(widget.pictureList()->itemText(0), "1");
    EXPECT_FALSE(widget.pictureList()->itemIcon(0).isNull());
    EXPECT_EQ(widget.pictureList()->currentIndex(), -1) << "nothing chosen yet";
    EXPECT_EQ(widget.pictureList()->toolTip(), QStringLiteral("Нажмите для выбора вида кнопки "));

    QSignalSpy chosen(&model, &ButtonPanel::pictureChanged);
    widget.pictureList()->setFocus();
    // With no entry current, one key press picks the first entry. That sets Bt_Picture and emits
    // pictureChanged once and acted once.
    QTest::keyClick(widget.pictureList(), Qt::Key_Down);
    EXPECT_EQ(model.Bt_Picture, "a.gif");
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(acted.count(), 1);

    // Loading a folder that does not exist empties the list after refresh.
    model.Bt_Load(site.path("missing"));
    widget.refresh();
    EXPECT_EQ(widget.pictureList()->count(), 0);
}

TEST_F(ButtonPanelWidgetTest, AReloadedFolderShowsItsNewPictures)
{
    const auto iconColour = [this] {
        return widget.pictureList()->itemIcon(0).pixmap(QSize(30, 12)).toImage().pixelColor(5, 5);
    };
    model.start(site.paths().buttons());
    widget.refresh();
    EXPECT_EQ(iconColour(), QColor(Qt::blue));

    QImage green(30, 12, QImage::Format_RGB32);
    green.fill(Qt::green);
    // Rewriting a.gif in place checks that Bt_Load reads the icons again rather than reusing those
    // from the earlier load.
    green.save(site.path("Buttons/a.gif"), "PNG");
    model.Bt_Load(site.paths().buttons());
    widget.refresh();
    ASSERT_EQ(widget.pictureList()->count(), 1);
    EXPECT_EQ(iconColour(), QColor(Qt::green)) << "same file name, new picture";
}

TEST_F(ButtonPanelWidgetTest, GroupsShowOnlyWhileSwitchedOn)
{
    EXPECT_TRUE(widget.sizeGroup()->isHidden());
    EXPECT_TRUE(widget.shiftGroup()->isHidden());
    EXPECT_FALSE(widget.hint()->isHidden());
    EXPECT_EQ(widget.hint()->text(), QStringLiteral("Выберите вид кнопки"));

    // Bt_ChgON(true) shows the size and shift groups and hides the hint; the widget follows only
    // after refresh.
    model.Bt_ChgON(true);
    widget.refresh();
    EXPECT_FALSE(widget.sizeGroup()->isHidden());
    EXPECT_FALSE(widget.shiftGroup()->isHidden());
    EXPECT_TRUE(widget.hint()->isHidden());
    EXPECT_EQ(widget.sizeGroup()->title(), QStringLiteral("Размеры "));
    EXPECT_EQ(widget.shiftGroup()->title(), QStringLiteral("Сдвиг кнопки"));

    model.Bt_ChgON(false);
    widget.refresh();
    EXPECT_TRUE(widget.sizeGroup()->isHidden());
    EXPECT_FALSE(widget.hint()->isHidden());
}

TEST_F(ButtonPanelWidgetTest, ArrowsStepTheSpinnersTheUpArrowOfTheShiftMovesUp)
{
    EXPECT_EQ(widget.palette().color(QPalette::Window), QColor(0xFF, 0xFA, 0xCD));  // 13499135
    QSignalSpy sized(&model, &ButtonPanel::sizeChanged);
    QSignalSpy shifted(&model, &ButtonPanel::shiftChanged);
    // Each case clicks one arrow and reads the model through a member pointer. The top field runs
    // downward: its down arrow adds 50 (150 to 200) and its up arrow lowers the value.
    const struct
    {
        SpinnerField *field;
        bool up;
        int (ButtonPanel::*value)() const;
        int expected;
    } cases[] = {
        {widget.heightField(), true, &ButtonPanel::Bt_Height, 420},
        {widget.widthField(), false, &ButtonPanel::Bt_Width, 1180},
        {widget.leftField(), true, &ButtonPanel::Bt_Left, 250},
        {widget.topField(), true, &ButtonPanel::Bt_Top, 150},
        {widget.topField(), false, &ButtonPanel::Bt_Top, 200},
    };
    for (const auto &c : cases) {
        clickArrow(c.field, c.up);
        EXPECT_EQ((model.*c.value)(), c.expected);
        // The model keeps twips, and the field shows twips::toPx of them.
        EXPECT_EQ(shown(c.field), QString::number(twips::toPx(c.expected))) << "shown in pixels";
    }
    // Height and width clicks emit sizeChanged, left and top clicks emit shiftChanged, and every
    // click emits acted.
    EXPECT_EQ(sized.count(), 2);
    EXPECT_EQ(shifted.count(), 3);
    EXPECT_EQ(acted.count(), 5);
    EXPECT_EQ(widget.topField()->toolTip(), QStringLiteral("Сдвиг кнопки вниз-вверх"));
}

TEST_F(ButtonPanelWidgetTest, OnlyArrowsThatCanMoveTheValueAreEnabled)
{
    // At top 0 the up arrow, which lowers the value, is disabled, and at height 5000 the height's
    // up arrow is disabled too.
    model.set_Bt_Top(0);
    model.set_Bt_Height(5000);
    widget.refresh();
    EXPECT_EQ(shown(widget.topField()), "0");
    EXPECT_FALSE(widget.topField()->upDown()->upButton()->isEnabled()) << "up lowers a downward spinner";
    EXPECT_TRUE(widget.topField()->upDown()->downButton()->isEnabled());
    EXPECT_FALSE(widget.heightField()->upDown()->upButton()->isEnabled());
    EXPECT_TRUE(widget.heightField()->upDown()->downButton()->isEnabled());
    // One downward step of 50 twips enables the up arrow again.
    clickArrow(widget.topField(), false);
    EXPECT_EQ(model.Bt_Top(), 50);
    EXPECT_TRUE(widget.topField()->upDown()->upButton()->isEnabled());
}

TEST(LinkPanelWidget, ShowsClampedValuesAndPassesTheArrows)
{
    LinkPanel model;
    LinkPanelWidget widget(model);
    // The values are set out of range on purpose; SetNewValue clamps the size to 10000 and left to
    // 1.
    model.pLink_Sz = 20000;
    model.pLink_Left = -5;
    model.SetNewValue();
    widget.refresh();
    EXPECT_EQ(shown(widget.sizeField()), "667");  // pixels: 10000, 1 and 200 twips
    EXPECT_EQ(shown(widget.leftField()), "0");
    EXPECT_EQ(shown(widget.topField()), "13");

    QSignalSpy changed(&model, &LinkPanel::pLinkChng);
    QSignalSpy acted(&widget, &LinkPanelWidget::acted);
    // Up takes top from 200 to 150, left goes up by 50 to 51, and size goes down by 20 to 9980.
    // Those show as 10, 3 and 665 pixels.
    clickArrow(widget.topField(), true);
    EXPECT_EQ(model.pLink_Top, 150) << "the link moves up";
    clickArrow(widget.leftField(), true);
    EXPECT_EQ(model.pLink_Left, 51);
    clickArrow(widget.sizeField(), false);
    EXPECT_EQ(model.pLink_Sz, 9980);
    EXPECT_EQ(shown(widget.topField()), "10");
    EXPECT_EQ(shown(widget.leftField()), "3");
    EXPECT_EQ(shown(widget.sizeField()), "665");
    // Each click emits pLinkChng once and acted once.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(acted.count(), 3);
    EXPECT_EQ(widget.topField()->toolTip(), QStringLiteral("Сдвиг  ссылки вниз-вверх"));
}

}  // namespace
