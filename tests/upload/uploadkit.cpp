/*
 * Builds test sites through the editor's own save path and runs the upload program as a separate
 * process. savePage creates a headless page with one text window and, when asked, the guestbook,
 * then saves it answering yes to every draft question; the site helpers call it once per page.
 * runUpload and startUpload hand the password over in the environment, not on the command line,
 * and UploadRun::files picks file names out of the program's output lines.
 */
#include "uploadkit.h"

#include "pagekit.h"
#include "app/textfile.h"
#include "elements/textwindow.h"
#include "html/savesite.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct YesToDrafts : SaveQuestions
{
    // Every draft question is answered yes, so saveSite never stops to ask.
    bool saveAsDraft(const QString &) override { return true; }
};

void savePage(const TestSite &site, int number, const QString &name, const QString &heading, bool guestbook)
{
    HeadlessPage page(site.paths(), number);
    PageDocument &doc = page.doc;
    doc.menu.pageNameChanged(name);
    doc.PageTitle = name;
    doc.PageKeyW = {"сад", "", "", "", "", ""};
    // create returns the new element, cast to the text window kind it was asked for; position and
    // texts are set before T_Resize.
    auto &t = *static_cast<TextWindow *>(doc.create(ElementKind::TxtBoxes, 1));
    t.Left = 2400;
    t.Top = 300;
    t.T_Lbl_txt = heading;
    t.T_Text = "Текст страницы\r\n";
    t.T_Resize();
    if (guestbook) {
        doc.Gbook.Visible = true;
        doc.Gbook.placeAt(2400, 6000);
    }
    YesToDrafts yes;
    // An ASSERT in this void helper only returns from the helper; the calling test carries on
    // unless it checks for fatal failures.
    ASSERT_EQ(saveSite(doc, yes).outcome, SiteSave::Outcome::Published);
}

}  // namespace

void makeGuestbookSite(const TestSite &site)
{
    savePage(site, 1, "Главная", "Добро пожаловать", true);
    savePage(site, 2, "Сад", "Розы", false);
}

void changeSecondPage(const TestSite &site, const QString &heading)
{
    // The old page file is removed first, so page 2 is saved afresh with the new heading.
    QFile::remove(site.paths().pageFile(2));
    savePage(site, 2, "Сад", heading, false);
}

QStringList UploadRun::files(const QString &action) const
{
    QStringList names;
    // Lines with a comma are left out, so only lines of the form "action name" count; "uploaded
    // index.html" gives index.html. The names come back sorted.
    for (const QString &line : lines())
        if (line.startsWith(action + ' ') && !line.contains(u','))
            names << line.mid(action.size() + 1);
    names.sort();
    return names;
}

QProcess *startUpload(const TestSite &site, const QStringList &arguments, const QByteArray &password)
{
    // The caller owns the returned process.
    auto *process = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELORIN_UPLOAD_PASSWORD", QString::fromUtf8(password));
    process->setProcessEnvironment(env);
    process->start(TestSite::buildDir() + "/Velorin_FTP", QStringList{"--site", site.root()} + arguments);
    return process;
}

UploadRun runUpload(const TestSite &site, const QStringList &arguments, const QByteArray &password)
{
    std::unique_ptr<QProcess> process(startUpload(site, arguments, password));
    UploadRun run;
    // After 180 s the process is killed and exitCode stays -1; a crash also leaves -1. Output and
    // errors are read in every case.
    if (!process->waitForFinished(180000)) {
        process->kill();
        process->waitForFinished();
    } else if (process->exitStatus() == QProcess::NormalExit) {
        run.exitCode = process->exitCode();
    }
    run.out = QString::fromUtf8(process->readAllStandardOutput());
    run.err = QString::fromUtf8(process->readAllStandardError());
    return run;
}

QMap<QString, QByteArray> filesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : textfile::listFiles(folder))
        files.insert(name, textfile::readBytes(folder + '/' + name).value_or(QByteArray()));
    return files;
}
