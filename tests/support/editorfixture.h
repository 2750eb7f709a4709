#pragma once

#include "app/appstate.h"
#include "app/ui/hintsswitch.h"
#include "app/ui/picturebutton.h"
#include "editor/ui/editorwindow.h"
#include "panels/ui/toolwindow.h"
#include "scriptedasker.h"
#include "scriptedfiles.h"
#include "testsite.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// A site with the shipped skins and hints, the tool window and the hints
// switch as the program has them, and one editor window at a time.
class EditorFixture : public ::testing::Test
{
protected:
    TestSite site{true};
    AppState state{site.paths()};
    ScriptedAsker asker;
    ScriptedFiles files;
    ToolWindow tools{state};
    HintsSwitch hints{state};
    int cascade = 0;
    std::unique_ptr<EditorWindow> editor;

    void SetUp() override { tools.load(); }
    // Editors closed with deleteLater() go before the tool window they use.
    ~EditorFixture() override
    {
        editor.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The last place of the first collection, where no template ships.
    static constexpr int EmptyTemplate = 15;

    // A new page from a template that has no file: an empty canvas.
    EditorWindow &openNewPage(int largestPage = 0)
    {
        state.chooseTemplate(0, EmptyTemplate, largestPage);
        return open(false);
    }
    EditorWindow &openPage(int page)
    {
        state.choosePage(page);
        return open(true);
    }
    EditorWindow &open(bool saveOk)
    {
        editor.reset();
        editor = std::make_unique<EditorWindow>(state, asker, tools, hints, cascade, nullptr, &files);
        editor->load();
        editor->show();
        editor->SaveOK = saveOk;
        return *editor;
    }

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            editor->Timer1_Timer();
    }
    void typeName(const char *name) { QTest::keyClicks(tools.pageNameBox(), name); }
    void describe(const QString &title, const QString &keyword)
    {
        tools.metaPanel().titleBoxChanged(title);
        tools.metaPanel().keywordBoxChanged(0, keyword);
    }
    // A named and described new page, with its prompt over: the name is typed
    // while the box blinks, as a user takes a few seconds to do.
    EditorWindow &namedNewPage(const char *name = "Home")
    {
        openNewPage();
        ticks(5);
        typeName(name);
        ticks(1);
        describe(QStringLiteral("Title"), QStringLiteral("garden"));
        return *editor;
    }
    bool exists(const QString &relative) const { return QFile::exists(site.path(relative)); }
};
