#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <array>

// The page description panel W_PanMeta as a model: the page title and the six
// keywords as the boxes show them and as they are stored. The boxes keep what
// the user typed; the stored values M_TITLE and M_KeyW are cleaned of the
// characters that would break the page's head.
class MetaPanel : public QObject
{
    Q_OBJECT

public:
    static constexpr int KeywordCount = 6;
    // Where the tool window shows the panel, twips.
    static constexpr QPoint PlaceOnToolWindow{240, 600};

    using QObject::QObject;

    // Removes every > < / \ . " : ; and @.
    static QString cleaned(const QString &text);

    QString M_TITLE;
    std::array<QString, KeywordCount> M_KeyW;

    // The texts the boxes show.
    const QString &titleBox() const { return m_titleBox; }
    const QString &keywordBox(int i) const { return m_keywordBoxes.at(size_t(i)); }

    // LoadMETA: writes the stored values into the boxes. The title box raises
    // its change as the user's typing does; the keyword boxes are ignored
    // while they are filled.
    void LoadMETA();

    // What a change of keyword box i asks of the panel's window.
    struct KeywordChange
    {
        int moveFocusTo = -1;  // the box that takes the input focus, or -1
        bool tooMany = false;  // the last box was cut at its blank: beep and warn
    };

    // The user changed the title box.
    void titleBoxChanged(const QString &text);
    // The user changed keyword box i. A blank in boxes 0 to 4 passes the focus
    // to the next box, so that each box holds one word; a blank in the last box
    // cuts the box before it.
    KeywordChange keywordBoxChanged(int i, const QString &text);

signals:
    // The title or a keyword changed; the stored values are to be copied into
    // the page.
    void pMetaChng();

private:
    QString m_titleBox;
    std::array<QString, KeywordCount> m_keywordBoxes;
    bool m_loading = false;
};
