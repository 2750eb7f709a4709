#pragma once

#include "app/appstate.h"
#include "editor/pagedocument.h"
#include "editor/ui/canvas.h"
#include "scriptedasker.h"
#include "scriptedfiles.h"
#include "testsite.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class NoMenuQuestions : public MenuHost
{
public:
    bool confirmButtonRemoval() override { return false; }
    void showSelectionPanels() override { }
    void showButtonTools() override { }
};

// A page of page 4 of a temporary site, its canvas shown in a window of the
// editor's size, with the toolbar's place stood in for by a label.
class CanvasFixture : public ::testing::Test
{
protected:
    TestSite site;
    AppState state{site.paths()};
    NoMenuQuestions menuHost;
    PageDocument page{site.paths(), menuHost};
    ScriptedAsker asker;
    ScriptedFiles files;
    int cascade = 0;
    QWidget window;
    QWidget *toolbar = nullptr;
    Canvas *canvas = nullptr;

    void SetUp() override
    {
        page.menu.CurPage = 4;
        state.CurPage = 4;
        state.NameEntered = true;
        window.resize(800, 600);
        toolbar = new QWidget(&window);
        toolbar->setGeometry(150, 0, 93, 23);
        canvas = new Canvas(page, state, asker, &window, &files);
        canvas->setGeometry(8, 23, 792, 577);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    ElementRef add(ElementKind kind) { return canvas->addElement(kind, cascade); }
    ElementBase &model(ElementRef ref) { return *page.element(ref); }
    // Moves the selected object as a drop on the page at `at` (twips) does.
    void dropAt(QPointF at, QPointF offset = {0, 0})
    {
        ASSERT_TRUE(canvas->beginMove(offset));
        canvas->finishMove(DropTarget::Page, at);
    }
};
