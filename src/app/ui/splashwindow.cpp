#include "app/ui/splashwindow.h"

#include "app/apptexts.h"
#include "app/twips.h"
#include "app/ui/picturebutton.h"
#include "app/ui/widgets.h"

namespace {
constexpr QSize SplashSize{12015, 9030};
}

SplashWindow::SplashWindow(const QString &skinFolder, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setWindowTitle(QString::fromUtf16(apptexts::SplashTitle));
    resize(twips::toPx(SplashSize));
    m_picture = new PictureBox(this);
    m_picture->setGeometry(rect());
    m_picture->showPicture(skinFolder + "/Splash.bmp");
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
    if (++m_ticks != Ticks)
        return;
    m_timer.stop();
    close();
    emit finished();
}
