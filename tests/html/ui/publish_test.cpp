// After a save: the page in the browser and the publish dialog's three
// answers, driven through the session the chooser opens the editor with.
#include "editorfixture.h"

#include "html/preview.h"
#include "html/publishtexts.h"
#include "html/ui/publishdialog.h"
#include "html/upload.h"
#include "site/sitetexts.h"
#include "site/ui/editorsession.h"
#include "site/ui/pagechooser.h"

#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QFileInfo>

namespace {

// Runs a real EditorSession and PageChooser over the EditorFixture's state, asker, tools and
// hints, with the chooser already open when each test starts.
class PublishTest : public EditorFixture
{
protected:
    // Built from members of the EditorFixture base, which are constructed before this member.
    EditorSession session{state, asker, tools, hints};
    std::unique_ptr<PageChooser> chooser;
    QTemporaryDir programFolder;  // where the running program lies, apart from the site

    void SetUp() override
    {
        // The base SetUp runs first so that state, site and asker exist before they are used
        // below.
        EditorFixture::SetUp();
        // The upload program is looked up in this temporary folder: empty in one SendNow test,
        // holding a Velorin_FTP script in the other.
        state.programFolder = programFolder.path();
        // The browser is a script that notes the page it was given and waits.
        writeScript(site.path("browser.sh"), noting("$1", "browsed") + "exec sleep 60\n");
        // The browser variable is set before the chooser and editor exist, so every preview
        // started in the test runs this script.
        qputenv(PagePreview::BrowserVariable, site.path("browser.sh").toLocal8Bit());
        chooser = std::make_unique<PageChooser>(state, asker, &session);
        // The session is given the chooser before the chooser opens, so it can return to it after
        // SendLater.
        session.setChooser(chooser.get());
        chooser->openChooser();
    }
    // Clears the browser variable so that later tests do not start the script.
    void TearDown() override { qunsetenv(PagePreview::BrowserVariable); }

    // A script line that writes the shell value `value` into the site file
    // `file` in one step, so the file never exists without its content.
    QString noting(const QString &value, const QString &file) const
    {
        const QString path = site.path(file);
        // For example noting("$1", "browsed") writes the script's first argument to browsed.part
        // and renames it to browsed, so polling with QFile::exists never finds an empty file.
        return QStringLiteral("echo \"%1\" > \"%2.part\" && mv \"%2.part\" \"%2\"\n").arg(value, path);
    }
    void writeScript(const QString &path, const QString &body)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The shell line is prepended to the body, and the owner's execute permission is added
        // afterwards so the file can be started directly.
        f.write(("#!/bin/sh\n" + body).toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeUser);
    }

    // Makes page 1 from a template, names, describes and saves it.
    void saveNewPage()
    {
        // Making a page from the template opens an editor in the session and hides the chooser.
        chooser->LoadShablon(0, EmptyTemplate);
        ASSERT_NE(session.editor(), nullptr);
        EXPECT_FALSE(chooser->isVisible());
        // From here on the editor is reached only through session.editor().
        editor.reset();  // the session owns this editor
        EditorWindow &e = *session.editor();
        for (int i = 0; i < 5; ++i)
            e.Timer1_Timer();
        typeName("Home");
        e.Timer1_Timer();
        describe(QStringLiteral("Title"), QStringLiteral("garden"));
        // Saving shows the publish dialog and starts the browser preview on the saved page.
        e.saveReleased();
        ASSERT_TRUE(session.publishDialog()->isVisible());
        ASSERT_TRUE(session.preview().running());
        // The browser script runs in its own process, so the test waits until it has noted its
        // argument.
        QTRY_VERIFY(QFile::exists(site.path("browsed")));
        // Page 1 is published as WF/index.html, and that is the file handed to the browser.
        EXPECT_EQ(site.readBytes("browsed").trimmed(), site.path("WF/index.html").toUtf8());
    }
    void answer(PublishDialog::Answer a)
    {
        // A full press followed by a release, as a click on the picture button gives.
        PictureButton *button = session.publishDialog()->button(a);
        button->press();
        button->release();
    }
};

TEST_F(PublishTest, ChangeThePageReturnsToTheEditorAndClosesTheBrowser)
{
    saveNewPage();
    // The editor stays hidden while the publish dialog is up.
    EXPECT_FALSE(session.editor()->isVisible());
    answer(PublishDialog::Answer::ChangePage);
    EXPECT_FALSE(session.publishDialog()->isVisible());
    EXPECT_TRUE(session.editor()->isVisible());
    EXPECT_TRUE(tools.isVisible()) << "the tools were shown before the save";
    EXPECT_FALSE(session.preview().running());
    EXPECT_TRUE(session.editor()->SaveOK);
}

TEST_F(PublishTest, SendLaterGoesBackToTheChooserListingThePage)
{
    saveNewPage();
    answer(PublishDialog::Answer::SendLater);
    // SendLater drops the editor from the session instead of hiding it.
    EXPECT_EQ(session.editor(), nullptr);
    EXPECT_FALSE(tools.isVisible());
    EXPECT_TRUE(chooser->isVisible());
    ASSERT_EQ(chooser->list()->count(), 1);
    EXPECT_EQ(chooser->list()->item(0)->text(), QStringLiteral("Home"));
    EXPECT_FALSE(session.preview().running());
}

TEST_F(PublishTest, SendNowWithoutTheUploadProgramSaysSoAndNoEndsTheProgram)
{
    saveNewPage();
    QSignalSpy ended(&session, &EditorSession::endProgram);
    // The asker answers in order: Ok to the message that the upload program is missing, then No to
    // the question about more pages.
    asker.answers = {QMessageBox::Ok, QMessageBox::No};
    answer(PublishDialog::Answer::SendNow);
    ASSERT_EQ(asker.asked.size(), 2);
    EXPECT_EQ(asker.asked[0].text,
              QString::fromUtf16(publishtexts::UploadMissing).arg(upload::programPath(programFolder.path())));
    EXPECT_EQ(asker.asked[1].text, QString::fromUtf16(publishtexts::MorePages));
    // Answering No to the more-pages question emits endProgram once.
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(PublishTest, SendNowStartsTheUploadProgramBesideTheEditorInTheSiteFolderAndYesReturnsToTheEditor)
{
    // The fake upload program notes its argument count and its working folder with symbolic links
    // resolved.
    writeScript(programFolder.filePath("Velorin_FTP"), noting("$# $(pwd -P)", "uploaded"));
    saveNewPage();
    asker.answers = {QMessageBox::Yes};
    answer(PublishDialog::Answer::SendNow);
    // With the program present, the missing-program message is not asked; only the more-pages
    // question is.
    EXPECT_EQ(asker.texts(), QStringList{QString::fromUtf16(publishtexts::MorePages)});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(site.path("uploaded")), 20000);  // a loaded machine starts it slowly
    // The leading "0 " is $# for no arguments; the folder is compared in canonical form because
    // pwd -P resolves symbolic links.
    EXPECT_EQ(site.readBytes("uploaded").trimmed(), "0 " + QFileInfo(site.root()).canonicalFilePath().toUtf8())
        << "started without arguments, in the site folder";
    EXPECT_TRUE(session.editor()->isVisible());
    EXPECT_FALSE(session.preview().running());
}

TEST_F(PublishTest, RemovingASecondPageAsksFromTheChooser)
{
    saveNewPage();
    answer(PublishDialog::Answer::SendLater);
    chooser->LoadShablon(0, EmptyTemplate);
    EditorWindow &e = *session.editor();
    e.Timer1_Timer();
    typeName("Second");
    describe(QStringLiteral("Two"), QStringLiteral("more"));
    asker.answers = {QMessageBox::Yes};
    // Going back with a Yes answer keeps page 2, whose page file TLS/UsFrm2 must exist afterwards.
    e.backReleased();
    ASSERT_TRUE(exists("TLS/UsFrm2"));
    ASSERT_EQ(chooser->list()->count(), 2);

    chooser->listClick(1);
    asker.asked.clear();
    asker.answers = {QMessageBox::No};
    // With No the page and its page file stay.
    chooser->DelPage();
    EXPECT_EQ(asker.texts(), QStringList{QString::fromUtf16(sitetexts::RemovePageQuestion)});
    EXPECT_TRUE(exists("TLS/UsFrm2"));

    // Page 2's published files go with it; those of other pages stay.
    ASSERT_TRUE(exists("WF/2.html"));
    ASSERT_TRUE(site.readBytes("WF/index.html").contains("2.html"));
    // The other files share digits with page 2 (".12", ".22", "12.html" all end in 2), so removal
    // must match the whole page number, not an ending.
    const QStringList ownFiles = {"WF/Pic1.2", "WF/Bnn3.2", "WF/Fot2.2", "WF/Btn.2"};
    const QStringList otherFiles = {"WF/Pic1.1", "WF/Pic1.12", "WF/Bnn2.22", "WF/Btn.12", "WF/12.html"};
    // The contents are only "x"; whether these files exist is all that is checked.
    for (const QString &name : ownFiles + otherFiles)
        site.writeBytes(name, "x");
    chooser->listClick(1);
    asker.answers = {QMessageBox::Yes};
    chooser->DelPage();
    EXPECT_FALSE(exists("TLS/UsFrm2"));
    EXPECT_FALSE(exists("WF/2.html"));
    for (const QString &name : ownFiles)
        EXPECT_FALSE(exists(name)) << qPrintable(name);
    for (const QString &name : otherFiles)
        EXPECT_TRUE(exists(name)) << qPrintable(name);
    // Removing the page rewrites page 1's published menu without the link to 2.html.
    EXPECT_FALSE(site.readBytes("WF/index.html").contains("2.html")) << "the menu left the link";
    EXPECT_TRUE(site.readBytes("WF/index.html").contains("index.html"));
    EXPECT_TRUE(chooser->isVisible());
    ASSERT_EQ(chooser->list()->count(), 1);
    EXPECT_EQ(chooser->list()->item(0)->text(), QStringLiteral("Home"));
}

}  // namespace
