/*
 * A frameless window with a drawn title bar: a stretched caption picture and two coloured labels
 * carrying the window name, which also act as drag handles through an event filter. The title,
 * system menu and minimise and maximise hints are kept as member settings and put on the window in
 * place by setCaptionBar, while a one-pixel line drawn in paintEvent takes the place of the frame.
 * Positions and sizes given in twips go through twips::toPx.
 */
#include "app/ui/skinnedwindow.h"

#include "app/platformcolor.h"
#include "app/twips.h"
#include "app/ui/picturebutton.h"
#include "app/ui/widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {
constexpr quint32 CaptionLight = 0x00C0FFFFu;   // light yellow
constexpr quint32 CaptionShadow = 0x00404000u;  // dark teal

// Both caption labels share the bold 9.75-point skin font and differ only in text colour.
QLabel *makeCaptionLabel(QWidget *parent, quint32 colour)
{
    auto *label = new QLabel(parent);
    label->setFont(skinFont(9.75, true));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, platformcolor::toQColor(colour));
    label->setPalette(p);
    return label;
}
}  // namespace

SkinnedWindow::SkinnedWindow(const QString &skinFolder, Qt::WindowFlags kind, QWidget *parent)
    : QWidget(parent, kind | Qt::FramelessWindowHint), m_skinFolder(skinFolder)
{
    m_captionPicture = new PictureBox(this);
    m_captionPicture->showPicture(m_skinFolder + "/Caption.bmp");
    // The shadow label is created before the light one so the light one lies on top; placeCaption
    // raises them in the same order again.
    m_shadowLabel = makeCaptionLabel(this, CaptionShadow);
    m_lightLabel = makeCaptionLabel(this, CaptionLight);
    // The filter on these three widgets makes them the handles by which the window is dragged.
    for (QWidget *handle : {static_cast<QWidget *>(m_captionPicture), static_cast<QWidget *>(m_shadowLabel),
                            static_cast<QWidget *>(m_lightLabel)})
        handle->installEventFilter(this);
}

void SkinnedWindow::setCaptionText(const QString &text)
{
    for (QLabel *label : {m_shadowLabel, m_lightLabel}) {
        label->setText(text);
        // Each label is fitted to the new text; without it a longer name would be cut off at the
        // old width.
        label->adjustSize();
    }
}

void SkinnedWindow::placeCaption(const QRect &picture, QPoint lightLabel, QPoint shadowLabel)
{
    placeTwips(m_captionPicture, picture);
    m_lightLabel->move(twips::toPx(lightLabel));
    m_shadowLabel->move(twips::toPx(shadowLabel));
    // Raising shadow then light keeps the light text above its shadow and both above the caption
    // picture.
    m_shadowLabel->raise();
    m_lightLabel->raise();
}

void SkinnedWindow::setCaptionBar(bool show)
{
    Qt::WindowFlags flags = windowFlags();
    constexpr Qt::WindowFlags captionHints =
        Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    if (!show) {
        // The title is kept in m_tag before it is emptied, so turning the bar back on restores it.
        m_tag = windowTitle();
        setWindowTitle(QString());
        flags &= ~captionHints;
    } else {
        setWindowTitle(m_tag);
        flags.setFlag(Qt::WindowSystemMenuHint, m_controlBox);
        flags.setFlag(Qt::WindowMaximizeButtonHint, m_maxButton);
        flags.setFlag(Qt::WindowMinimizeButtonHint, m_minButton);
        flags.setFlag(Qt::WindowTitleHint, !m_tag.isEmpty());
    }
    // Set again on both branches, so the window stays frameless either way.
    flags |= Qt::FramelessWindowHint;
    // The new hints go to the window in place: no re-creation, so the window
    // keeps its place and does not flicker.
    overrideWindowFlags(flags);
    // Before the native window exists there is no handle; overrideWindowFlags alone then holds the
    // flags until it is created.
    if (QWindow *handle = windowHandle())
        handle->setFlags(flags);
    update();
}

void SkinnedWindow::resizeTwips(QSize size)
{
    resize(twips::toPx(size));
}

void SkinnedWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(platformcolor::toQColor(CaptionShadow));
    // A one-pixel pen draws a rectangle one pixel wider and taller than given, so it is shrunk by
    // one: in a 200 × 100 window the line falls on columns 0 and 199 and rows 0 and 99.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SkinnedWindow::beginDrag(QPoint globalPos)
{
    // The window system moves the window when it can; without a window manager
    // (or on platforms that cannot) the window follows the mouse by itself.
    QWindow *handle = windowHandle();
    // Any drag by the caption counts, whether the system or this window does the moving.
    m_movedByUser = true;
    // Own dragging is used only when there is no handle or startSystemMove fails; then MouseMove
    // moves the window.
    m_dragging = !(handle && handle->startSystemMove());
    // The offset from the window's corner to the press point: a press at (500, 300) on a window at
    // (400, 250) gives (100, 50), and the window follows the mouse keeping that grip.
    m_dragOffset = globalPos - pos();
}

bool SkinnedWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Events of any other watched object go on unchanged.
    if (watched != m_captionPicture && watched != m_lightLabel && watched != m_shadowLabel)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::LeftButton)
            beginDrag(me->globalPosition().toPoint());
        // Presses of every button are consumed so the caption widgets never see them; only the
        // left button starts a drag.
        return true;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        // The window moves itself only in its own drag and while the left button is held.
        if (m_dragging && (me->buttons() & Qt::LeftButton))
            move(me->globalPosition().toPoint() - m_dragOffset);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_dragging = false;
        return true;
    default: return QWidget::eventFilter(watched, event);
    }
}
