/*
 * Drives each element panel widget with real mouse clicks and typed keys, and checks what reaches
 * the model the widget was built on. It also checks that refresh copies the model back into the
 * controls without raising any signal. Controls are found by object name through the shared
 * helpers, and QSignalSpy counts the panel's acted signal and the model's change signal. Several
 * tests set model fields directly, then call the model's sync or reload method and then the
 * widget's refresh, in that order, before clicking. The last test places every panel on the tool
 * window frame and checks that each visible child lies inside its parent.
 */
#include "panels/bannerpanel.h"
#include "panels/elementpanels.h"
#include "panels/paneltexts.h"
#include "panels/toolwindowlayout.h"
#include "panels/ui/bannerpanelwidget.h"
#include "panels/ui/linkboxwidget.h"
#include "panels/ui/picturepanelwidget.h"
#include "panels/ui/picturetextpanelwidget.h"
#include "panels/ui/textlinepanelwidget.h"
#include "panels/ui/textwindowpanelwidget.h"
#include "app/twips.h"
#include "panelwidgetkit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

TEST(TextWindowPanelWidget, ControlsReachTheModel)
{
    TextWindowPanel model;
    TextWindowPanelWidget panel(model);
    panel.show();
    QSignalSpy acted(&panel, &PanelWidget::acted);
    QSignalSpy changes(&model, &TextWindowPanel::pTxtChng);

    // Option2 clears the heading flag and Option4 clears the font flag, each with a single click.
    QTest::mouseClick(control<QRadioButton>(panel, "Option2"), Qt::LeftButton);
    EXPECT_FALSE(model.pTxt_Head);
    QTest::mouseClick(control<QRadioButton>(panel, "Option4"), Qt::LeftButton);
    EXPECT_FALSE(model.pTxt_Fnt);

    // The sizes are kept in twips and shown, and typed, in pixels.
    clickArrow(panel, "UpDown1", true);  // height, step 20 twips
    // One 20-twip step up from 140 gives 160 twips, which shows as 11 pixels because 160 / 15 =
    // 10.67 rounds to 11.
    EXPECT_EQ(model.pTxt_Height(), 160);
    EXPECT_EQ(shownNumber(panel, "UpDown1"), "11");
    clickArrow(panel, "UpDown2", false);  // width, step 50 twips
    // One 50-twip step down from 400 gives 350 twips, and 350 / 15 = 23.3 shows as 23.
    EXPECT_EQ(model.pTxt_Width(), 350);
    EXPECT_EQ(shownNumber(panel, "UpDown2"), "23");
    QLineEdit *width = control<SpinnerField>(panel, "UpDown2")->number();
    width->selectAll();
    // Typing 300 pixels and pressing Return stores 300 × 15 = 4500 twips, and the field keeps the
    // typed number as its text.
    QTest::keyClicks(width, "300");
    QTest::keyClick(width, Qt::Key_Return);
    EXPECT_EQ(model.pTxt_Width(), 4500);
    EXPECT_EQ(shownNumber(panel, "UpDown2"), "300");

    // Five acts: two options, two arrow clicks and the typed width. The model raised one change
    // for each of them.
    EXPECT_EQ(acted.count(), 5);
    EXPECT_EQ(changes.count(), 5);
    // The tooltip is read from the field that holds both the number and the arrows.
    EXPECT_EQ(control<SpinnerField>(panel, "UpDown1")->toolTip(), QString::fromUtf16(paneltexts::TxtHeightTip));
}

TEST(TextWindowPanelWidget, RefreshShowsTheModelAndRaisesNothing)
{
    TextWindowPanel model;
    TextWindowPanelWidget panel(model);
    // The model is changed before the spies exist, so only what refresh itself raises is counted.
    model.headClicked(false);
    model.fontClicked(false);
    model.set_pTxt_Width(30000);
    QSignalSpy acted(&panel, &PanelWidget::acted);
    QSignalSpy changes(&model, &TextWindowPanel::pTxtChng);
    panel.refresh();

    // Cleared head and font flags show as the second option of each pair being checked.
    EXPECT_TRUE(control<QRadioButton>(panel, "Option2")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(panel, "Option4")->isChecked());
    // 30000 twips / 15 = 2000 pixels.
    EXPECT_EQ(shownNumber(panel, "UpDown2"), "2000");  // pixels
    const UpDown *width = arrows(panel, "UpDown2");
    EXPECT_EQ(width->value(), 30000);
    // Refresh also updates which arrows are enabled, so the up arrow is off at the top of the
    // range.
    EXPECT_FALSE(width->upButton()->isEnabled());  // at the top of its range
    EXPECT_TRUE(width->downButton()->isEnabled());
    EXPECT_EQ(acted.count(), 0);
    EXPECT_EQ(changes.count(), 0);
}

TEST(PictureTextPanelWidget, PictureSizeArrowStepsBy10UpAnd2Down)
{
    PictureTextPanel model;
    PictureTextPanelWidget panel(model);
    panel.show();
    // Filling the panel from a picture with text of size 200.
    model.pFot_PictSz = 200;
    model.SyncSz();
    panel.refresh();
    EXPECT_EQ(shownNumber(panel, "UpDown2"), "200");

    // The step is the one the previous change left: 2 after filling.
    for (auto [up, expected] :
         {std::pair{true, 202}, {true, 212}, {true, 222}, {false, 212}, {false, 210}, {true, 212}}) {
        // Trace: the fill leaves step 2, so 200 → 202. That rise leaves step 10, giving 212 and
        // 222. The first fall still uses 10 (212) and leaves 2, giving 210. The next rise uses
        // that 2 (212).
        clickArrow(panel, "UpDown2", up);
        EXPECT_EQ(model.pFot_PictSz, expected);
        EXPECT_EQ(shownNumber(panel, "UpDown2"), QString::number(expected));
    }
    // One click on the text size gives 51 and leaves the picture size at 212.
    clickArrow(panel, "UpDown1", true);  // the text size spinner reaches its own value
    EXPECT_EQ(model.pFot_TxtSz, 51);
    EXPECT_EQ(model.pFot_PictSz, 212);
}

TEST(PictureTextPanelWidget, TextDownAndOptionsReachTheModel)
{
    PictureTextPanel model;
    PictureTextPanelWidget panel(model);
    panel.show();
    QSignalSpy changes(&model, &PictureTextPanel::pFotChng);
    auto *textDown = control<QCheckBox>(panel, "Check1");
    EXPECT_EQ(textDown->toolTip(), QString::fromUtf16(paneltexts::TextDownTip));

    // Ticking text-down sets both the bottom flag and the position value 1.
    QTest::mouseClick(textDown, Qt::LeftButton);
    EXPECT_EQ(model.pFot_PozRt(), 1);
    EXPECT_TRUE(model.pFot_TxtBottom);
    QTest::mouseClick(control<QRadioButton>(panel, "Option2"), Qt::LeftButton);
    EXPECT_FALSE(model.pFot_Head);
    QTest::mouseClick(control<QRadioButton>(panel, "Option3"), Qt::LeftButton);
    EXPECT_FALSE(model.pFot_Fnt);
    // Three changes: the check box and two options.
    EXPECT_EQ(changes.count(), 3);

    // Clearing the flag, reloading the model and then refreshing must untick the box without any
    // click.
    model.pFot_TxtBottom = false;
    model.ReLoad();
    panel.refresh();
    EXPECT_FALSE(textDown->isChecked());
}

TEST(BannerPanelWidget, SpinnerStepsFollowTheModel)
{
    BannerPanel model;
    BannerPanelWidget panel(model);
    panel.show();

    // Caption width: the step after a change is the value \ 60 + 1.
    model.set_pBun_HdSz(59);
    panel.refresh();
    for (auto [expected, step] : {std::pair{60, 2}, {62, 2}}) {
        clickArrow(panel, "UpDown2", true);
        EXPECT_EQ(model.pBun_HdSz(), expected);
        EXPECT_EQ(arrows(panel, "UpDown2")->singleStep(), step);
    }
    model.set_pBun_HdSz(300);
    panel.refresh();
    clickArrow(panel, "UpDown2", true);
    EXPECT_EQ(model.pBun_HdSz(), 306);
    EXPECT_EQ(shownNumber(panel, "UpDown2"), "306");

    // Picture size: 8 after a rise, 2 after a fall.
    model.pBun_PictSz = 200;
    model.SyncSz();
    panel.refresh();
    // Trace: the fill leaves step 2, so 200 → 202. That rise leaves 8, so 202 → 210. The fall
    // still uses 8, so 210 → 202, and leaves 2, so 202 → 200.
    for (auto [up, expected] : {std::pair{true, 202}, {true, 210}, {false, 202}, {false, 200}}) {
        clickArrow(panel, "UpDown1", up);
        EXPECT_EQ(model.pBun_PictSz, expected);
    }
}

TEST(BannerPanelWidget, VerticalShiftRunsDownwards)
{
    BannerPanel model;
    BannerPanelWidget panel(model);
    panel.show();
    clickArrow(panel, "UpDown3", true);  // the caption moves up
    EXPECT_EQ(model.pBun_HdTop(), 7);
    clickArrow(panel, "UpDown4", true);
    EXPECT_EQ(model.pBun_HdLft(), 63);

    // At the lowest value only the arrow that raises it works.
    model.set_pBun_HdTop(-1400);
    panel.refresh();
    const UpDown *top = arrows(panel, "UpDown3");
    EXPECT_FALSE(top->upButton()->isEnabled());
    EXPECT_TRUE(top->downButton()->isEnabled());
    // The down arrow raises the value by one step of 3: -1400 + 3 = -1397.
    clickArrow(panel, "UpDown3", false);
    EXPECT_EQ(model.pBun_HdTop(), -1397);
    EXPECT_EQ(shownNumber(panel, "UpDown3"), "-1397");
}

namespace {

// The link check box and address box as both link panels show them: the
// start address refused with the warning, a typed one taken on ticking,
// unticking restoring the start text but keeping the accepted address.
template <class Widget, class Model>
void checkLinkThroughTheWidget(Model &model, const bool &on, const QString &url)
{
    // on and url refer to the model's own link flag and address, so each check below reads the
    // model's current state.
    Widget panel(model);
    panel.show();
    QStringList warnings;
    // Warnings are collected from the model's signal, so both their text and their count can be
    // checked.
    QObject::connect(&model, &Model::warning, [&](const QString &t) { warnings << t; });
    QSignalSpy acted(&panel, &PanelWidget::acted);
    auto *check = control<QCheckBox>(panel, "Check1");
    auto *address = control<QLineEdit>(panel, "Text1");
    EXPECT_EQ(address->text(), "http://www.");

    // The first tick with the start address is refused: a warning is emitted, the box stays
    // unticked and the model flag stays false.
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(warnings, QStringList{"  Введите полный интернет-адрес\r\n страницы на которую ссылаетесь"});
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(on);

    address->selectAll();
    QTest::keyClicks(address, "http://example.org/");
    // The refused click counted as one act, and keystrokes in the address box add none.
    EXPECT_EQ(acted.count(), 1);  // typing alone acts on nothing
    EXPECT_TRUE(url.isEmpty());
    // Ticking now takes the typed address into the model.
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(check->isChecked());
    EXPECT_TRUE(on);
    EXPECT_EQ(url, "http://example.org/");

    // A click on the caption is a click on the box.
    QTest::mouseClick(panel.template findChild<LinkBoxWidget *>()->caption(), Qt::LeftButton);
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(on);
    EXPECT_EQ(address->text(), "http://www.");
    EXPECT_EQ(url, "http://example.org/");
    EXPECT_EQ(warnings.size(), 1);
    // Three acts: the refused tick, the accepted tick and the caption click.
    EXPECT_EQ(acted.count(), 3);
}

}  // namespace

TEST(LinkBoxWidget, RefusesTheStartAddressInBothPanels)
{
    TextLinePanel line;
    // The link flag and address are different fields in each model, so each pair is passed in.
    checkLinkThroughTheWidget<TextLinePanelWidget>(line, line.pLbl_FntU, line.pLbl_URL);
    BannerPanel banner;
    checkLinkThroughTheWidget<BannerPanelWidget>(banner, banner.pBun_FntU, banner.pBun_URL);
}

TEST(TextLinePanelWidget, RunningHidesTheLinkPartAndShowsTheWidth)
{
    TextLinePanel model;
    TextLinePanelWidget panel(model);
    panel.show();
    auto *run = control<QCheckBox>(panel, "Check2");
    EXPECT_EQ(run->text(), "сделать бегущей ");
    auto *linkPart = control<QGroupBox>(panel, "Frame2");
    auto *widthLabel = control<QLabel>(panel, "Label1");
    auto *width = control<SpinnerField>(panel, "UpDown1");
    EXPECT_TRUE(linkPart->isVisible());
    EXPECT_FALSE(widthLabel->isVisible());
    EXPECT_FALSE(width->isVisible());

    // Ticking running swaps the link frame for the width label and spinner.
    QTest::mouseClick(run, Qt::LeftButton);
    EXPECT_TRUE(model.RunON);
    EXPECT_FALSE(linkPart->isVisible());
    EXPECT_TRUE(widthLabel->isVisible());
    EXPECT_TRUE(width->isVisible());
    clickArrow(panel, "UpDown1", true);
    EXPECT_EQ(model.LentaWeidth, 2310);
    // The width field shows the model's value unconverted: both read 2310.
    EXPECT_EQ(shownNumber(panel, "UpDown1"), "2310");

    // Unticking brings the link frame back and hides the width again.
    QTest::mouseClick(run, Qt::LeftButton);
    EXPECT_FALSE(model.RunON);
    EXPECT_TRUE(linkPart->isVisible());
    EXPECT_FALSE(width->isVisible());
}

TEST(TextLinePanelWidget, RefreshShowsTheSelectedLine)
{
    TextLinePanel model;
    TextLinePanelWidget panel(model);
    panel.show();
    // Model fields are set, then pnLabel_reLoad is called, then refresh. The address, both boxes,
    // the option and the width must all follow, with no act raised.
    model.pLbl_URL = "http://example.org/page.html";
    model.pLbl_FntU = true;
    model.RunON = true;
    model.LentaWeidth = 640;
    model.fontClicked(false);
    model.pnLabel_reLoad();
    QSignalSpy acted(&panel, &PanelWidget::acted);
    panel.refresh();

    EXPECT_EQ(control<QLineEdit>(panel, "Text1")->text(), "http://example.org/page.html");
    EXPECT_TRUE(control<QCheckBox>(panel, "Check1")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(panel, "Check2")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(panel, "Option2")->isChecked());
    EXPECT_EQ(shownNumber(panel, "UpDown1"), "640");
    // Running is on, so the link frame stays hidden after refresh.
    EXPECT_FALSE(control<QGroupBox>(panel, "Frame2")->isVisible());
    EXPECT_EQ(acted.count(), 0);
}

TEST(PicturePanelWidget, ProportionBoxEnablesItsControls)
{
    PicturePanel model;
    PicturePanelWidget panel(model);
    panel.show();
    const char *freeSize[] = {"Text1", "Text2", "UpDown2", "UpDown3"};
    auto *proportion = control<QCheckBox>(panel, "Check1");
    EXPECT_TRUE(proportion->isChecked());

    // The first click frees the size: the overall arrows are disabled and the width and height
    // boxes and arrows are enabled. The second click reverses both.
    for (bool keep : {false, true}) {
        QTest::mouseClick(proportion, Qt::LeftButton);
        EXPECT_EQ(model.JpNOprop, !keep);
        EXPECT_EQ(arrows(panel, "UpDown1")->isEnabled(), keep);
        for (const char *name : freeSize)
            EXPECT_EQ(control<QWidget>(panel, name)->isEnabled(), !keep) << name;
    }
}

TEST(PicturePanelWidget, OverallSizeIsTypedOrSteppedByTenEitherWay)
{
    PicturePanel model;
    PicturePanelWidget panel(model);
    panel.show();
    QSignalSpy changes(&model, &PicturePanel::pPicChng);
    // The overall size starts at 200 and moves by 10 in both directions.
    clickArrow(panel, "UpDown1", false);
    EXPECT_EQ(model.pPic_PictSz, 190);
    clickArrow(panel, "UpDown1", true);
    EXPECT_EQ(model.pPic_PictSz, 200);
    clickArrow(panel, "UpDown1", true);
    EXPECT_EQ(model.pPic_PictSz, 210);

    QLineEdit *size = control<SpinnerField>(panel, "UpDown1")->number();
    EXPECT_FALSE(size->isReadOnly());
    size->selectAll();
    QTest::keyClicks(size, "333");
    QTest::keyClick(size, Qt::Key_Return);
    EXPECT_EQ(model.pPic_PictSz, 333);
    EXPECT_EQ(shownNumber(panel, "UpDown1"), "333");
    size->selectAll();
    QTest::keyClicks(size, "9999");  // beyond the range: its end
    QTest::keyClick(size, Qt::Key_Return);
    EXPECT_EQ(model.pPic_PictSz, 3000);
    EXPECT_EQ(shownNumber(panel, "UpDown1"), "3000");
    // Five changes: three arrow clicks and two typed entries.
    EXPECT_EQ(changes.count(), 5);
}

TEST(PicturePanelWidget, HeightBoxTakesOnlyANumberInsideTheRange)
{
    PicturePanel model;
    PicturePanelWidget panel(model);
    panel.show();
    // Unticking proportion first makes the height box editable.
    QTest::mouseClick(control<QCheckBox>(panel, "Check1"), Qt::LeftButton);  // free size
    QSignalSpy changes(&model, &PicturePanel::pPicChng);
    auto *box = control<QLineEdit>(panel, "Text2");
    auto *height = arrows(panel, "UpDown3");

    box->selectAll();
    // 5000 lies outside the height range, so the model, the arrows and the change count stay put,
    // while the box keeps the typed text.
    QTest::keyClicks(box, "5000");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(model.pPic_PicHt, 200);
    EXPECT_EQ(height->value(), 200);
    EXPECT_EQ(box->text(), "5000");
    EXPECT_EQ(changes.count(), 0);

    box->selectAll();
    // 250 is inside the range, so it reaches the model and the arrows with one change.
    QTest::keyClicks(box, "250");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(model.pPic_PicHt, 250);
    EXPECT_EQ(height->value(), 250);
    EXPECT_EQ(changes.count(), 1);

    // The arrows write their value into the box.
    clickArrow(panel, "UpDown2", true);
    // One 10-step rise takes the width from 200 to 210.
    EXPECT_EQ(model.pPic_PicWt, 210);
    EXPECT_EQ(control<QLineEdit>(panel, "Text1")->text(), "210");
}

TEST(PicturePanelWidget, RefreshShowsTheSelectedPicture)
{
    PicturePanel model;
    PicturePanelWidget panel(model);
    panel.show();
    model.pPic_PictSz = 320;
    model.pPic_PicWt = 320;
    model.pPic_PicHt = 240;
    // loadProportion(true) is followed by an unticked Check1 and an enabled height box once
    // refresh runs.
    model.loadProportion(true);
    model.SyncSz();
    panel.refresh();

    EXPECT_FALSE(control<QCheckBox>(panel, "Check1")->isChecked());
    EXPECT_EQ(shownNumber(panel, "UpDown1"), "320");
    EXPECT_EQ(control<QLineEdit>(panel, "Text1")->text(), "320");
    EXPECT_EQ(control<QLineEdit>(panel, "Text2")->text(), "240");
    EXPECT_EQ(arrows(panel, "UpDown3")->value(), 240);
    EXPECT_TRUE(control<QLineEdit>(panel, "Text2")->isEnabled());
}

namespace {

// Every shown control lies inside the control that holds it.
void expectChildrenInside(const QWidget &parent, const char *panel)
{
    // Only direct children are taken here, and the recursion covers deeper levels, each against
    // its own parent's rect.
    for (const QWidget *child : parent.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Top-level windows and hidden controls are skipped, since a hidden control's geometry is
        // not checked.
        if (child->isWindow() || !child->isVisible())
            continue;
        // Geometry is in the parent's coordinates, so it is compared with the parent's rect.
        EXPECT_TRUE(parent.rect().contains(child->geometry()))
            << panel << ": " << child->metaObject()->className() << " " << child->objectName().toStdString() << " in "
            << parent.objectName().toStdString();
        expectChildrenInside(*child, panel);
    }
}

}  // namespace

TEST(ElementPanelWidgets, FitOnTheToolWindowAboveTheFontHeading)
{
    TextWindowPanel txt;
    PictureTextPanel foto;
    TextLinePanel label;
    PicturePanel pict;
    BannerPanel bun;
    struct Case
    {
        QWidget *panel;
        QPoint place;
        QSize size;
    };
    // Panels are created without a parent and deleted at the end of each loop pass.
    const Case cases[] = {
        {new TextWindowPanelWidget(txt), TextWindowPanel::Place, TextWindowPanelWidget::SizeTwips},
        {new PictureTextPanelWidget(foto), PictureTextPanel::Place, PictureTextPanelWidget::SizeTwips},
        {new TextLinePanelWidget(label), TextLinePanel::Place, TextLinePanelWidget::SizeTwips},
        {new PicturePanelWidget(pict), PicturePanel::Place, PicturePanelWidget::SizeTwips},
        {new BannerPanelWidget(bun), BannerPanel::Place, BannerPanelWidget::SizeTwips},
    };
    const toolwindowlayout::Frame frame = toolwindowlayout::frame(toolwindowlayout::WindowSize);
    for (const Case &c : cases) {
        // The panel's rect on the tool window is in twips. It must end at or left of the frame's
        // right edge and at or above the font heading.
        const QRect onWindow(c.place, c.size);
        EXPECT_LE(onWindow.right(), frame.shape1.right()) << c.panel->metaObject()->className();
        EXPECT_LE(onWindow.bottom(), toolwindowlayout::FontHeadingPlace.y()) << c.panel->metaObject()->className();
        // The widget's pixel size must equal its twip size converted.
        EXPECT_EQ(c.panel->size(), twips::toPx(c.size));
        // Shown before the check, since hidden children are skipped.
        c.panel->show();
        expectChildrenInside(*c.panel, c.panel->metaObject()->className());
        delete c.panel;
    }
}
