#pragma once

#include <QTimer>
#include <QWidget>

class PictureBox;
class SplashLoadingBar;

// Start1: the splash picture, centred, without frame or task bar entry. It stays
// for three ticks of a 1000 ms timer, its loading bar filling a third with each,
// then closes and reports that start-up goes on.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int TickMs = 1000;
    static constexpr int Ticks = 3;

    explicit SplashWindow(const QString &skinFolder, QWidget *parent = nullptr);

    // Shows the splash and starts the timer.
    void start();
    void tick();
    int ticks() const { return m_ticks; }
    const QTimer &timer() const { return m_timer; }

signals:
    void finished();

private:
    PictureBox *m_picture;
    SplashLoadingBar *m_loadingBar;
    QTimer m_timer;
    int m_ticks = 0;
};
