#include "html/preview.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

PagePreview::PagePreview(QObject *parent) : QObject(parent) { }

PagePreview::~PagePreview()
{
    close();
}

bool PagePreview::show(const QString &htmlFile)
{
    close();
    // The command is split into a program and its arguments without a shell,
    // and the page file is passed as one argument of its own.
    QStringList command = QProcess::splitCommand(qEnvironmentVariable(BrowserVariable));
    if (command.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(htmlFile));

    m_browser = new QProcess(this);
    m_browser->setProcessChannelMode(QProcess::ForwardedChannels);
    const QString program = command.takeFirst();
    m_browser->start(program, command << htmlFile);
    if (!m_browser->waitForStarted()) {
        delete m_browser;
        m_browser = nullptr;
        return false;
    }
    return true;
}

void PagePreview::close()
{
    if (!m_browser)
        return;
    if (m_browser->state() != QProcess::NotRunning) {
        m_browser->terminate();
        if (!m_browser->waitForFinished(2000)) {
            m_browser->kill();
            m_browser->waitForFinished(2000);
        }
    }
    delete m_browser;
    m_browser = nullptr;
}

bool PagePreview::running() const
{
    return m_browser && m_browser->state() == QProcess::Running;
}
