#pragma once

#include <QObject>
#include <QString>

// A font as the font panel hands it on: list position, point size, bold, italic.
struct PanelFont
{
    qint16 namI = 8;
    qint16 size = 10;
    bool bold = false;
    bool italic = false;
};

// The font panel W_PanFont: one of the ten fonts, a size of 8 to 40 points,
// bold and italic. The properties change nothing on screen until ReLoad; the
// controls' state is kept here so that the widget only shows it.
class FontPanel : public QObject
{
    Q_OBJECT

public:
    static constexpr int MinSize = 8, MaxSize = 40, StartSize = 10;
    static constexpr int StartFont = 8;  // "MS Sans Serif"

    explicit FontPanel(QObject *parent = nullptr);

    QString F_name;
    qint16 F_namI = StartFont;
    qint16 F_size = StartSize;
    bool F_bold = false;
    bool F_italic = false;

    // The controls.
    int listRow() const { return m_listRow; }
    int spinner() const { return m_spinner; }
    bool boldBox() const { return m_boldBox; }
    bool italicBox() const { return m_italicBox; }
    // "Размер", a line break, then the size × 10 and " %".
    QString sizeLabel() const { return m_sizeLabel; }
    static QString sizeLabelFor(int size);

    // Takes a font into the properties (not yet shown).
    void setFont(const PanelFont &font);
    PanelFont font() const { return {F_namI, F_size, F_bold, F_italic}; }

    // Shows the properties in the controls; each control that changes runs its
    // change step, so WFontChange may be raised meanwhile.
    void ReLoad();

    // User actions.
    void listClicked(int row);
    void spinnerChanged(int value);
    void boldClicked(bool ticked);
    void italicClicked(bool ticked);

signals:
    void WFontChange();

private:
    void changeStep();

    int m_listRow = StartFont;
    int m_spinner = StartSize;
    bool m_boldBox = false;
    bool m_italicBox = false;
    QString m_sizeLabel;
};
