/*
 * Round-trips a page through its saved file: the fixture's canvas gets a menu, one element of each
 * kind, text and pictures on some of them, a guestbook and a page colour, then SavePage writes it.
 * A second document and canvas, built from the same site paths, open that file. The test compares
 * each shown view's geometry with the model's twip values converted to pixels, and checks the
 * guestbook, the menu frame and the surface colour. Screenshots are taken only when the shot
 * directory variable is set.
 */
#include "canvasfixture.h"

#include "app/twips.h"
#include "editor/pagefile.h"
#include "elements/fragmenttext.h"
#include "elements/ui/elementview.h"
#include "guestbook/ui/guestbookpreview.h"
#include "menu/ui/menuframeview.h"

#include <QDir>
#include <QImage>

namespace {

class KeepDrafts : public SaveQuestions
{
public:
    bool saveAsDraft(const QString &) override { return true; }
};

// Where the canvas shows an element: at the pixel its page places it (the
// remainder dropped), as large as its rounded size.
QRect pxRect(float left, float top, float width, float height)
{
    return {fragment::pagePx(left), fragment::pagePx(top), twips::toPx(qRound(width)), twips::toPx(qRound(height))};
}

}  // namespace

// A page saved with one element of each kind, read back onto a new canvas:
// every view stands where its model says. With VELORIN_SHOT_DIR set, the
// canvas is also grabbed to canvas.png there.
TEST_F(CanvasFixture, ALoadedPageShowsEveryElementAtItsPlace)
{
    QImage image(240, 160, QImage::Format_RGB32);
    image.fill(QColor(200, 90, 40));
    const QString photo = site.path("photo.png");
    ASSERT_TRUE(image.save(photo));

    // The menu is loaded for page 4, the same page number that openPage reads back below.
    page.menu.LoadMenu(4);
    page.menu.pageNameBox = QStringLiteral("Garden");
    page.menu.LinkResize();
    const QString shots = qEnvironmentVariable("VELORIN_SHOT_DIR");
    for (const ElementKind kind : AllElementKinds)
        add(kind);
    // This first grab is taken before the texts, pictures and guestbook are added.
    if (!shots.isEmpty())
        canvas->grab().save(QDir(shots).filePath("canvas-new.png"));
    page.Lenta.at(1)->setLineText(QStringLiteral("Welcome to the garden"));
    page.JPics.at(1)->choosePicture(photo);
    page.Fotos.at(1)->choosePicture(photo);
    page.Banners.at(1)->choosePicture(photo);
    canvas->addGuestbook();
    page.PageColor = 0xE0F0FF;
    // KeepDrafts answers the draft question with true, so the save goes on without waiting for a
    // person.
    KeepDrafts drafts;
    const PageSave saved = SavePage(page, drafts);
    ASSERT_TRUE(saved.written()) << saved.message.toStdString();

    PageDocument reread(site.paths(), menuHost);
    Canvas other(reread, state, asker, nullptr, &files);
    const PageOpen opened = openPage(reread, 4, site.paths().pageFile(4));
    ASSERT_FALSE(opened.page.damaged);
    // Called after the open so the surface takes the colour read from the file before its palette
    // is checked.
    other.pageColorChanged();
    other.resize(792, 577);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));

    ASSERT_EQ(reread.visibleElements().size(), 5);
    for (const ElementRef &ref : reread.visibleElements()) {
        const ElementBase &e = *reread.element(ref);
        ElementView *view = other.viewOf(ref);
        ASSERT_NE(view, nullptr) << kindTag(ref.kind).toStdString();
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(view->geometry(), pxRect(e.Left, e.Top, e.Width, e.Height)) << kindTag(ref.kind).toStdString();
    }
    EXPECT_TRUE(other.guestbookView()->isVisible());
    const MenuFrame &f = reread.menu.Frame1;
    EXPECT_EQ(other.menuFrameView()->geometry(), QRect(fragment::pagePx(f.Left), fragment::pagePx(f.Top),
                                                       fragment::pagePx(f.Width), fragment::pagePx(f.Height)));
    // PageColor 0xE0F0FF shows as red 0xFF, green 0xF0 and blue 0xE0: the stored value keeps red
    // in its low byte.
    EXPECT_EQ(other.pageSurface()->palette().color(QPalette::Window), QColor(0xFF, 0xF0, 0xE0));

    if (!shots.isEmpty())
        other.grab().save(QDir(shots).filePath("canvas.png"));
}
