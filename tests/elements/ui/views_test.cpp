/*
 * Drives element views on the editor canvas with simulated mouse and key input. CanvasFixture
 * supplies the page model, the canvas and a scripted asker: answers are queued, and the texts
 * asked are recorded. It also supplies a file chooser stub that hands out files.next and records
 * the filters it got. Each test adds an element, finds its view through canvas->viewOf and acts on
 * the widgets. It then checks both the model fields and the widget geometry, which follows the
 * model at 15 twips per pixel. The last two tests cover the picture open dialog and filter text
 * conversion.
 */
#include "canvasfixture.h"

#include "editor/ui/canvas_marker.h"
#include "elements/elementtexts.h"
#include "elements/ui/bannerview.h"
#include "elements/ui/pictureopendialog.h"
#include "elements/ui/picturepart.h"
#include "elements/ui/pictureview.h"
#include "elements/ui/picturetextview.h"
#include "elements/ui/textlineview.h"
#include "elements/ui/textwindowview.h"
#include "guestbook/ui/guestbookpreview.h"
#include "menu/ui/menuframeview.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QTextEdit>

namespace {

// Two frames of one pixel, red then blue, looping.
QByteArray twoFrameGif()
{
    // Built in pieces with explicit lengths, because the bytes contain zeros that would end a
    // plain C string.
    QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\x00\x00\x00\x00\xFF", 19);
    gif += QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    // The same frame blocks are appended twice, differing only in the pixel byte.
    for (const char pixel : {'\x44', '\x4C'}) {
        gif += QByteArray("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8);
        gif += QByteArray("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
        gif += QByteArray("\x02\x02", 2) + pixel + QByteArray("\x01\x00", 2);
    }
    return gif + '\x3B';
}

}  // namespace

class ViewsTest : public CanvasFixture
{
protected:
    // Writes a flat-coloured PNG under one fixed name in the site folder, so a later call
    // overwrites the earlier file.
    QString photo(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(30, 120, 200));
        const QString path = site.path("photo.png");
        image.save(path);
        return path;
    }
};

TEST_F(ViewsTest, TextWindowHeadingPromptAndBodyFile)
{
    const ElementRef ref = add(ElementKind::TxtBoxes);
    // The model object behind the view, reached through the index in the returned reference.
    TextWindow &window = *page.TxtBoxes.at(ref.index);
    auto *view = qobject_cast<TextWindowView *>(canvas->viewOf(ref));

    // Emptying the heading: No keeps a blank heading.
    view->heading()->selectAll();
    // The queued answer is used by the question the Delete key raises.
    asker.answers = {QMessageBox::No};
    QTest::keyClick(view->heading(), Qt::Key_Delete);
    EXPECT_EQ(asker.texts(), QStringList{elementtexts::RemoveHeadingQuestion});
    EXPECT_EQ(view->heading()->text(), " ");
    EXPECT_FALSE(window.NOlebl);
    const float withHeading = window.Height;

    // Yes: the body covers the heading's place and the window shrinks.
    view->heading()->selectAll();
    asker.answers = {QMessageBox::Yes};
    QTest::keyClick(view->heading(), Qt::Key_Delete);
    EXPECT_TRUE(window.NOlebl);
    EXPECT_FALSE(view->heading()->isVisible());
    // Removing the heading takes off 285 + 80 twips. The view's height follows the model at 15
    // twips per pixel.
    EXPECT_FLOAT_EQ(window.Height, withHeading - 285 - 80);
    EXPECT_EQ(view->height(), qRound(window.Height / 15));
    EXPECT_EQ(view->body()->y(), 2);  // Text2 top = Text1 top = 30 twips

    // A double click on the body loads a file; the text shows in the body.
    site.writeBytes("story.rtf", "{\\rtf1\\ansi {\\b Bold} words\\par}");
    files.next = site.path("story.rtf");
    // The double click opens the chooser, which yields files.next. The RTF is read and shown in
    // the body as plain text.
    QTest::mouseDClick(view->body()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(files.filters, QStringList{elementtexts::BodyFileFilter});
    EXPECT_EQ(window.T_Text.trimmed(), "Bold words");
    EXPECT_EQ(view->body()->toPlainText().trimmed(), "Bold words");

    // A file that cannot be read is reported and the body stays.
    files.next = site.path("missing.txt");
    QTest::mouseDClick(view->body()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    // The report is the unreadable-file text with the path appended.
    EXPECT_EQ(asker.texts().last(), elementtexts::BodyFileUnreadable + site.path("missing.txt"));
    EXPECT_EQ(window.T_Text.trimmed(), "Bold words");

    // Typing into the body reaches the model with CR LF line ends.
    view->body()->clear();
    QTest::keyClicks(view->body(), "ab");
    QTest::keyClick(view->body(), Qt::Key_Return);
    QTest::keyClicks(view->body(), "c");
    // Return in the widget gives a newline, which the model stores as CR LF.
    EXPECT_EQ(window.T_Text, "ab\r\nc");
}

TEST_F(ViewsTest, TextLineSizesItselfToItsText)
{
    const ElementRef ref = add(ElementKind::Lenta);
    TextLine &line = *page.Lenta.at(ref.index);
    auto *view = qobject_cast<TextLineView *>(canvas->viewOf(ref));
    EXPECT_TRUE(view->hint()->isVisible());
    EXPECT_EQ(view->hint()->text(), line.labelCaption());
    const int emptyWidth = view->width();

    // Clicking the line sets L_Enadled before anything is typed.
    QTest::mouseClick(view->line(), Qt::LeftButton);
    EXPECT_TRUE(line.L_Enadled);
    QTest::keyClicks(view->line(), "A somewhat longer line of text");
    EXPECT_EQ(line.L_Text, "A somewhat longer line of text");
    EXPECT_FALSE(view->hint()->isVisible());
    // The box width is L_Txt_Width in pixels; the view width is Width / 15, rounded.
    EXPECT_EQ(view->line()->width(), line.L_Txt_Width);
    EXPECT_EQ(view->width(), qRound(line.Width / 15));
    EXPECT_GT(view->width(), emptyWidth);
}

TEST_F(ViewsTest, ClickingATextLineTypesIntoItBesideTheMarker)
{
    // An active window is needed, because without one hasFocus and focusWidget do not report the
    // line.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const ElementRef ref = add(ElementKind::Lenta);
    TextLine &line = *page.Lenta.at(ref.index);
    auto *view = qobject_cast<TextLineView *>(canvas->viewOf(ref));

    // A click on the hint of a new line puts the caret into the line.
    QTest::mouseClick(view->hint(), Qt::LeftButton);
    ASSERT_TRUE(view->line()->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), "Hello");
    EXPECT_EQ(line.L_Text, "Hello");

    // The marker stands beside the line, not over its first letters.
    const QRect marker = canvas->marker()->geometry();
    EXPECT_FALSE(marker.intersects(view->geometry()));
    // topRight is the marker's last pixel column, so one more pixel is exactly where the view
    // begins.
    EXPECT_EQ(marker.topRight() + QPoint(1, 0), view->pos());
    const QPoint before = view->pos();
    QTest::mouseClick(canvas->marker(), Qt::LeftButton);  // a press without a move leaves it there
    EXPECT_EQ(view->pos(), before);

    // A click on the text puts the caret where it was clicked; typing adds to the text.
    QLineEdit *box = view->line();
    // A click at the right end puts the caret after the last letter, so "!" is appended.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 1, box->height() / 2));
    QTest::keyClicks(QApplication::focusWidget(), "!");
    EXPECT_EQ(line.L_Text, "Hello!");
    // Reached by Tab the caret goes to the end; the text is not selected to be replaced.
    box->clearFocus();
    // A QLineEdit normally selects all its text on Tab focus. Typing must append here, which shows
    // the text was not selected.
    box->setFocus(Qt::TabFocusReason);
    // Pending events are processed so that focus handling has finished before the key is typed.
    QCoreApplication::processEvents();
    QTest::keyClicks(box, "?");
    EXPECT_EQ(line.L_Text, "Hello!?");
}

TEST_F(ViewsTest, TextLineShowsItsHintAndALargeFontWhole)
{
    const ElementRef ref = add(ElementKind::Lenta);
    TextLine &line = *page.Lenta.at(ref.index);
    auto *view = qobject_cast<TextLineView *>(canvas->viewOf(ref));
    line.setLineText("x");
    line.setLineText("");  // emptied again: the hint comes back
    const QLabel *hint = view->hint();
    ASSERT_TRUE(hint->isVisible());
    // The hint is at least its font's height plus 2 px and lies wholly inside the view.
    EXPECT_GE(hint->height(), QFontMetrics(hint->font()).height() + 2);
    EXPECT_TRUE(view->rect().contains(hint->geometry()));

    // The size field is set directly; the following setLineText lays the line out with it.
    line.L_Txt_FontSize = 30;
    line.setLineText("Крупная строка gjpqy");
    const QLineEdit *box = view->line();
    EXPECT_GE(box->height(), QFontMetrics(box->font()).height());
    EXPECT_TRUE(view->rect().contains(box->geometry()));
}

TEST_F(ViewsTest, PictureIsChosenByADoubleClick)
{
    const ElementRef ref = add(ElementKind::JPics);
    Picture &picture = *page.JPics.at(ref.index);
    auto *view = qobject_cast<PictureView *>(canvas->viewOf(ref));
    ASSERT_TRUE(view->hint()->isVisible());

    // Cancelled: nothing changes.
    QTest::mouseDClick(view->hint(), Qt::LeftButton);
    // The filter is recorded even though no path is chosen.
    EXPECT_EQ(files.filters, QStringList{elementtexts::PictureFilter});
    EXPECT_TRUE(picture.B_PictPath.isEmpty());

    files.next = photo(300, 200);
    QTest::mouseDClick(view->hint(), Qt::LeftButton);
    EXPECT_EQ(picture.B_PictPath, site.path("photo.png"));
    EXPECT_FALSE(view->hint()->isVisible());
    EXPECT_TRUE(view->image()->isVisible());
    // 300 x 200 is shown 200 wide: 200 * 200 / 300 = 133.3, shown as 133.
    EXPECT_EQ(view->image()->size(), QSize(200, 133));
    EXPECT_EQ(view->size(), QSize(200, 133));
    ASSERT_FALSE(view->image()->pixmap().isNull());
    const QColor shown = view->image()->pixmap().toImage().pixelColor(100, 60);
    // The colour is compared with a tolerance of 2 because the shown pixmap has been palette
    // reduced.
    EXPECT_NEAR(shown.blue(), 200, 2);  // after the palette reduction
    EXPECT_NEAR(shown.red(), 30, 2);
}

TEST_F(ViewsTest, AnimatedPicturesPlay)
{
    const ElementRef ref = add(ElementKind::JPics);
    site.writeBytes("blink.gif", twoFrameGif());
    files.next = site.path("blink.gif");
    auto *view = qobject_cast<PictureView *>(canvas->viewOf(ref));
    // Called directly rather than through a double click. The GIF must play through a running
    // QMovie holding both frames.
    view->choosePicture();
    ASSERT_NE(view->image()->movie(), nullptr);
    EXPECT_EQ(view->image()->movie()->state(), QMovie::Running);
    EXPECT_EQ(view->image()->movie()->frameCount(), 2);
}

TEST_F(ViewsTest, PictureHintsAreReadWhole)
{
    // Each kind has its own view class, so the casts are tried in turn; the last one takes the
    // view as a banner.
    const auto hintOf = [this](ElementKind kind) -> QLabel * {
        ElementView *view = canvas->viewOf(add(kind));
        if (auto *v = qobject_cast<PictureView *>(view))
            return v->hint();
        if (auto *v = qobject_cast<PictureTextView *>(view))
            return v->hint();
        return qobject_cast<BannerView *>(view)->hint();
    };
    for (const ElementKind kind : {ElementKind::JPics, ElementKind::Fotos, ElementKind::Banners}) {
        const QLabel *hint = hintOf(kind);
        SCOPED_TRACE(hint->text().toStdString());
        ASSERT_TRUE(hint->isVisible());
        EXPECT_TRUE(hint->text().contains(QStringLiteral("двойной щелчок")));
        // heightForWidth gives the height the label's text needs at its current width. A larger
        // value means lines are cut.
        EXPECT_LE(hint->heightForWidth(hint->width()), hint->height()) << "the hint is cut off";
        EXPECT_TRUE(hint->parentWidget()->rect().contains(hint->geometry()));
    }
}

TEST_F(ViewsTest, PictureWithTextTakesTextOnlyWithAPicture)
{
    const ElementRef ref = add(ElementKind::Fotos);
    PictureText &foto = *page.Fotos.at(ref.index);
    auto *view = qobject_cast<PictureTextView *>(canvas->viewOf(ref));
    // The body is disabled and shows the hint until a picture exists.
    EXPECT_FALSE(view->body()->isEnabled());
    EXPECT_EQ(view->body()->toPlainText(), elementtexts::PictureTextBodyHint);

    files.next = photo(300, 200);
    QTest::mouseDClick(view->hint(), Qt::LeftButton);
    EXPECT_EQ(files.filters, QStringList{elementtexts::PictureTextFilter});
    EXPECT_EQ(foto.F_PictPath, site.path("photo.png"));
    EXPECT_TRUE(view->body()->isEnabled());
    EXPECT_FALSE(view->hint()->isVisible());
    // The image widget takes the element's scaled picture size.
    EXPECT_EQ(view->image()->size(), QSize(foto.F_ImageWidth, foto.F_ImageHeight));

    QTest::keyClicks(view->body(), "Caption");
    EXPECT_EQ(foto.F_Text, "Caption");
    // The heading takes keystrokes too, and "!" is appended to F_Lbl_Text.
    QTest::keyClicks(view->heading(), "!");
    EXPECT_TRUE(foto.F_Lbl_Text.endsWith('!'));
}

TEST_F(ViewsTest, BannerCaptionPromptAndLinkUnderline)
{
    const ElementRef ref = add(ElementKind::Banners);
    Banner &banner = *page.Banners.at(ref.index);
    auto *view = qobject_cast<BannerView *>(canvas->viewOf(ref));
    // A new banner has no picture and no hint to click: its surface serves.
    files.next = photo(300, 100);
    // The double click lands on the banner surface at 60,30, since there is no hint to click.
    QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(60, 30));
    EXPECT_EQ(files.filters, QStringList{elementtexts::PictureFilter});
    ASSERT_EQ(banner.B_PictPath, site.path("photo.png"));
    EXPECT_TRUE(view->image()->isVisible());

    banner.B_Txt_FontU = true;
    // The underline flag reaches the caption font only after B_Resize.
    banner.B_Resize();
    EXPECT_TRUE(view->caption()->font().underline());

    view->caption()->selectAll();
    asker.answers = {QMessageBox::Yes};
    // Backspace on a full selection empties the caption and raises the same removal question. Yes
    // hides the caption and shrinks the view.
    QTest::keyClick(view->caption(), Qt::Key_Backspace);
    EXPECT_EQ(asker.texts(), QStringList{elementtexts::RemoveHeadingQuestion});
    EXPECT_TRUE(banner.NOlebl);
    EXPECT_FALSE(view->caption()->isVisible());
    EXPECT_EQ(view->height(), qRound(banner.Height / 15));
}

TEST_F(ViewsTest, GuestbookPreviewFollowsItsModel)
{
    canvas->addGuestbook();
    GuestbookPreview *preview = canvas->guestbookView();
    ASSERT_TRUE(preview->isVisible());
    // 400 px is 6000 twips; the captions are 6000 / 2.4 = 2500 twips = 166.7 px, shown as 167.
    page.Gbook.setGbWidh(400);
    EXPECT_EQ(preview->width(), 400);
    // Captions W / 2.4 = 2500 twips, look-alike inputs W \ 2 = 3000 twips.
    EXPECT_EQ(preview->captionBox(2)->width(), 167);
    EXPECT_EQ(preview->captionBox(1)->text(), page.Gbook.GbLine(1));

    preview->captionBox(5)->clear();
    // Typing into a caption box writes GbLine of the same index.
    QTest::keyClicks(preview->captionBox(5), "City");
    EXPECT_EQ(page.Gbook.GbLine(5), "City");

    page.Gbook.setGbLine(3, "Site");
    // GbTxtCH is called after setGbLine and before the box is read back.
    page.Gbook.GbTxtCH();
    EXPECT_EQ(preview->captionBox(3)->text(), "Site");
}

TEST_F(ViewsTest, MenuFrameShowsTheLinks)
{
    site.writeMenu({{1, "Home"}, {2, "News"}});
    page.menu.LoadMenu(4);
    MenuFrameView *frame = canvas->menuFrameView();
    ASSERT_NE(frame->link(1), nullptr);
    EXPECT_EQ(frame->link(1)->text(), "Home");
    EXPECT_EQ(frame->link(2)->text(), "News");
    // The frame size is the menu frame's twips divided by 15 and rounded.
    EXPECT_EQ(frame->size(), QSize(qRound(page.menu.Frame1.Width / 15), qRound(page.menu.Frame1.Height / 15)));
    EXPECT_TRUE(frame->isItem(frame->link(2)));
    // isItem is true for a link label and false for the frame itself.
    EXPECT_FALSE(frame->isItem(frame));

    frame->setCurrentLinkBorder(true);
    // Link 4 exists once the current-link border is set, and only it gets a box.
    ASSERT_NE(frame->link(4), nullptr);
    EXPECT_EQ(frame->link(4)->frameShape(), QFrame::Box);
    EXPECT_EQ(frame->link(1)->frameShape(), QFrame::NoFrame);
}

TEST(PictureOpenDialog, ShowsThePictureAndItsInformation)
{
    TestSite site;
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = site.path("meadow.png");
    ASSERT_TRUE(image.save(path));

    // The filter text is converted for the dialog. Title and file label come from elementtexts,
    // and Cancel reads "Отмена".
    PictureOpenDialog dialog(nullptr, site.root(), dialogNameFilters(elementtexts::PictureTextFilter));
    EXPECT_EQ(dialog.windowTitle(), elementtexts::PictureDialogTitle);
    EXPECT_EQ(dialog.labelText(QFileDialog::FileName), elementtexts::PictureDialogFileLabel);
    EXPECT_EQ(dialog.labelText(QFileDialog::Reject), "Отмена");
    dialog.showFile(path);
    EXPECT_EQ(dialog.infoValue(198), "PNG");
    EXPECT_EQ(dialog.infoValue(200), "320");
    EXPECT_EQ(dialog.infoValue(201), "240");
    EXPECT_EQ(dialog.infoValue(203), imaging::fileSizeText(QFileInfo(path).size()));
    ASSERT_FALSE(dialog.preview()->pixmap().isNull());
    // The preview is scaled to 200 x 150, keeping the 320 x 240 ratio.
    EXPECT_EQ(dialog.preview()->pixmap().size(), QSize(200, 150));

    // A missing file clears both the information and the preview.
    dialog.showFile(site.path("nothing.png"));
    EXPECT_TRUE(dialog.infoValue(200).isEmpty());
    EXPECT_TRUE(dialog.preview()->pixmap().isNull());
}

TEST(FileDialogFilters, FromTheElementsFilterText)
{
    EXPECT_EQ(dialogNameFilters(elementtexts::BodyFileFilter),
              QStringList{"Файлы типа TXT или RTF (*.[tT][xX][tT] *.[rR][tT][fF])"});
    // The text alternates description and pattern, separated by "|". "*.*" becomes "*", and each
    // extension becomes a case-insensitive bracket pattern.
    EXPECT_EQ(dialogNameFilters("Все|*.*|BMP |*.bmp"), (QStringList{"Все (*)", "BMP (*.[bB][mM][pP])"}));
    // Empty text gives no filters.
    EXPECT_TRUE(dialogNameFilters("").isEmpty());
    // A Windows drive path as the start folder falls back to the home folder.
    EXPECT_EQ(dialogStartFolder("C:\\"), QDir::homePath());
}
