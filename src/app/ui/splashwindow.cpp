/*
 * A splash screen: a picture filling a frameless window and a gold loading bar over it, advanced
 * by a QTimer. start() centres and shows the window and starts the timer; each tick moves the bar
 * one step, and the tick that reaches Ticks stops the timer, closes the window and emits finished.
 */
#include "app/ui/splashwindow.h"

#include "app/apptexts.h"
#include "app/splashlayout.h"
#include "app/twips.h"
#include "app/ui/picturebutton.h"
#include "app/ui/widgets.h"

#include <QPainter>

namespace {
// In twips: 12015 × 9030 twips make 801 × 602 pixels at 15 twips per pixel.
constexpr QSize SplashSize{12015, 9030};
}

// The loading bar over the picture: a faint track, filled in gold as the
// timer ticks, so the wait visibly moves on.
class SplashLoadingBar : public QWidget
{
public:
    explicit SplashLoadingBar(QWidget *parent) : QWidget(parent) { setGeometry(splashlayout::ProgressTrack); }
    void showTicks(int ticks)
    {
        m_ticks = ticks;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // A radius of half the height gives the track and the fill round ends.
        const qreal radius = height() / 2.0;
        p.setBrush(QColor(255, 255, 255, 45));
        p.drawRoundedRect(rect(), radius, radius);
        // progressFill gives the filled part in window coordinates; moving it by the track's
        // top-left makes it relative to this widget.
        const QRect fill =
            splashlayout::progressFill(m_ticks, SplashWindow::Ticks).translated(-splashlayout::ProgressTrack.topLeft());
        // An empty fill leaves only the faint track drawn.
        if (fill.isEmpty())
            return;
        // The gradient spans the whole track width, so a partial fill shows only the left part of
        // the colour run.
        QLinearGradient gold(0, 0, width(), 0);
        gold.setColorAt(0.0, QColor(255, 200, 70));
        gold.setColorAt(1.0, QColor(255, 160, 20));
        p.setBrush(gold);
        p.drawRoundedRect(fill, radius, radius);
    }

private:
    int m_ticks = 0;
};

SplashWindow::SplashWindow(const QString &skinFolder, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setWindowTitle(QString::fromUtf16(apptexts::SplashTitle));
    resize(twips::toPx(SplashSize));
    m_picture = new PictureBox(this);
    // The picture covers the window at the size set above, its bitmap stretched to fit.
    m_picture->setGeometry(rect());
    m_picture->showPicture(skinFolder + "/Splash.bmp");
    m_loadingBar = new SplashLoadingBar(this);
    m_timer.setInterval(TickMs);
    connect(&m_timer, &QTimer::timeout, this, &SplashWindow::tick);
}

void SplashWindow::start()
{
    centreOnScreen(this);
    show();
    m_timer.start();
}

void SplashWindow::tick()
{
    // The count is raised before it is drawn, so the first tick already shows one step of three.
    m_loadingBar->showTicks(++m_ticks);
    if (m_ticks != Ticks)
        return;
    // The timer stops before the close so no further tick follows the finished signal.
    m_timer.stop();
    close();
    emit finished();
}
