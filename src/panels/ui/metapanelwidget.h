#pragma once

#include <QWidget>

#include <array>

class Asker;
class MetaPanel;
class QLabel;
class QLineEdit;
class QTextEdit;

// W_PanMeta on the tool window: the page title box and the six keyword boxes
// over the page description model. The page colour palette follows below it.
class MetaPanelWidget : public QWidget
{
    Q_OBJECT
public:
    MetaPanelWidget(MetaPanel &model, Asker &asker, QWidget *parent = nullptr);

    // The warning of the last keyword box goes through this asker.
    void setAsker(Asker &asker) { m_asker = &asker; }

    // Fills the boxes from the model (LoadMETA).
    void LoadMETA();

    QTextEdit *titleBox() const { return m_title; }
    QLineEdit *keywordBox(int i) const { return m_keywords.at(size_t(i)); }

    static constexpr QSize SizeTwips{2355, 3945};

private:
    void keywordEdited(int i);

    MetaPanel &m_model;
    Asker *m_asker;
    QTextEdit *m_title;
    std::array<QLineEdit *, 6> m_keywords{};
    bool m_filling = false;
};
