/*
 * Checks FontPanel on its own, then applyFont's routing of the panel's font into an element part,
 * a menu link or the button caption. The first two tests cover the clamped size spinner, its
 * percent label and the rule that ReLoad raises WFontChange once for each control whose value
 * differs. The fixture tests load a font with setFont and ReLoad, then apply it under different
 * selections and modes. In those tests, list position 5 is expected to read as "Impact" and
 * position 1 as "Arial".
 */
#include "elements/fonts.h"
#include "panels/fontrouting.h"
#include "panelkit.h"

#include <QSignalSpy>

// Typed sizes are clamped, and the label shows ten times the size as a percent. Typing 3 gives 8
// and "80 %", 55 gives 40 and "400 %", 12 stays 12 and shows "120 %".
TEST(FontPanel, SizeStaysWithinItsRangeAndShowsAsPercent)
{
    FontPanel p;
    EXPECT_EQ(p.F_name, "MS Sans Serif");
    EXPECT_EQ(p.sizeLabel(), "Размер\n100 %");
    for (auto [typed, size, label] :
         {std::tuple{3, 8, "Размер\n80 %"}, {55, 40, "Размер\n400 %"}, {12, 12, "Размер\n120 %"}}) {
        p.spinnerChanged(typed);
        EXPECT_EQ(p.F_size, size);
        EXPECT_EQ(p.sizeLabel(), QString::fromUtf8(label));
    }
}

// setFont takes (list index, size, bold, italic). Against the defaults, {5, 10, false, false}
// differs only in the list, so ReLoad raises once. A second ReLoad with nothing new raises
// nothing. Changing size, bold and italic then adds three more, bringing the count to 4.
TEST(FontPanel, ReLoadShowsThePropertiesAndRaisesOnlyForChangedControls)
{
    FontPanel p;
    QSignalSpy spy(&p, &FontPanel::WFontChange);
    p.setFont({5, 10, false, false});  // only the list differs
    p.ReLoad();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(p.F_name, "Impact");
    EXPECT_EQ(p.listRow(), 5);
    p.ReLoad();
    EXPECT_EQ(spy.count(), 1);
    p.setFont({5, 20, true, true});
    p.ReLoad();
    EXPECT_EQ(spy.count(), 4);
    EXPECT_TRUE(p.boldBox());
    EXPECT_EQ(p.spinner(), 20);
}

TEST_F(PanelsTest, FontGoesToThePartThePanelsName)
{
    tools.font.setFont({5, 14, true, false});  // Impact
    tools.font.ReLoad();                       // the guard is down but nothing is selected yet
    PanelModes modes;

    modes.pTxt_Fnt = false;  // a text window out of font mode keeps its fonts
    EXPECT_TRUE(applyFont(doc, of(ElementKind::TxtBoxes), modes, tools.font).isEmpty());
    EXPECT_EQ(textWindow().T_Lbl_FontName, "Tahoma");

    modes.pTxt_Fnt = true;
    modes.pTxt_Head = true;
    applyFont(doc, of(ElementKind::TxtBoxes), modes, tools.font);
    EXPECT_EQ(textWindow().T_Lbl_FontName, "Impact");
    EXPECT_EQ(textWindow().T_Lbl_FnI, 5);
    EXPECT_EQ(textWindow().T_Lbl_FontSize, 14);
    // Writing the heading font leaves the body font as it was.
    EXPECT_EQ(textWindow().T_Txt_FontName, "MS Sans Serif");

    modes.pTxt_Head = false;
    const PanelChange body = applyFont(doc, of(ElementKind::TxtBoxes), modes, tools.font);
    EXPECT_EQ(textWindow().T_Txt_FontName, "Impact");
    EXPECT_TRUE(textWindow().T_Txt_FontBold);
    // Undo restores both the body's name and its bold flag, not just the name.
    body.undo();
    EXPECT_EQ(textWindow().T_Txt_FontName, "MS Sans Serif");
    EXPECT_FALSE(textWindow().T_Txt_FontBold);

    modes.pFot_Head = false;
    // With pFot_Head false, only the text font index of the picture text changes; the heading
    // index stays 0.
    applyFont(doc, of(ElementKind::Fotos), modes, tools.font);
    EXPECT_EQ(pictureText().F_Txt_FntI, 5);
    EXPECT_EQ(pictureText().F_Lbl_FntI, 0);

    applyFont(doc, of(ElementKind::Lenta), modes, tools.font);
    EXPECT_EQ(textLine().L_Txt_FontName, "Impact");
    EXPECT_EQ(textLine().L_Txt_FontNamI, 5);

    applyFont(doc, of(ElementKind::Banners), modes, tools.font);
    EXPECT_EQ(banner().B_Txt_FnI, 5);
    EXPECT_EQ(banner().B_Txt_FontSize, 14);

    // The page and the guestbook take no font, so both calls give an empty change.
    EXPECT_TRUE(applyFont(doc, ToolSelection::page(), modes, tools.font).isEmpty());
    EXPECT_TRUE(applyFont(doc, ToolSelection::guestbook(), modes, tools.font).isEmpty());
}

TEST_F(PanelsTest, FontOfTheMenuFollowsItsKind)
{
    tools.font.setFont({1, 12, false, true});  // Arial
    tools.font.ReLoad();
    applyFont(doc, ToolSelection::menu(), PanelModes(), tools.font);
    const TextLink &link = *doc.menu.currentLink();
    EXPECT_EQ(link.FontName, "Arial");
    EXPECT_EQ(link.FontSize, 12.0f);
    EXPECT_TRUE(link.FontItalic);
    // The link's Tag stores the list index as text, and fontOf uses it to find the font again.
    EXPECT_EQ(link.Tag, "1");
    EXPECT_EQ(fontOf(link, 8).namI, 1);  // reloading finds Arial by its position

    doc.menu.ButtonsMode = true;
    // In button mode the new size goes only to the caption font; the text link keeps 12.
    tools.font.spinnerChanged(16);
    applyFont(doc, ToolSelection::menu(), PanelModes(), tools.font);
    EXPECT_EQ(doc.menu.buttonCaptionFont.size, 16.0f);
    EXPECT_EQ(link.FontSize, 12.0f);
}
