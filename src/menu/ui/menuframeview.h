#pragma once

#include <QFrame>
#include <QMap>

class MenuModel;
class QLabel;

// The navigation menu's frame Frame1 on the canvas with the text links and
// picture buttons of every page, shown from the menu model whenever it changes.
// Pressing the frame or any item selects the menu as a whole.
class MenuFrameView : public QFrame
{
    Q_OBJECT

public:
    MenuFrameView(MenuModel &model, QWidget *parent);

    void refresh();

    // The current page's text link shows a single border while the link
    // panel edits it.
    void setCurrentLinkBorder(bool border);

    // The widgets of the items (text links and buttons), for drop targets.
    bool isItem(const QWidget *widget) const;
    QLabel *link(int page) const { return m_links.value(page); }
    QLabel *button(int page) const { return m_buttons.value(page); }

signals:
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *itemLabel(QMap<int, QLabel *> &items, int page);

    MenuModel &m_menu;
    QMap<int, QLabel *> m_links;
    QMap<int, QLabel *> m_buttons;
    bool m_currentBorder = false;
};
