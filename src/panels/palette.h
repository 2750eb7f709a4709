#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <array>

// One cell of the colour palette W_PanCol: 140 named web colours in a grid of
// 13 rows and 11 columns, and the transparent cell c140 across the first three
// columns of row 1.
struct PaletteCell
{
    int number;             // c0 ... c140
    int row;                // 1 ... 13
    int column;             // 1 ... 11 (the first of the columns it covers)
    const char16_t *web;    // Web_color, blanks included ("DarkGray ")
    const char16_t *shown;  // the name label's text after the choice; nullptr: the web text
    quint32 swatchRgb;      // 0xRRGGBB; unused for the transparent cell
    bool whiteText;         // name label and the "X" mark are white

    bool transparent() const { return number == 140; }
    QString webText() const { return QString::fromUtf16(web); }
    QString nameShown() const { return shown ? QString::fromUtf16(shown) : webText(); }
    // The platform colour value (the system window colour for the transparent cell).
    quint32 platformValue() const;
    // Place and size on the panel, twips.
    QRect place() const;
};

namespace palette {

inline constexpr int CellCount = 141;
inline constexpr int TransparentCell = 140;
inline constexpr QSize PanelSize{2400, 3510};
inline constexpr QRect NameLabel{120, 60, 2115, 255};
inline constexpr quint32 PanelBackRgb = 0xFFFACD;

// All cells, row by row, left to right.
const std::array<PaletteCell, CellCount> &cells();
// The cell cN, or nullptr.
const PaletteCell *cell(int number);

}  // namespace palette

// The palette's state: the chosen colour in both forms and what the name label
// and the cells show. The widget draws it and passes clicks to choose().
class ColourPalette : public QObject
{
    Q_OBJECT

public:
    explicit ColourPalette(QObject *parent = nullptr);

    QString Web_color() const { return m_web; }
    QString Win_color() const { return m_win; }

    // The name label: caption, background (platform value), white text.
    QString nameLabel() const { return m_nameLabel; }
    quint32 nameLabelBack() const { return m_nameBack; }
    bool nameLabelWhite() const { return m_nameWhite; }
    // The cell carrying "X", or -1 while the choice is being handled.
    int markedCell() const { return m_marked; }
    // Whether a cell's own text has been made white by a choice (it stays so).
    bool cellTextWhite(int number) const { return m_whiteCells.at(size_t(number)); }

    // A click on cell cN. Does nothing for a number outside the palette.
    void choose(int number);
    // Shows the colour the selected part has (its web text) in the name label
    // and marks its cell, without choosing it; a text no cell has is shown as
    // it is, on that colour where it names one.
    void showColour(const QString &webText);

signals:
    // A colour was chosen: Web_color, Win_color and the name label are set.
    void WcolClick();

private:
    QString m_web;
    QString m_win;
    QString m_nameLabel;
    quint32 m_nameBack = 0;
    bool m_nameWhite = false;
    int m_marked = palette::TransparentCell;
    std::array<bool, palette::CellCount> m_whiteCells{};
};
