/*
 * Holds the colour palette. A fixed table gives each cell its number, grid row and column, texts,
 * RGB swatch and white-caption flag. ColourPalette tracks the web and decimal platform forms of
 * the chosen colour, the name label's text and background, and the marked cell. Cells are found by
 * their number, not their table position. choose handles a click and raises WcolClick; showColour
 * marks the cell that matches a web text or falls back to parsing it as a colour.
 */
#include "panels/palette.h"

#include "app/platformcolor.h"

#include <QColor>

namespace {

// Cells are 180 wide and 195 high on a grid pitch of 210 by 240, leaving gaps of 30 and 45 between
// neighbours.
constexpr int CellWidth = 180, CellHeight = 195;
// The transparent cell is 435 wide, so from column 1 it reaches across columns 2 and 3, which row
// 1 leaves empty.
constexpr int TransparentWidth = 435;

// clang-format off
constexpr std::array<PaletteCell, palette::CellCount> Cells{{
    {140, 1, 1, u"window", u"прозрачный", 0, false},
    {0, 1, 4, u"Black", nullptr, 0x000000, true},
    {1, 1, 5, u"DimGray", nullptr, 0x696969, true},
    {2, 1, 6, u"Gray", nullptr, 0x808080, true},
    {3, 1, 7, u"DarkGray ", nullptr, 0xA9A9A9, true},
    {4, 1, 8, u"Silver", nullptr, 0xC0C0C0, false},
    {5, 1, 9, u"#C9CACD", u"LightGray", 0xD3D3D3, false},
    {6, 1, 10, u"Gainsboro", nullptr, 0xDCDCDC, false},
    {7, 1, 11, u"WhiteSmoke", nullptr, 0xF5F5F5, false},
    {62, 2, 1, u"DarkOliveGreen", nullptr, 0x556B2F, true},
    {56, 2, 2, u"Olive", nullptr, 0x808000, true},
    {53, 2, 3, u"DarkKhaki", nullptr, 0xBDB76B, true},
    {50, 2, 4, u"Khaki", nullptr, 0xF0E68C, false},
    {52, 2, 5, u"PaleGoldenrod", nullptr, 0xEEE8AA, false},
    {51, 2, 6, u"LemonChiffon", nullptr, 0xFFFACD, false},
    {55, 2, 7, u"LightGoldenrodYellow", nullptr, 0xFAFAD2, false},
    {54, 2, 8, u"Beige", nullptr, 0xF5F5DC, false},
    {101, 2, 9, u"AliceBlue", nullptr, 0xF0F8FF, false},
    {78, 2, 10, u"MintCream", nullptr, 0xF5FFFA, false},
    {74, 2, 11, u"Honeydew", nullptr, 0xF0FFF0, false},
    {28, 3, 1, u"SaddleBrown", nullptr, 0x8B4513, true},
    {25, 3, 2, u"Sienna", nullptr, 0xA0522D, true},
    {21, 3, 3, u"DarkSalmon", nullptr, 0xE9967A, false},
    {29, 3, 4, u"SandyBrown", nullptr, 0xF4A460, false},
    {43, 3, 5, u"Wheat", nullptr, 0xF5DEB3, false},
    {40, 3, 6, u"PapayaWhip", nullptr, 0xFFEFD5, false},
    {48, 3, 7, u"Cornsilk", nullptr, 0xFFF8DC, false},
    {58, 3, 8, u"LightYellow", nullptr, 0xFFFFE0, false},
    {59, 3, 9, u"Ivory", nullptr, 0xFFFFF0, false},
    {45, 3, 10, u"FloralWhite", nullptr, 0xFFFAF0, false},
    {17, 3, 11, u"Snow", nullptr, 0xFFFAFA, false},
    {46, 4, 1, u"DarkGoldenrod", nullptr, 0xB8860B, true},
    {31, 4, 2, u"Peru", nullptr, 0xCD853F, false},
    {47, 4, 3, u"Goldenrod", nullptr, 0xDAA520, false},
    {36, 4, 4, u"Tan", nullptr, 0xD2B48C, false},
    {35, 4, 5, u"BurlyWood", nullptr, 0xDEB887, false},
    {30, 4, 6, u"PeachPuff", nullptr, 0xFFDAB9, false},
    {38, 4, 7, u"NavajoWhite", nullptr, 0xFFDEAD, false},
    {33, 4, 8, u"Bisque ", nullptr, 0xFFE4C4, false},
    {37, 4, 9, u"AntiqueWhite", nullptr, 0xFAEBD7, false},
    {39, 4, 10, u"BlanchedAlmond", nullptr, 0xFFEBCD, false},
    {136, 4, 11, u"LavenderBlush", nullptr, 0xFFF0F5, false},
    {14, 5, 1, u"Maroon", nullptr, 0x800000, true},
    {15, 5, 2, u"DarkRed", nullptr, 0x8B0000, true},
    {11, 5, 3, u"Brown", nullptr, 0xA52A2A, true},
    {12, 5, 4, u"Firebrick", nullptr, 0xB22222, true},
    {10, 5, 5, u"IndianRed", nullptr, 0xCD5C5C, true},
    {27, 5, 6, u"Chocolate", nullptr, 0xD2691E, true},
    {13, 5, 7, u"LightCoral", nullptr, 0xF08080, true},
    {19, 5, 8, u"Salmon", nullptr, 0xFA8072, false},
    {139, 5, 9, u"Pink", nullptr, 0xFFC0CB, false},
    {44, 5, 10, u"OldLace", nullptr, 0xFDF5E6, false},
    {26, 5, 11, u"SeaShell", nullptr, 0xFFF5EE, false},
    {16, 6, 1, u"Red", nullptr, 0xFF0000, false},
    {23, 6, 2, u"OrangeRed", nullptr, 0xFF4500, false},
    {134, 6, 3, u"DeepPink", nullptr, 0xFF1493, false},
    {20, 6, 4, u"Tomato", nullptr, 0xFF6347, true},
    {22, 6, 5, u"Coral", nullptr, 0xFF7F50, false},
    {34, 6, 6, u"DarkOrange", nullptr, 0xFF8C00, false},
    {42, 6, 7, u"Orange", nullptr, 0xFFA500, false},
    {24, 6, 8, u"LightSalmon", nullptr, 0xFFA07A, false},
    {49, 6, 9, u"Gold", nullptr, 0xFFD700, false},
    {57, 6, 10, u"Yellow", nullptr, 0xFFFF00, false},
    {131, 6, 11, u"#FFFFC0", u"YellowWhite", 0xFFFFC0, false},
    {135, 7, 1, u"HotPink", nullptr, 0xFF69B4, false},
    {130, 7, 2, u"Magenta", nullptr, 0xFF00FF, false},
    {97, 7, 3, u"DeepSkyBlue", nullptr, 0x00BFFF, false},
    {93, 7, 4, u"DarkTurquoise", nullptr, 0x00CED1, false},
    {82, 7, 5, u"Turquoise", nullptr, 0x40E0D0, false},
    {89, 7, 6, u"Aqua", nullptr, 0x00FFFF, false},
    {90, 7, 7, u"Cyan", nullptr, 0x00FFFF, false},
    {128, 7, 8, u"#E0F9E0", u"GreenWhite", 0xE0F9E0, false},
    {91, 7, 9, u"LightCyan", nullptr, 0xE0FFFF, false},
    {41, 7, 10, u"Moccasin", nullptr, 0xFFE4B5, false},
    {92, 7, 11, u"Azure", nullptr, 0xF0FFFF, false},
    {83, 8, 1, u"LightSeaGreen", nullptr, 0x20B2AA, true},
    {80, 8, 2, u"MediumAquamarine", nullptr, 0x66CDAA, false},
    {69, 8, 3, u"LightGreen", nullptr, 0x90EE90, false},
    {64, 8, 4, u"Chartreuse", nullptr, 0x7FFF00, false},
    {73, 8, 5, u"Lime", nullptr, 0x00FF00, false},
    {65, 8, 6, u"LawnGreen", nullptr, 0x7CFC00, false},
    {70, 8, 7, u"PaleGreen", nullptr, 0x98FB98, false},
    {63, 8, 8, u"GreenYellow", nullptr, 0xADFF2F, false},
    {79, 8, 9, u"MediumSpringGreen", nullptr, 0x00FA9A, false},
    {77, 8, 10, u"SpringGreen", nullptr, 0x00FF7F, false},
    {81, 8, 11, u"Aquamarine", nullptr, 0x7FFFD4, false},
    {85, 9, 1, u"DarkSlateGray", nullptr, 0x2F4F4F, true},
    {71, 9, 2, u"DarkGreen", nullptr, 0x006400, true},
    {72, 9, 3, u"Green", nullptr, 0x008000, true},
    {75, 9, 4, u"SeaGreen", nullptr, 0x2E8B57, true},
    {67, 9, 5, u"ForestGreen", nullptr, 0x228B22, true},
    {60, 9, 6, u"OliveDrab", nullptr, 0x6B8E23, true},
    {76, 9, 7, u"MediumSeaGreen", nullptr, 0x3CB371, true},
    {66, 9, 8, u"DarkSeaGreen", nullptr, 0x8FBC8F, true},
    {61, 9, 9, u"YellowGreen", nullptr, 0x9ACD32, false},
    {68, 9, 10, u"LimeGreen", nullptr, 0x32CD32, false},
    {84, 9, 11, u"MediumTurquoise", nullptr, 0x48D1CC, false},
    {103, 10, 1, u"SlateGray", nullptr, 0x708090, true},
    {104, 10, 2, u"LightSlateGray", nullptr, 0x778899, true},
    {87, 10, 3, u"Teal", nullptr, 0x008080, true},
    {88, 10, 4, u"DarkCyan", nullptr, 0x008B8B, true},
    {94, 10, 5, u"CadetBlue", nullptr, 0x5F9EA0, true},
    {105, 10, 6, u"LightSteelBlue", nullptr, 0xB0C4DE, false},
    {98, 10, 7, u"SkyBlue", nullptr, 0x87CEEB, false},
    {99, 10, 8, u"LightSkyBlue", nullptr, 0x87CEFA, false},
    {96, 10, 9, u"LightBlue ", nullptr, 0xADD8E6, false},
    {95, 10, 10, u"PowderBlue", nullptr, 0xB0E0E6, false},
    {86, 10, 11, u"PaleTurquoise", nullptr, 0xAFEEEE, false},
    {111, 11, 1, u"DarkBlue", nullptr, 0x00008B, true},
    {110, 11, 2, u"Navy", nullptr, 0x000080, true},
    {116, 11, 3, u"DarkSlateBlue", nullptr, 0x483D8B, true},
    {112, 11, 4, u"MediumBlue", nullptr, 0x0000CD, true},
    {113, 11, 5, u"Blue", nullptr, 0x0000FF, true},
    {117, 11, 6, u"MediumSlateBlue", nullptr, 0x7B68EE, true},
    {115, 11, 7, u"SlateBlue", nullptr, 0x6A5ACD, true},
    {107, 11, 8, u"RoyalBlue", nullptr, 0x4169E1, true},
    {100, 11, 9, u"SteelBlue", nullptr, 0x4682B4, true},
    {102, 11, 10, u"DodgerBlue", nullptr, 0x1E90FF, true},
    {106, 11, 11, u"CornflowerBlue", nullptr, 0x6495ED, true},
    {108, 12, 1, u"MidnightBlue", nullptr, 0x191970, true},
    {9, 12, 2, u"RosyBrown", nullptr, 0xBC8F8F, true},
    {133, 12, 3, u"MediumVioletRed", nullptr, 0xC71585, true},
    {138, 12, 4, u"Crimson", nullptr, 0xDC143C, true},
    {137, 12, 5, u"PaleVioletRed", nullptr, 0xDB7093, false},
    {132, 12, 6, u"Orchid", nullptr, 0xDA70D6, false},
    {126, 12, 7, u"Violet", nullptr, 0xEE82EE, false},
    {124, 12, 8, u"Thistle", nullptr, 0xD8BFD8, false},
    {109, 12, 9, u"Lavender", nullptr, 0xE6E6FA, false},
    {114, 12, 10, u"GhostWhite", nullptr, 0xF8F8FF, false},
    {8, 12, 11, u"White", nullptr, 0xFFFFFF, false},
    {120, 13, 1, u"Indigo", nullptr, 0x4B0082, true},
    {127, 13, 2, u"Purple", nullptr, 0x800080, true},
    {129, 13, 3, u"DarkMagenta", nullptr, 0x8B008B, true},
    {122, 13, 4, u"DarkViolet", nullptr, 0x9400D3, true},
    {121, 13, 5, u"DarkOrchid", nullptr, 0x9932CC, true},
    {119, 13, 6, u"BlueViolet", nullptr, 0x8A2BE2, true},
    {118, 13, 7, u"MediumPurple", nullptr, 0x9370DB, true},
    {123, 13, 8, u"MediumOrchid", nullptr, 0xBA55D3, true},
    {125, 13, 9, u"Plum", nullptr, 0xDDA0DD, false},
    {18, 13, 10, u"MistyRose ", nullptr, 0xFFE4E1, false},
    {32, 13, 11, u"Linen", nullptr, 0xFAF0E6, false},
}};
// clang-format on

}  // namespace

quint32 PaletteCell::platformValue() const
{
    // The transparent cell ignores its swatch and takes the platform's window colour.
    if (transparent())
        return platformcolor::Window;
    // Swaps the red and blue bytes and keeps green in place: Tomato 0xFF6347 becomes 0x4763FF.
    return ((swatchRgb & 0xFF) << 16) | (swatchRgb & 0xFF00) | ((swatchRgb >> 16) & 0xFF);
}

QRect PaletteCell::place() const
{
    // Row and column count from 1, so row 1, column 4 lands at x 30 + 630 = 660, y 360.
    return QRect(30 + 210 * (column - 1), 360 + 240 * (row - 1), transparent() ? TransparentWidth : CellWidth,
                 CellHeight);
}

namespace palette {

const std::array<PaletteCell, CellCount> &cells()
{
    return Cells;
}

const PaletteCell *cell(int number)
{
    // A linear search by cell number, which differs from table position: number 0 is the second
    // entry. The first cell with the number is returned, or null if no cell has it.
    for (const PaletteCell &c : Cells)
        if (c.number == number)
            return &c;
    return nullptr;
}

}  // namespace palette

ColourPalette::ColourPalette(QObject *parent) : QObject(parent)
{
    // The panel opens on the transparent cell, with its web text, its platform value as decimal
    // text, and its shown name on its own colour.
    const PaletteCell &start = *palette::cell(palette::TransparentCell);
    m_web = start.webText();
    m_win = platformcolor::toDecimalText(start.platformValue());
    m_nameLabel = start.nameShown();
    m_nameBack = start.platformValue();
}

void ColourPalette::choose(int number)
{
    // An unknown number is ignored: no state changes and no signal is raised.
    const PaletteCell *c = palette::cell(number);
    if (!c)
        return;
    // Both forms of the colour are kept, the web text and the platform value written in decimal.
    m_web = c->webText();
    m_win = platformcolor::toDecimalText(c->platformValue());
    m_nameWhite = c->whiteText;
    // A cell drawn with white text is remembered in m_whiteCells; the flag is only set here and
    // never cleared.
    if (c->whiteText)
        m_whiteCells[size_t(number)] = true;
    // While the signal runs, handlers see no marked cell and a label showing the web text. Only
    // afterwards is the cell marked and its shown name put on the label.
    m_marked = -1;  // every caption cleared
    m_nameLabel = m_web;
    m_nameBack = c->platformValue();
    emit WcolClick();
    m_marked = number;
    m_nameLabel = c->nameShown();
}

// Unlike choose, this raises no WcolClick and leaves m_web, m_win and m_whiteCells untouched.
void ColourPalette::showColour(const QString &webText)
{
    // An exact match on a cell's web text, case and spaces included, marks that cell and takes its
    // name, colour and text colour.
    for (const PaletteCell &c : palette::cells()) {
        if (c.webText() == webText) {
            m_nameLabel = c.nameShown();
            m_nameBack = c.platformValue();
            m_nameWhite = c.whiteText;
            m_marked = c.number;
            return;
        }
    }
    // Otherwise the text is parsed as a colour after trimming, while the label keeps it untrimmed.
    // A text that does not parse shows on the panel's background colour.
    const QColor named(webText.trimmed());
    m_nameLabel = webText;
    m_nameBack = platformcolor::fromQColor(named.isValid() ? named : QColor::fromRgb(palette::PanelBackRgb));
    // White text appears only on a parsed colour with lightness below 128. So "navy", which misses
    // the table's "Navy", parses to lightness 64 and gets white text; an invalid name never does.
    m_nameWhite = named.isValid() && named.lightness() < 128;
    // No cell is marked for a colour outside the table.
    m_marked = -1;
}
