#pragma once

#include "pagekit.h"
#include "editor/pagedocument.h"
#include "panels/toolpanels.h"
#include "testsite.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Records what the tool window's logic asks of the windows around it.
struct RecordingToolHost : ToolHost
{
    int scrollChecks = 0;
    int rearranged = 0;
    bool visible = true;
    QStringList warnings;

    void TestScroll() override { ++scrollChecks; }
    bool toolWindowVisible() const override { return visible; }
    void warn(const QString &text) override { warnings << text; }
    void rearrange() override { ++rearranged; }
};

// A page with one element of each kind (index 1), page 1 open in the menu,
// and the tool window's logic over it.
class PanelsTest : public ::testing::Test
{
protected:
    PanelsTest() : doc(site.paths(), menuHost), tools(doc, host)
    {
        doc.menu.LoadMenu(1);
        doc.menu.pageNameChanged(QStringLiteral("Главная"));
        for (ElementKind kind : AllElementKinds)
            doc.create(kind, 1);
        QObject::connect(&tools, &ToolPanels::changeMade, [this](const PanelChange &c) { changes.append(c); });
    }

    TextWindow &textWindow() { return *doc.TxtBoxes.at(1); }
    PictureText &pictureText() { return *doc.Fotos.at(1); }
    TextLine &textLine() { return *doc.Lenta.at(1); }
    Picture &picture() { return *doc.JPics.at(1); }
    Banner &banner() { return *doc.Banners.at(1); }

    static ToolSelection of(ElementKind kind) { return ToolSelection::of({kind, 1}); }

    TestSite site;
    QuietMenuHost menuHost;
    PageDocument doc;
    RecordingToolHost host;
    ToolPanels tools;
    QList<PanelChange> changes;
};
