/*
 * Checks ToolPanels as a whole over the fixture document, with one element of each kind and page 1
 * open in the menu. ToolContext::of chooses the panel, its place, which of the font and palette
 * panels show, their tops, the hint and the title for a selection. Selecting loads the panels from
 * the target without writing back. Later panel edits write into the selection and are announced
 * through changeMade as PanelChange values that undo and redo, also as QUndoStack commands. The
 * last tests cover the menu colour request, moving a link only while the tool window shows, the
 * guestbook and the button panel.
 */
#include "panels/toolcontext.h"
#include "panels/panelundo.h"
#include "panelkit.h"

#include <QImage>
#include <QUndoStack>

TEST(ToolContext, PlacesPanelsAndTheFontPanelPerSelection)
{
    using P = ToolContext::Panel;
    // One expected context: the selection and the buttons flag are the inputs, and the remaining
    // fields are what ToolContext::of should return for them.
    struct Row
    {
        ToolSelection selection;
        bool buttons;
        P panel;
        QPoint place;
        bool font, palette;
        int fontTop, headingTop;
        int hint;
        const char *title;
    };
    const Row rows[] = {
        {ToolSelection::of({ElementKind::TxtBoxes, 1}),
         false,
         P::TextWindow,
         {170, 800},
         true,
         true,
         3000,
         2700,
         4,
         "Текстовое окно "},
        {ToolSelection::of({ElementKind::JPics, 1}),
         false,
         P::Picture,
         {80, 800},
         false,
         false,
         3000,
         2700,
         2,
         "Картинка"},
        {ToolSelection::of({ElementKind::Lenta, 1}),
         false,
         P::TextLine,
         {150, 600},
         true,
         true,
         3000,
         2700,
         1,
         "Строка текста "},
        {ToolSelection::of({ElementKind::Fotos, 1}),
         false,
         P::PictureText,
         {120, 800},
         true,
         true,
         3000,
         2700,
         3,
         "Картинка с текстом"},
        {ToolSelection::of({ElementKind::Banners, 1}),
         false,
         P::Banner,
         {100, 540},
         true,
         true,
         3000,
         2700,
         5,
         "Рекламный баннер"},
        {ToolSelection::guestbook(), false, P::Guestbook, {100, 600}, false, true, 3000, 2700, 12, "Гостевая книга"},
        {ToolSelection::page(), false, P::Meta, {240, 600}, false, true, 3000, 2700, 6, "Краткое содержание"},
        {ToolSelection::menu(), false, P::Link, {220, 1000}, true, true, 3300, 3000, 9, "Меню навигации"},
        {ToolSelection::menu(), true, P::Buttons, {75, 1000}, false, false, 3300, 3000, 8, "Изменение вида кнопки"},
    };
    // The same menu selection appears twice, and only the buttons flag separates the link panel
    // from the buttons panel.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.hint);
        const ToolContext c = ToolContext::of(r.selection, r.buttons);
        EXPECT_EQ(c.panel, r.panel);
        EXPECT_EQ(c.panelPlace, r.place);
        EXPECT_EQ(c.fontShown, r.font);
        // The heading font panel shows exactly when the font panel does, in every row.
        EXPECT_EQ(c.fontHeadingShown, r.font);
        EXPECT_EQ(c.paletteShown, r.palette);
        // Menu selections put both font panels 300 higher than every other selection (3300 and
        // 3000 against 3000 and 2700).
        EXPECT_EQ(c.fontTop, r.fontTop);
        EXPECT_EQ(c.fontHeadingTop, r.headingTop);
        EXPECT_EQ(c.hint, r.hint);
        EXPECT_EQ(c.title, QString::fromUtf8(r.title));
        // Menu switches appear only when the menu itself is selected.
        EXPECT_EQ(c.menuSwitchesShown, r.selection.object == ToolSelection::Object::Menu);
    }
}

TEST_F(PanelsTest, SelectingAnElementNeverWritesIntoIt)
{
    // Panels left with other values by earlier work.
    tools.txt.set_pTxt_Width(9000);
    tools.foto.set_pFot_PozRt(1);
    tools.bun.set_pBun_HdLft(500);
    tools.label.runClicked(true);
    tools.pict.loadProportion(true);
    tools.pict.pPic_PicHt = 700;
    tools.pict.sizeChanged(900);
    textWindow().T_Txt_Weidth = 4000;

    for (ElementKind kind : AllElementKinds) {
        SCOPED_TRACE(kindTag(kind).toStdString());
        // Selections follow AllElementKinds in order, each replacing the last.
        const auto context = tools.select(of(kind), true);
        ASSERT_TRUE(context.has_value());
        EXPECT_EQ(tools.selection(), of(kind));
    }
    // gtest streams the message only on failure, so changes.first() is reached only when the list
    // is non-empty.
    EXPECT_TRUE(changes.isEmpty()) << changes.first().target.toStdString() << " "
                                   << changes.first().properties.first().name.toStdString();
    EXPECT_EQ(textWindow().T_Txt_Weidth, 4000);
    // The panel is reloaded from the element (4000), not left at the 9000 set earlier.
    EXPECT_EQ(tools.txt.pTxt_Width(), 4000);
    EXPECT_EQ(pictureText().F_Txt_PozRt, 0);
    EXPECT_FALSE(picture().JpNOprop);
    EXPECT_EQ(tools.pict.size.value, picture().B_Size);  // the next arrow starts from this picture
    EXPECT_FALSE(textLine().L_Run);
    EXPECT_EQ(banner().B_Txt_Left, tools.bun.pBun_HdLft());
    // Selecting asks the host to check scrolling at least once.
    EXPECT_GT(host.scrollChecks, 0);
}

TEST_F(PanelsTest, HeadingChoiceLoadsItsFontWithoutChangingTheElement)
{
    TextWindow &e = textWindow();
    e.T_Lbl_FontSize = 18;
    e.T_Lbl_FnI = 3;
    e.T_Txt_FontSize = 11;
    e.T_Txt_FnI = 7;
    // The heading choice is set before selecting, so the load reads the body font: size 11, with
    // index 7 expected to read "Verdana".
    tools.txt.headClicked(false);
    tools.select(of(ElementKind::TxtBoxes), true);
    EXPECT_EQ(tools.font.F_size, 11);
    EXPECT_EQ(tools.font.F_name, "Verdana");

    // Switching to the heading reloads the font panel from the heading fields, without touching
    // the element and without emitting a change.
    tools.txt.headClicked(true);
    EXPECT_EQ(tools.font.F_size, 18);
    EXPECT_EQ(tools.font.F_namI, 3);
    EXPECT_EQ(tools.font.listRow(), 3);
    EXPECT_EQ(e.T_Lbl_FontSize, 18);
    EXPECT_EQ(e.T_Txt_FontSize, 11);
    EXPECT_EQ(e.T_Txt_FnI, 7);
    EXPECT_TRUE(changes.isEmpty());

    // A real font change afterwards goes to the heading and is one undo step.
    tools.font.spinnerChanged(20);
    // The size change goes to the heading because it is the part in use, and it arrives as exactly
    // one change.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(e.T_Lbl_FontSize, 20);
    changes.first().undo();
    EXPECT_EQ(e.T_Lbl_FontSize, 18);
}

TEST_F(PanelsTest, PanelChangesWriteIntoTheSelectedElementAsUndoSteps)
{
    tools.select(of(ElementKind::TxtBoxes), true);
    const int width = textWindow().T_Txt_Weidth;
    tools.txt.widthChanged(tools.txt.width.arrow(true));
    // The up arrow adds the width step of 50 to the element's width.
    EXPECT_EQ(textWindow().T_Txt_Weidth, width + 50);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.last().target, "TxtBoxes(1)");

    tools.select(of(ElementKind::Banners), true);
    tools.bun.addressChanged("http://example.org/");
    tools.bun.linkClicked(true);
    EXPECT_TRUE(banner().B_Txt_FontU);
    EXPECT_EQ(banner().B_URL, "http://example.org/");

    tools.select(of(ElementKind::Lenta), true);
    tools.palette.choose(16);  // Red into the text (font mode is the start)
    EXPECT_EQ(textLine().L_H_ForeColor, "Red");
    // The web field takes the name, while the platform value 0x0000FF puts red in the low byte.
    EXPECT_EQ(textLine().L_Txt_ForeColor, 0x0000FFu);
    changes.last().undo();
    EXPECT_EQ(textLine().L_H_ForeColor, "Black");

    tools.select(of(ElementKind::JPics), true);
    tools.pict.proportionClicked(false);
    tools.pict.heightBoxChanged("250");
    EXPECT_TRUE(picture().JpNOprop);
    EXPECT_EQ(picture().jPicHt, 250);
}

TEST_F(PanelsTest, WithoutAPageNameEverySelectionGoesToTheMenu)
{
    tools.select(of(ElementKind::TxtBoxes), true);
    const int width = tools.txt.pTxt_Width();
    textWindow().T_Txt_Weidth = width + 500;
    // select returns nothing, the selection falls back to the menu, and the panels keep their
    // earlier values instead of loading the new width.
    EXPECT_FALSE(tools.select(of(ElementKind::TxtBoxes), false).has_value());
    EXPECT_EQ(tools.selection(), ToolSelection::menu());
    EXPECT_EQ(tools.txt.pTxt_Width(), width);  // panels as they were
}

TEST_F(PanelsTest, MenuColourRequestColoursTheFrameOnceAndRearranges)
{
    tools.select(ToolSelection::menu(), true);
    // Releasing the menu colour button shows only the palette, with its own title.
    const ToolContext c = tools.menuColourReleased();
    EXPECT_EQ(c.title, "Выберите цвет фона");
    EXPECT_TRUE(c.paletteShown);
    EXPECT_FALSE(c.fontShown);
    tools.palette.choose(6);  // Gainsboro
    EXPECT_EQ(doc.menu.Frame1.BackColor, 0xDCDCDCu);
    EXPECT_EQ(doc.MenuColorName, "Gainsboro");
    // The request is used up by one pick: the frame is coloured once and the host is asked to
    // rearrange once.
    EXPECT_FALSE(tools.menuColourRequest);
    EXPECT_EQ(host.rearranged, 1);
    tools.palette.choose(16);  // no request now: the link's text colour
    EXPECT_EQ(doc.menu.Frame1.BackColor, 0xDCDCDCu);
    EXPECT_EQ(doc.menu.currentLink()->ForeColor, 0x0000FFu);
}

TEST_F(PanelsTest, LinkPanelMovesTheLinkOnlyWhileTheToolWindowShows)
{
    doc.menu.currentLink()->Top = 600;
    tools.select(ToolSelection::menu(), true);
    const float top = doc.menu.currentLink()->Top;
    ASSERT_EQ(top, 600);
    // While the tool window is hidden, the arrow does not move the link.
    host.visible = false;
    tools.link.topChanged(tools.link.top.arrow(true));
    EXPECT_EQ(doc.menu.currentLink()->Top, top);
    host.visible = true;
    tools.link.topChanged(tools.link.top.arrow(true));
    EXPECT_EQ(doc.menu.currentLink()->Top, float(tools.link.pLink_Top));
    // The top spinner is downward, so the link moves above 600.
    EXPECT_LT(tools.link.pLink_Top, top);
}

TEST_F(PanelsTest, ChangesJoinAnUndoStack)
{
    QUndoStack stack;
    QObject::connect(&tools, &ToolPanels::changeMade, &stack,
                     [&stack](const PanelChange &c) { stack.push(new PanelChangeCommand(c)); });
    tools.select(of(ElementKind::Banners), true);
    const int width = banner().B_Txt_Width;
    tools.bun.captionWidthChanged(width + 40);
    tools.palette.choose(113);  // Blue caption
    ASSERT_EQ(stack.count(), 2);
    // QUndoStack::push calls redo on the new command. The width must still be width + 40, so
    // pushing does not apply the change a second time.
    EXPECT_EQ(banner().B_Txt_Width, width + 40);  // pushing did not apply twice

    // Undo runs newest first: the caption colour goes back to "Black" before the width is undone.
    stack.undo();
    EXPECT_EQ(banner().B_Lbl_H_ForeColor, "Black");
    stack.undo();
    EXPECT_EQ(banner().B_Txt_Width, width);
    stack.redo();
    stack.redo();
    EXPECT_EQ(banner().B_Txt_Width, width + 40);
    EXPECT_EQ(banner().B_Lbl_H_ForeColor, "Blue");
}

TEST_F(PanelsTest, GuestbookPanelWritesItsSettingsIntoTheGuestbook)
{
    doc.Gbook.Visible = true;
    ASSERT_TRUE(tools.select(ToolSelection::guestbook(), true).has_value());
    // Selecting the guestbook loads its width into the panel without writing anything.
    EXPECT_EQ(tools.gbook.GbWidth, doc.Gbook.GbWidh());
    EXPECT_TRUE(changes.isEmpty());
    tools.gbook.nameBoxChanged(QStringLiteral("Иван"));
    EXPECT_EQ(doc.Gbook.GbCa(6), "Иван");
    ASSERT_EQ(changes.size(), 1);
    changes.first().undo();
    // Undo restores the name that was there before.
    EXPECT_EQ(doc.Gbook.GbCa(6), "Администратор");
}

TEST_F(PanelsTest, ButtonPanelDrivesTheCurrentPagesButton)
{
    QImage face(60, 20, QImage::Format_RGB32);
    face.fill(Qt::darkCyan);
    site.writeBytes("Buttons/a.gif", {});
    // PNG bytes are saved under a lower-case ".gif" name so the button panel will list the file.
    ASSERT_TRUE(face.save(site.path("Buttons/a.gif"), "PNG"));
    tools.buttons.start(site.paths().buttons());
    ASSERT_EQ(tools.buttons.entries().size(), 1);

    // Switching to buttons sets ButtonsMode and shows the switch pressed. Selecting the menu
    // afterwards brings up the buttons panel.
    tools.useButtonsReleased();
    ASSERT_TRUE(doc.menu.ButtonsMode);
    EXPECT_TRUE(doc.menu.buttonSwitch.pressed);
    const ToolContext c = *tools.select(ToolSelection::menu(), true);
    EXPECT_EQ(c.panel, ToolContext::Panel::Buttons);

    // Before a picture is chosen the shift changes nothing.
    tools.buttons.leftChanged(tools.buttons.Bt_Left() + 100);
    // With no picture chosen yet, a shift from the panel emits no change.
    EXPECT_TRUE(changes.isEmpty());

    EXPECT_FALSE(tools.buttons.groupsShown());
    tools.buttons.pictureChosen(0);
    EXPECT_TRUE(tools.buttons.groupsShown());  // size and shift now apply
    ASSERT_NE(doc.menu.currentButton(), nullptr);
    EXPECT_FALSE(doc.menu.currentButton()->picture.isNull());
    // After the first choice, the panel's top is the one the menu gives new buttons.
    EXPECT_EQ(tools.buttons.Bt_Top(), doc.menu.NewButtonTop);
    EXPECT_TRUE(host.warnings.isEmpty()) << host.warnings.join(' ').toStdString();

    tools.buttons.topChanged(tools.buttons.top.arrow(true));
    // Once a button exists, spinner moves write into it directly.
    EXPECT_EQ(doc.menu.currentButton()->Top, float(tools.buttons.Bt_Top()));
    tools.buttons.widthChanged(900);
    EXPECT_EQ(doc.menu.currentButton()->Width, 900.0f);
}
