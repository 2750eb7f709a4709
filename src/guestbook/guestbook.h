#pragma once

#include "guestbook/gbpreviewlayout.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The page's one guestbook: every setting of the visitor form and of the server
// scripts, the layout of its canvas preview, and the three texts it publishes
// (the form on the page, the server script and the script's configuration).
class Guestbook : public QObject
{
    Q_OBJECT
public:
    explicit Guestbook(QObject *parent = nullptr);

    // Fixed values of the generated scripts.
    static constexpr int FieldMaxLength = 128;  // name, e-mail, URL, page name, city
    static constexpr int AdminToolWidth = 630;  // administrator's record tool table
    static constexpr int AdminUrlWidth = 240;   // URL box of the administrator's record view
    static constexpr int AdminCommentWidth = 360;

    static constexpr int FirstColour = 12;  // colour pairs GbCa12/GbCw12 ... GbCa24/GbCw24
    static constexpr int LastColour = 24;

    // Canvas geometry in twips and visibility (a page holds the guestbook or not).
    float Left = 1800, Top = 5160, Width = 8895, Height = 5970;
    bool Visible = false;

    // Properties under their interface names.
    int GbLeft() const { return m_gbLeft; }
    void setGbLeft(int twips);
    int GbTop() const { return m_gbTop; }
    void setGbTop(int twips);
    int GbWidh() const { return m_gbWidh; }
    void setGbWidh(int pixels);
    // GbCa1 ... GbCa25; GbCa8 and GbCa9 are integers kept as their decimal text.
    QString GbCa(int n) const;
    void setGbCa(int n, const QString &text);
    int GbCa8() const { return m_ca[8].toInt(); }
    void setGbCa8(int on) { setGbCa(8, QString::number(on)); }
    int GbCa9() const { return m_ca[9].toInt(); }
    // GbCw12 ... GbCw24: platform colour values as decimal text (or as stored).
    QString GbCw(int n) const;
    void setGbCw(int n, const QString &text);
    // GbLine1 ... GbLine6: the captions typed into the preview.
    QString GbLine(int n) const;
    void setGbLine(int n, const QString &text);

    // Any property by its exact name ("GbWidh", "GbCa7", "GbCw15", "GbLine3", ...).
    // Reading an unknown name gives nothing; writing one, or a non-number into a
    // number property, is refused.
    std::optional<QString> value(const QString &name) const;
    bool setValue(const QString &name, const QString &text);
    static const QStringList &propertyNames();

    // Copies the canvas place into GbLeft and GbTop (the element was dropped or loaded).
    void placeAt(float left, float top);

    // Lays the preview out for GbWidh: the preview's geometry and colours.
    GbPreviewLayout GbTune() const;
    // Tells the preview to show GbLine1 ... GbLine6 in its caption boxes (after a load).
    void GbTxtCH() { emit captionsLoaded(); }

    // The form on the page, the server script and its configuration.
    QString GBform() const;
    QString GbIndex(const QString &pageFileName) const;
    QString GbConfig() const;

    // Colour pair selected by a position of the panel's part list (0 -> 12, 1 -> 14, ...).
    static int colourPairOfListPosition(int position);
    // A colour chosen in the palette for the part at that list position.
    void setColour(int listPosition, const QString &platformDecimal, const QString &webText);

signals:
    void changed();
    void captionsLoaded();

private:
    int m_gbLeft = 200, m_gbTop = 300, m_gbWidh = 590;
    std::array<QString, 26> m_ca;    // index 1 ... 25
    std::array<QString, 25> m_cw;    // index 12 ... 24
    std::array<QString, 7> m_lines;  // index 1 ... 6
};
