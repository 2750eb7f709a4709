#pragma once

#include <QObject>
#include <QString>

class QProcess;

// The browser window that shows a saved page. When the environment variable
// VELORIN_BROWSER names a command, that command is started as a child process
// on the page file, so that close() can end it; otherwise the page opens in the
// system browser, which the program cannot close again.
class PagePreview : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *BrowserVariable = "VELORIN_BROWSER";

    explicit PagePreview(QObject *parent = nullptr);
    ~PagePreview() override;

    // Shows the page file. False when no browser could be started.
    bool show(const QString &htmlFile);
    // Closes the window the last show() opened; a window already gone is fine.
    void close();

    // The browser started by the last show() still runs (a child process only).
    bool running() const;

private:
    QProcess *m_browser = nullptr;
};
