/*
 * Shows the menu model's frame and its items as child widgets. refresh runs on construction and on
 * every changed signal of the model. It places the frame at its page position, then creates or
 * updates one QLabel per text link and per button, keyed by page number. It deletes the labels of
 * pages the model no longer has. A press on the frame or on any label emits activated.
 */
#include "menu/ui/menuframeview.h"

#include "app/platformcolor.h"
#include "app/twips.h"
#include "elements/fonts.h"
#include "menu/menuhtml.h"
#include "menu/menumodel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QLabel>

namespace {

// Sets the window and text colours from platform colour values; autofill makes the widget paint
// its Window colour behind itself.
void paint(QWidget *w, quint32 back, quint32 text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, platformcolor::toQColor(back));
    p.setColor(QPalette::WindowText, platformcolor::toQColor(text));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

MenuFrameView::MenuFrameView(MenuModel &model, QWidget *parent) : QFrame(parent), m_menu(model)
{
    setFocusPolicy(Qt::ClickFocus);
    connect(&model, &MenuModel::changed, this, &MenuFrameView::refresh);
    refresh();
}

QLabel *MenuFrameView::itemLabel(QMap<int, QLabel *> &items, int page)
{
    // The reference into the map lets a page's new entry, inserted as null by operator[], be
    // filled with the new label in place.
    QLabel *&label = items[page];
    if (!label) {
        // Labels are children of the frame, so they are deleted with it; the installed filter
        // routes their events to eventFilter.
        label = new QLabel(this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->installEventFilter(this);
    }
    return label;
}

void MenuFrameView::refresh()
{
    const MenuFrame &frame = m_menu.Frame1;
    // The frame and its items stand at the page pixels the menu's markup gives them.
    const QPoint frameAt(menuPx(frame.Left), menuPx(frame.Top));
    // Item positions come as page pixels from menuItemPx and are made relative to the frame,
    // because labels are placed in the frame's coordinates; sizes are rounded, then passed through
    // twips::toPx.
    const auto itemRect = [&](float left, float top, float width, float height) {
        return QRect(menuItemPx(frame.Left, left) - frameAt.x(), menuItemPx(frame.Top, top) - frameAt.y(),
                     twips::toPx(qRound(width)), twips::toPx(qRound(height)));
    };
    setGeometry(QRect(frameAt, QSize(menuPx(frame.Width), menuPx(frame.Height))));
    paint(this, frame.BackColor, frame.ForeColor);

    for (auto it = m_menu.LbLinks.cbegin(); it != m_menu.LbLinks.cend(); ++it) {
        const TextLink &l = *it;
        QLabel *label = itemLabel(m_links, it.key());
        label->setGeometry(itemRect(l.Left, l.Top, l.Width, l.Height));
        label->setFont(fonts::layoutFont(l.FontName, l.FontSize, l.FontBold, l.FontItalic));
        label->setText(QString(l.Caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        paint(label, l.BackColor, l.ForeColor);
        // Only the current page's link gets a box, and only while setCurrentLinkBorder has turned
        // the border on.
        const bool bordered = m_currentBorder && it.key() == m_menu.CurPage;
        label->setFrameShape(bordered ? QFrame::Box : QFrame::NoFrame);
        label->setVisible(l.Visible);
    }
    for (auto it = m_menu.BtnLinks.cbegin(); it != m_menu.BtnLinks.cend(); ++it) {
        const ButtonLink &b = *it;
        QLabel *label = itemLabel(m_buttons, it.key());
        label->setGeometry(itemRect(b.Left, b.Top, b.Width, b.Height));
        label->setScaledContents(true);
        label->setPixmap(QPixmap::fromImage(b.picture));
        label->setVisible(b.Visible);
    }
    // Items the menu no longer has (a removed page or button).
    for (QMap<int, QLabel *> *items : {&m_links, &m_buttons}) {
        // Picks the model map that this pass checks its labels against.
        const bool links = items == &m_links;
        for (auto it = items->begin(); it != items->end();) {
            if (links ? m_menu.LbLinks.contains(it.key()) : m_menu.BtnLinks.contains(it.key())) {
                ++it;
            } else {
                delete it.value();
                // erase returns the next iterator, so after a removal the loop goes on without
                // incrementing.
                it = items->erase(it);
            }
        }
    }
    update();
}

void MenuFrameView::setCurrentLinkBorder(bool border)
{
    m_currentBorder = border;
    refresh();
}

bool MenuFrameView::isItem(const QWidget *widget) const
{
    for (const QLabel *label : m_links) {
        if (label == widget)
            return true;
    }
    for (const QLabel *label : m_buttons) {
        if (label == widget)
            return true;
    }
    return false;
}

bool MenuFrameView::eventFilter(QObject *watched, QEvent *event)
{
    // Only presses emit activated; every event is then passed on to the base class's filter.
    if (event->type() == QEvent::MouseButtonPress)
        emit activated();
    return QFrame::eventFilter(watched, event);
}

void MenuFrameView::mousePressEvent(QMouseEvent *event)
{
    emit activated();
    event->accept();  // the press is the element's; the page under it must not see it
}
