// The palette and font panel widgets: clicks on the real cells, list, boxes and
// arrows reach the models, and the widgets show what the models hold.
#include "app/platformcolor.h"
#include "app/twips.h"
#include "app/ui/updown.h"
#include "elements/fonts.h"
#include "panels/fontpanel.h"
#include "panels/palette.h"
#include "panels/ui/fontpanelwidget.h"
#include "panels/ui/palettewidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The background colour, in which a cell or the name label shows its swatch.
QColor back(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}
// The text colour, used for the X mark and the name.
QColor fore(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

class PaletteWidgetTest : public ::testing::Test
{
protected:
    // Cells are QLabels named c followed by their number.
    QLabel *cell(int number) { return widget.findChild<QLabel *>(QStringLiteral("c%1").arg(number)); }

    // The model must be declared before the widget, because the widget is built on it.
    ColourPalette model;
    PaletteWidget widget{model};
};

TEST_F(PaletteWidgetTest, CellsStandAtTheirGridPlacesWithTheirSwatches)
{
    // Exactly 141 labels follow the cell naming.
    EXPECT_EQ(widget.findChildren<QLabel *>(QRegularExpression("^c\\d+$")).size(), 141);
    for (const PaletteCell &c : palette::cells()) {
        ASSERT_NE(cell(c.number), nullptr) << c.number;
        // Each cell's pixel geometry is its twip place converted, and its background is its
        // platform colour converted.
        EXPECT_EQ(cell(c.number)->geometry(), twips::toPx(c.place())) << c.number;
        EXPECT_EQ(back(cell(c.number)), platformcolor::toQColor(c.platformValue())) << c.number;
    }
    // The transparent cell spans the first three columns of row 1; Black follows in column 4.
    EXPECT_EQ(cell(140)->geometry(), QRect(2, 24, 29, 13));
    // Cell 0 starts three 210-twip columns right of the 30-twip margin, at 660 twips, on the
    // 24-pixel row.
    EXPECT_EQ(cell(0)->geometry().topLeft(), QPoint(twips::toPx(30 + 210 * 3), 24));
    // Cell 119 lies five columns right and twelve 240-twip rows below the first row at 360 twips.
    EXPECT_EQ(cell(119)->geometry().topLeft(), twips::toPx(QPoint(30 + 210 * 5, 360 + 240 * 12)));
    EXPECT_EQ(widget.size(), twips::toPx(PaletteWidget::SizeTwips));

    // Before any click, the transparent cell holds the mark and the name label names it.
    EXPECT_EQ(cell(140)->text(), "X");
    EXPECT_EQ(widget.nameLabel()->text(), QStringLiteral("прозрачный"));
}

TEST_F(PaletteWidgetTest, AClickChoosesTheCellAndMovesTheMark)
{
    // Each case gives the cell, the model's web text, the shown name, the name label's background
    // and whether its text is white. The web text and the shown name may differ.
    const struct
    {
        int number;
        const char *web;
        const char16_t *shown;
        QRgb swatch;
        bool white;
    } cases[] = {
        {3, "DarkGray ", u"DarkGray ", 0xA9A9A9, true},
        {5, "#C9CACD", u"LightGray", 0xD3D3D3, false},
        {51, "LemonChiffon", u"LemonChiffon", 0xFFFACD, false},
        {140, "window", u"прозрачный", 0xFFFFFF, false},
    };
    QSignalSpy chosen(&model, &ColourPalette::WcolClick);
    QSignalSpy acted(&widget, &PaletteWidget::acted);
    // The transparent cell 140 holds the mark at the start.
    int previous = 140;
    for (const auto &c : cases) {
        QTest::mouseClick(cell(c.number), Qt::LeftButton);
        EXPECT_EQ(model.Web_color(), QLatin1String(c.web));
        EXPECT_EQ(cell(c.number)->text(), "X") << c.web;
        // The mark leaves the previously chosen cell. The guard skips this check when the same
        // cell is clicked twice.
        if (previous != c.number) {
            EXPECT_EQ(cell(previous)->text(), "") << c.web;
        }
        EXPECT_EQ(widget.nameLabel()->text(), QString::fromUtf16(c.shown));
        EXPECT_EQ(back(widget.nameLabel()), QColor::fromRgb(c.swatch)) << c.web;
        EXPECT_EQ(fore(widget.nameLabel()), c.white ? QColor(Qt::white) : QColor(Qt::black)) << c.web;
        previous = c.number;
    }
    // Four left clicks give four choices and four acts.
    EXPECT_EQ(chosen.count(), 4);
    EXPECT_EQ(acted.count(), 4);
    // A cell once chosen on a white row keeps its white mark colour.
    EXPECT_EQ(fore(cell(3)), QColor(Qt::white));
    EXPECT_EQ(fore(cell(5)), QColor(Qt::black));

    // A right click on cell 16 leaves the last choice, window, in place.
    QTest::mouseClick(cell(16), Qt::RightButton);
    EXPECT_EQ(model.Web_color(), "window") << "only the left button chooses";
}

class FontPanelWidgetTest : public ::testing::Test
{
protected:
    // The row is scrolled into view first, because the click lands on the viewport at the item's
    // visual rect centre.
    void clickRow(int row)
    {
        QListWidget *list = widget.fontList();
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    // Clicks the spinner's arrow button the given number of times.
    void clickArrow(bool up, int times = 1)
    {
        QToolButton *b = up ? widget.sizeSpinner()->upButton() : widget.sizeSpinner()->downButton();
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(b, Qt::LeftButton);
    }

    FontPanel model;
    FontPanelWidget widget{model};
    // The spies are declared after the model and the widget, so they count only signals raised
    // after both exist.
    QSignalSpy changes{&model, &FontPanel::WFontChange};
    QSignalSpy acted{&widget, &FontPanelWidget::acted};
};

TEST_F(FontPanelWidgetTest, StartsWithTheModelsFontAndListsEachFontInItsFace)
{
    // Ten fonts in the order of fonts::names(), each shown in its own family.
    ASSERT_EQ(widget.fontList()->count(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(widget.fontList()->item(i)->text(), fonts::names().at(i));
        EXPECT_EQ(widget.fontList()->item(i)->font().family(), fonts::names().at(i));
    }
    // The starting font is row 8, and size 10 shows as 100 %.
    EXPECT_EQ(widget.fontList()->currentRow(), 8);
    EXPECT_EQ(widget.sizeLabel()->text(), QStringLiteral("Размер\n100 %"));
    EXPECT_FALSE(widget.boldBox()->isChecked());
    EXPECT_EQ(widget.boldBox()->text(), QStringLiteral(" жирный"));
    EXPECT_EQ(widget.italicBox()->toolTip(), QStringLiteral("Устанавливает наклонный шрифт"));
}

TEST_F(FontPanelWidgetTest, ListAndBoxesReachTheModel)
{
    // Shown so that the list items have visual rects to click.
    widget.show();
    clickRow(5);
    EXPECT_EQ(model.F_name, "Impact");
    EXPECT_EQ(model.F_namI, 5);
    QTest::mouseClick(widget.boldBox(), Qt::LeftButton);
    EXPECT_TRUE(model.F_bold);
    QTest::mouseClick(widget.italicBox(), Qt::LeftButton);
    EXPECT_TRUE(model.F_italic);
    QTest::mouseClick(widget.boldBox(), Qt::LeftButton);
    EXPECT_FALSE(model.F_bold);
    // Four changes: one font row and three box clicks.
    EXPECT_EQ(changes.count(), 4);
    EXPECT_EQ(acted.count(), 4);
}

TEST_F(FontPanelWidgetTest, SpinnerRunsFrom8To40AndTheLabelShowsPercent)
{
    // The label shows the size times ten as a percent: 11 → 110 %.
    clickArrow(true);
    EXPECT_EQ(model.F_size, 11);
    EXPECT_EQ(widget.sizeLabel()->text(), QStringLiteral("Размер\n110 %"));
    // Forty clicks from 11 stop at the top of the range, 40, and disable the up arrow.
    clickArrow(true, 40);
    EXPECT_EQ(model.F_size, 40);
    EXPECT_EQ(widget.sizeLabel()->text(), QStringLiteral("Размер\n400 %"));
    EXPECT_FALSE(widget.sizeSpinner()->upButton()->isEnabled());
    // Forty down clicks stop at the bottom of the range, 8.
    clickArrow(false, 40);
    EXPECT_EQ(model.F_size, 8);
    EXPECT_EQ(widget.sizeLabel()->text(), QStringLiteral("Размер\n80 %"));
    EXPECT_FALSE(widget.sizeSpinner()->downButton()->isEnabled());
    // Acts and model changes stay in step through all eighty-one clicks.
    EXPECT_EQ(acted.count(), changes.count());
}

TEST_F(FontPanelWidgetTest, RefreshShowsAReloadedFontWithoutRaisingAnything)
{
    // setFont and ReLoad may raise changes of their own, so the count is taken after them and only
    // refresh is measured.
    model.setFont({5, 20, true, true});
    model.ReLoad();
    const int raised = changes.count();
    widget.refresh();
    EXPECT_EQ(widget.fontList()->currentRow(), 5);
    EXPECT_EQ(widget.sizeSpinner()->value(), 20);
    EXPECT_EQ(widget.sizeLabel()->text(), QStringLiteral("Размер\n200 %"));
    EXPECT_TRUE(widget.boldBox()->isChecked());
    EXPECT_TRUE(widget.italicBox()->isChecked());
    EXPECT_EQ(changes.count(), raised);
    EXPECT_EQ(acted.count(), 0);
}

}  // namespace
