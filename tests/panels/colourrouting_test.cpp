/*
 * Checks that applyColour writes a palette cell's platform value and web text into whichever part
 * of the selected element the panel modes name, and returns a PanelChange that can undo and redo
 * the write. Each ColourRow pairs an element kind with a setter for the mode flags and an accessor
 * for the two fields that should receive the colour. Every row is run against three cells, and the
 * writes accumulate in one fixture document. The later tests cover parts that must stay unchanged,
 * pictures, an empty selection, the page, the menu with and without a colour request, guestbook
 * colour pairs and the caption of a button menu.
 */
#include "app/platformcolor.h"
#include "panels/colourrouting.h"
#include "panelkit.h"

#include <functional>

namespace {

// One routing case. The name appears only in failure traces. The kind picks element 1 of that
// kind, the mode lambda sets the flags that choose the part, and target reads back the pair
// (platform value, web text) from the two fields that part should have received.
struct ColourRow
{
    const char *name;
    ElementKind kind;
    std::function<void(PanelModes &)> mode;
    // Returns the pair by value, so the before and after snapshots in the loop are independent
    // copies and can be compared after later writes.
    std::function<std::pair<quint32, QString>(PageDocument &)> target;
};

}  // namespace

TEST_F(PanelsTest, PaletteRoutesEveryElementPartByItsPanelModes)
{
    using K = ElementKind;
    // Lenta and Banners have two parts, switched by a single font flag. TxtBoxes and Fotos have
    // four, chosen by the font flag together with the heading flag.
    const std::vector<ColourRow> rows = {
        {"Lenta text", K::Lenta, [](PanelModes &m) { m.lineFnt = true; },
         [](PageDocument &d) {
             auto &e = *d.Lenta.at(1);
             return std::pair{e.L_Txt_ForeColor, e.L_H_ForeColor};
         }},
        {"Lenta back", K::Lenta, [](PanelModes &m) { m.lineFnt = false; },
         [](PageDocument &d) {
             auto &e = *d.Lenta.at(1);
             return std::pair{e.L_Txt_BackColor, e.L_H_BackColor};
         }},
        {"TxtBoxes body font", K::TxtBoxes,
         [](PanelModes &m) {
             m.pTxt_Fnt = true;
             m.pTxt_Head = false;
         },
         [](PageDocument &d) {
             auto &e = *d.TxtBoxes.at(1);
             return std::pair{e.T_Txt_ForeColor, e.T_TxtH_ForeColor};
         }},
        {"TxtBoxes heading font", K::TxtBoxes,
         [](PanelModes &m) {
             m.pTxt_Fnt = true;
             m.pTxt_Head = true;
         },
         [](PageDocument &d) {
             auto &e = *d.TxtBoxes.at(1);
             return std::pair{e.T_Lbl_ForeColor, e.T_Lbl_H_ForeColor};
         }},
        {"TxtBoxes heading back", K::TxtBoxes,
         [](PanelModes &m) {
             m.pTxt_Fnt = false;
             m.pTxt_Head = true;
         },
         [](PageDocument &d) {
             auto &e = *d.TxtBoxes.at(1);
             return std::pair{e.T_Lbl_BackColor, e.T_Lbl_H_BackColor};
         }},
        {"TxtBoxes body back", K::TxtBoxes,
         [](PanelModes &m) {
             m.pTxt_Fnt = false;
             m.pTxt_Head = false;
         },
         [](PageDocument &d) {
             auto &e = *d.TxtBoxes.at(1);
             return std::pair{e.T_Txt_BackColor, e.T_TxtH_BackColor};
         }},
        {"Fotos text font", K::Fotos,
         [](PanelModes &m) {
             m.pFot_Head = false;
             m.pFot_Fnt = true;
         },
         [](PageDocument &d) {
             auto &e = *d.Fotos.at(1);
             return std::pair{e.F_Txt_ForeColor, e.F_TxtH_ForeColor};
         }},
        {"Fotos text back", K::Fotos,
         [](PanelModes &m) {
             m.pFot_Head = false;
             m.pFot_Fnt = false;
         },
         [](PageDocument &d) {
             auto &e = *d.Fotos.at(1);
             return std::pair{e.F_Txt_BackColor, e.F_TxtH_BackColor};
         }},
        {"Fotos heading font", K::Fotos,
         [](PanelModes &m) {
             m.pFot_Head = true;
             m.pFot_Fnt = true;
         },
         [](PageDocument &d) {
             auto &e = *d.Fotos.at(1);
             return std::pair{e.F_Lbl_ForeColor, e.F_Lbl_H_ForeColor};
         }},
        {"Fotos heading back", K::Fotos,
         [](PanelModes &m) {
             m.pFot_Head = true;
             m.pFot_Fnt = false;
         },
         [](PageDocument &d) {
             auto &e = *d.Fotos.at(1);
             return std::pair{e.F_Lbl_BackColor, e.F_Lbl_H_BackColor};
         }},
        {"Banners caption", K::Banners, [](PanelModes &m) { m.bannerFnt = true; },
         [](PageDocument &d) {
             auto &e = *d.Banners.at(1);
             // For the banner caption, the platform value sits in a B_Txt_ field while the web
             // text sits in a B_Lbl_H_ field; the row pins this pairing as the code writes it.
             return std::pair{e.B_Txt_ForeColor, e.B_Lbl_H_ForeColor};
         }},
        {"Banners back", K::Banners, [](PanelModes &m) { m.bannerFnt = false; },
         [](PageDocument &d) {
             auto &e = *d.Banners.at(1);
             return std::pair{e.B_Txt_BackColor, e.B_Lbl_H_BackColor};
         }},
    };
    // "DarkGray " keeps its blank; "#C9CACD" is painted D3D3D3; the
    // transparent cell gives "window" and the system window colour.
    const std::vector<int> cells = {3, 5, 140};
    // Rows run in table order over one document, so each row starts from whatever earlier rows and
    // cells left in that element.
    for (const ColourRow &row : rows) {
        for (int number : cells) {
            // A failure is labelled with the row and cell, for example "Fotos heading back c140".
            SCOPED_TRACE(std::string(row.name) + " c" + std::to_string(number));
            const PaletteCell &cell = *palette::cell(number);
            // A default-constructed PanelModes for every cell, so flags set by one row's lambda
            // never carry over into another row.
            PanelModes modes;
            row.mode(modes);
            // Captured so that undo can be checked against the exact pair the element held
            // beforehand.
            const auto before = row.target(doc);
            // The value is passed as decimal text, so cell 5 sends the decimal form of 0xD3D3D3
            // together with "#C9CACD".
            const PanelChange change = applyColour(doc, of(row.kind), modes,
                                                   platformcolor::toDecimalText(cell.platformValue()), cell.webText());
            // The web text must be stored exactly as the cell gives it, including the trailing
            // blank of "DarkGray ".
            EXPECT_EQ(row.target(doc), std::pair(cell.platformValue(), cell.webText()));
            // Undo and redo are checked only when the write actually changed the pair. A write
            // that leaves the pair as it was is not required to produce a non-empty change.
            if (before != row.target(doc)) {
                ASSERT_FALSE(change.isEmpty());
                change.undo();
                EXPECT_EQ(row.target(doc), before);
                // Redo puts the colour back, so the next cell starts from the state after this
                // apply.
                change.redo();
            }
        }
    }
}

// In heading-font mode on a text window, only the heading's foreground changes and the body text
// colour stays. A picture selection and an empty ToolSelection both get an empty change.
TEST_F(PanelsTest, PaletteLeavesOtherPartsAndThePictureAlone)
{
    PanelModes modes;
    modes.pTxt_Fnt = true;
    modes.pTxt_Head = true;
    const TextWindow &e = textWindow();
    const quint32 bodyFore = e.T_Txt_ForeColor;
    applyColour(doc, of(ElementKind::TxtBoxes), modes, "255", "Red");
    EXPECT_EQ(e.T_Lbl_ForeColor, 255u);
    EXPECT_EQ(e.T_Txt_ForeColor, bodyFore);

    EXPECT_TRUE(applyColour(doc, of(ElementKind::JPics), modes, "255", "Red").isEmpty());
    // A default ToolSelection has nothing selected, so there is nowhere to put the colour.
    EXPECT_TRUE(applyColour(doc, ToolSelection(), modes, "255", "Red").isEmpty());
}

TEST_F(PanelsTest, PaletteColoursPageMenuAndGuestbook)
{
    PanelModes modes;
    // The page takes both the value and the name as given.
    applyColour(doc, ToolSelection::page(), modes, "13499135", "LemonChiffon");
    EXPECT_EQ(doc.PageColor, 13499135u);
    EXPECT_EQ(doc.PageColorName, "LemonChiffon");

    // No request, text links: the current page's link text colour only.
    const quint32 frameBack = doc.menu.Frame1.BackColor;
    // Default modes have no colour request, so the colour goes to the current link's text. The
    // frame is untouched and no rearrangement is asked for.
    PanelChange c = applyColour(doc, ToolSelection::menu(), modes, "255", "Red");
    EXPECT_EQ(doc.menu.currentLink()->ForeColor, 255u);
    EXPECT_EQ(doc.menu.Frame1.BackColor, frameBack);
    EXPECT_FALSE(c.rearrangeTools);

    // With a request, the same call colours the menu frame instead, records the name and sets
    // rearrangeTools.
    modes.menuColourRequest = true;
    c = applyColour(doc, ToolSelection::menu(), modes, "65280", "Lime");
    EXPECT_EQ(doc.menu.Frame1.BackColor, 65280u);
    EXPECT_EQ(doc.MenuColorName, "Lime");
    EXPECT_TRUE(c.rearrangeTools);

    // The guestbook's list position selects the colour pair.
    const std::vector<std::pair<int, int>> pairs = {{0, 12}, {1, 14}, {2, 15}, {3, 13}, {4, 16}, {12, 24}};
    for (auto [position, pair] : pairs) {
        modes.guestbookPart = position;
        const QString web = QStringLiteral("c%1").arg(position);
        // For position 3, "103" should land in GbCw(13) and "c3" in GbCa(13).
        applyColour(doc, ToolSelection::guestbook(), modes, QString::number(position + 100), web);
        EXPECT_EQ(doc.Gbook.GbCa(pair), web) << position;
        EXPECT_EQ(doc.Gbook.GbCw(pair), QString::number(position + 100)) << position;
    }
}

TEST_F(PanelsTest, PaletteColourOfAButtonMenuIsTheCaptionColour)
{
    doc.menu.ButtonsMode = true;
    // With ButtonsMode set, the menu colour goes to the button caption. 16711680 is 0xFF0000.
    applyColour(doc, ToolSelection::menu(), PanelModes(), "16711680", "Blue");
    EXPECT_EQ(doc.menu.buttonCaptionColor, 16711680u);
}
