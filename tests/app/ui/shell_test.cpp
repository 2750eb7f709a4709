// The shell's building blocks: skinned buttons, the title bar routine, caption
// dragging, the splash, the hints window with its switch, and the tool window frame.
#include "skinfixture.h"

#include "app/appstate.h"
#include "app/apptexts.h"
#include "app/windowplacement.h"
#include "app/ui/asker.h"
#include "app/ui/hintsswitch.h"
#include "app/ui/hintswindow.h"
#include "app/ui/picturebutton.h"
#include "app/ui/qttranslations.h"
#include "app/ui/skinnedwindow.h"
#include "app/ui/splashwindow.h"
#include "panels/ui/toolwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Builds one mouse event by hand. On release no buttons are held, since the button is already up,
// and a move reports no changed button, as Qt does for real moves. The global position is mapped
// from the control, so code that tracks screen positions sees the same offset as the local one.
void sendMouse(QWidget *target, QEvent::Type type, Qt::MouseButton button, QPoint local)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(button);
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), changed, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Presses a button, moves the mouse by delta and releases it, all on one control.
void drag(QWidget *handle, Qt::MouseButton button, QPoint delta)
{
    // The press lands at 5, 5, inside the handle itself.
    const QPoint start(5, 5);
    sendMouse(handle, QEvent::MouseButtonPress, button, start);
    sendMouse(handle, QEvent::MouseMove, button, start + delta);
    sendMouse(handle, QEvent::MouseButtonRelease, button, start + delta);
}

bool boldTextIn(const QTextDocument *doc, const QString &word)
{
    // Walks every fragment of every block. Only a fragment that holds the whole word at bold
    // weight or more counts, so a word split across two formats is not found.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.text().contains(word) && f.charFormat().fontWeight() >= QFont::Bold)
                return true;
        }
    }
    return false;
}

class ShellTest : public ::testing::Test
{
protected:
    // The skin bitmaps are written into the site before each test, so PictureButton finds its
    // faces in TLS.
    void SetUp() override { writeSkins(site); }
    TestSite site;
};

}  // namespace

TEST_F(ShellTest, PictureButtonSwapsFacesOnLeftPressAndRelease)
{
    PictureButton button(site.path("TLS"));
    button.resize(40, 20);
    button.setFaces("GREEN.bmp", "GREEN_D.bmp");
    QSignalSpy released(&button, &PictureButton::released);

    // A right press must leave the up face shown.
    QTest::mousePress(&button, Qt::RightButton);
    EXPECT_EQ(button.face(), "GREEN.bmp");

    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(button.face(), "GREEN_D.bmp");
    EXPECT_EQ(shownColour(&button), skinColour("GREEN_D.bmp"));
    // released fires on the left release, not on the press.
    EXPECT_EQ(released.count(), 0);

    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(button.face(), "GREEN.bmp");
    EXPECT_EQ(shownColour(&button), skinColour("GREEN.bmp"));
    EXPECT_EQ(released.count(), 1);
}

TEST_F(ShellTest, MissingBitmapKeepsTheFaceShown)
{
    PictureButton button(site.path("TLS"));
    // The down face's file does not exist, so pressing keeps the up face and its picture.
    button.setFaces("RED.bmp", "NOSUCH_D.bmp");
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(button.face(), "RED.bmp");
    EXPECT_EQ(shownColour(&button), skinColour("RED.bmp"));

    PictureButton bare(site.path("TLS"));
    // With no face set before, a missing file leaves the face empty and nothing drawn, which the
    // invalid colour shows.
    EXPECT_FALSE(bare.setFace("NOSUCH.bmp"));
    EXPECT_TRUE(bare.face().isEmpty());
    EXPECT_FALSE(shownColour(&bare).isValid());
}

TEST_F(ShellTest, LabelOverAButtonActsOnTheButton)
{
    QWidget parent;
    auto *button = new PictureButton(site.path("TLS"), &parent);
    button->setFaces("RED.bmp", "RED_D.bmp");
    auto *label = new ButtonLabel("Удалить", button, &parent);
    QSignalSpy pressed(button, &PictureButton::pressed);
    QSignalSpy released(button, &PictureButton::released);

    // Presses on the label reach the button beneath it, so both the face swap and the pressed
    // signal happen.
    QTest::mousePress(label, Qt::LeftButton);
    EXPECT_EQ(button->face(), "RED_D.bmp");
    EXPECT_EQ(pressed.count(), 1);
    QTest::mouseRelease(label, Qt::LeftButton);
    EXPECT_EQ(button->face(), "RED.bmp");
    EXPECT_EQ(released.count(), 1);

    // Right presses are not passed on.
    QTest::mousePress(label, Qt::RightButton);
    EXPECT_EQ(pressed.count(), 1);
}

TEST_F(ShellTest, CaptionBarStoresAndRestoresTheTitle)
{
    SkinnedWindow window(site.path("TLS"));
    window.setWindowTitle("Velorin");
    window.setMinButton(true);
    window.setGeometry(100, 120, 300, 200);
    window.show();

    // Turning the caption bar off moves the title into tag and strips the title, system menu and
    // minimise flags.
    window.setCaptionBar(false);
    EXPECT_EQ(window.tag(), "Velorin");
    EXPECT_TRUE(window.windowTitle().isEmpty());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowTitleHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);

    // Turning it back on restores the title and the minimise button but not maximise, and the
    // window stays frameless.
    window.setCaptionBar(true);
    EXPECT_EQ(window.windowTitle(), "Velorin");
    EXPECT_TRUE(window.windowFlags() & Qt::WindowTitleHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    // Changing window flags hides a Qt window, so these checks catch a window that is not shown
    // again at its old place.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), QRect(100, 120, 300, 200));
}

TEST_F(ShellTest, LeftButtonOnTheCaptionDragsTheWindowOtherButtonsDoNot)
{
    SkinnedWindow window(site.path("TLS"));
    window.setCaptionText("Velorin");
    window.placeCaption(QRect(0, 0, 4500, 450), QPoint(300, 60), QPoint(285, 45));
    window.setGeometry(200, 150, 300, 200);
    window.show();
    // Waiting for exposure gives the window a real screen position before any move is measured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    for (QWidget *handle :
         {static_cast<QWidget *>(window.captionLabel(0)), static_cast<QWidget *>(window.captionLabel(1)),
          static_cast<QWidget *>(window.captionPicture())}) {
        const QPoint before = window.pos();
        // For each handle, a right drag leaves the window where it was and a left drag moves it by
        // exactly the drag's offset.
        drag(handle, Qt::RightButton, QPoint(40, 30));
        EXPECT_EQ(window.pos(), before);
        drag(handle, Qt::LeftButton, QPoint(40, 30));
        EXPECT_EQ(window.pos(), before + QPoint(40, 30));
    }
}

TEST_F(ShellTest, QtsOwnDialogsAndButtonsSpeakRussian)
{
    // The translator is owned here and freed when the test ends. A null result means Qt's Russian
    // files were not found.
    const std::unique_ptr<QTranslator> russian(installRussianQtTexts(*qApp));
    ASSERT_NE(russian, nullptr) << "Qt's Russian translation is not installed";

    QFileDialog files;
    // A non-native dialog is needed so that its button box exists as a child widget to inspect.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    const QDialogButtonBox *buttons = files.findChild<QDialogButtonBox *>();
    ASSERT_NE(buttons, nullptr);
    QStringList texts;
    for (const QAbstractButton *b : buttons->buttons())
        texts << b->text().remove(u'&');
    EXPECT_TRUE(texts.contains(QStringLiteral("Открыть"))) << texts.join(", ").toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Open")));

    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Да"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Нет"));
}

TEST_F(ShellTest, SplashEndsOnTheThirdTickOfASecondTimer)
{
    SplashWindow splash(site.path("TLS"));
    QSignalSpy finished(&splash, &SplashWindow::finished);
    // start shows the splash and runs a one-second timer. The test calls tick itself instead of
    // waiting for it.
    splash.start();
    EXPECT_EQ(splash.timer().interval(), 1000);
    EXPECT_TRUE(splash.timer().isActive());
    EXPECT_TRUE(splash.isVisible());

    // The loading bar fills as the ticks come, so the wait does not read as a hang.
    const auto goldInBar = [&splash] {
        const QImage shot = splash.grab().toImage();
        const int y = splash.height() - 25;  // the bar's middle row, below "Загрузка..."
        int gold = 0;
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Counts the pixels in the row that are high in red, middling in green and low in
            // blue.
            gold += c.red() > 200 && c.green() > 120 && c.blue() < 100;
        }
        return gold;
    };
    const int atStart = goldInBar();
    splash.tick();
    const int afterOne = goldInBar();
    splash.tick();
    const int afterTwo = goldInBar();
    EXPECT_LT(atStart, afterOne);
    EXPECT_LT(afterOne, afterTwo);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(splash.isVisible());
    // The third tick emits finished, stops the timer and hides the splash.
    splash.tick();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(splash.timer().isActive());
    EXPECT_FALSE(splash.isVisible());
    // A stray tick after that emits nothing more.
    splash.tick();
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(ShellTest, HintsWindowLayoutFollowsItsSize)
{
    HintsWindow hints(site.paths());
    hints.show();
    EXPECT_EQ(hints.size(), QSize(267, 560));  // 4000 x 8400 twips
    // The checks repeat at the starting size, at a wider and shorter one and at a narrower and
    // taller one, so the checked controls must follow each resize.
    for (const QSize size : {QSize(267, 560), QSize(400, 300), QSize(240, 700)}) {
        hints.resize(size);
        // Lets the resize be handled before the positions are read.
        QApplication::processEvents();
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        EXPECT_EQ(hints.width() - hints.hideButton()->x(), 30);  // 450 twips from the right
        EXPECT_EQ(hints.corner()->geometry().bottomRight(), hints.rect().bottomRight());
        EXPECT_EQ(hints.textBox()->width(), hints.width() - 14);  // 215 twips narrower
        EXPECT_EQ(hints.captionLabel(0)->x(), hints.width() - 120);
        // The second caption label sits one pixel up and to the left of the first.
        EXPECT_EQ(hints.captionLabel(1)->pos(), hints.captionLabel(0)->pos() - QPoint(1, 1));
    }
}

TEST_F(ShellTest, HintsWindowShowsFormattedHintsAndKeepsTextWhenAFileIsMissing)
{
    writeHint(site, 0, "Start");
    writeHint(site, 7, "About");
    HintsWindow hints(site.paths());
    // Hint 0 is shown when the window opens.
    EXPECT_EQ(hints.hintShown(), 0);
    EXPECT_TRUE(boldTextIn(hints.textBox()->document(), "Start"));

    // The about button swaps faces like any picture button and switches to hint 7 only on release.
    QTest::mousePress(hints.aboutButton(), Qt::LeftButton);
    EXPECT_EQ(hints.aboutButton()->face(), "YELLOW_D.bmp");
    QTest::mouseRelease(hints.aboutButton(), Qt::LeftButton);
    EXPECT_EQ(hints.aboutButton()->face(), "YELLOW.bmp");
    EXPECT_EQ(hints.hintShown(), 7);
    EXPECT_TRUE(boldTextIn(hints.textBox()->document(), "About"));

    // Hint 5 was never written, so showHint fails and the previous hint's text stays.
    EXPECT_FALSE(hints.showHint(5));
    EXPECT_EQ(hints.hintShown(), 7);
    EXPECT_TRUE(boldTextIn(hints.textBox()->document(), "About"));
}

TEST_F(ShellTest, HlpOFFShowsTheHintsBesideTheEditorAndHidesThem)
{
    writeHint(site, 0, "Start");
    writeHint(site, 4, "Text");
    AppState state(site.paths());
    QWidget editor;
    editor.setGeometry(300, 200, 400, 300);
    QObject menuFrame;
    PictureButton faceButton(site.path("TLS"));
    HintsSwitch hints(state);
    hints.setEditor(&editor);
    hints.setMenuFrame(&menuFrame);
    hints.setFaceButton(&faceButton);

    // HlpOFF(false) creates the window, shows it, clears HintsHidden and puts the face button in
    // its down face.
    hints.HlpOFF(false);
    ASSERT_TRUE(hints.windowCreated());
    HintsWindow *window = hints.window();
    EXPECT_FALSE(state.HintsHidden);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(faceButton.face(), "SILVER_D.bmp");
    // Beside the editor where the screen has room: here on its left.
    const QRect screen = editor.screen()->availableGeometry();
    EXPECT_FALSE(window->frameGeometry().intersects(editor.frameGeometry()));
    EXPECT_TRUE(screen.contains(window->frameGeometry()));
    // The window's right edge sits Gap pixels left of the editor's left edge.
    EXPECT_EQ(window->frameGeometry().right() + 1 + windowplacement::Gap, editor.x());

    window->showHint(4);
    // With the menu frame as the current element, showing the hints again returns to the start
    // hint.
    state.CurElem = &menuFrame;
    hints.HlpOFF(false);
    EXPECT_EQ(window->hintShown(), 0);

    // The hints window's own hide button switches the hints off.
    QTest::mouseClick(window->hideButton(), Qt::LeftButton);
    EXPECT_TRUE(state.HintsHidden);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(faceButton.face(), "SILVER.bmp");

    // Once the user has moved it, it comes back where the user put it.
    hints.HlpOFF(false);
    // After a caption drag, hiding with HlpOFF(true) and showing again keeps the dragged place.
    drag(window->captionLabel(0), Qt::LeftButton, QPoint(40, 30));
    const QPoint moved = window->pos();
    hints.HlpOFF(true);
    hints.HlpOFF(false);
    EXPECT_EQ(window->pos(), moved);
}

TEST_F(ShellTest, HlpOFFShowsNoStartHintWhenAnElementIsSelected)
{
    writeHint(site, 0, "Start");
    writeHint(site, 4, "Text");
    AppState state(site.paths());
    QObject menuFrame, element;
    HintsSwitch hints(state);
    hints.setMenuFrame(&menuFrame);
    hints.window()->showHint(4);
    // With another element current, the hint already shown stays, here 4.
    state.CurElem = &element;
    hints.HlpOFF(false);
    EXPECT_EQ(hints.window()->hintShown(), 4);
}

TEST_F(ShellTest, ToolWindowLoadsHiddenWithItsSizeAndHidesByItsButton)
{
    AppState state(site.paths());
    ToolWindow tools(state);
    // load sizes and titles the window but leaves it hidden. It also fills the state's ButtonsPath
    // with the site root and a trailing slash.
    tools.load();
    EXPECT_FALSE(tools.isVisible());
    EXPECT_EQ(tools.size(), QSize(183, 550));  // 2750 x 8250 twips
    EXPECT_EQ(tools.windowTitle(), QString::fromUtf16(apptexts::ToolWindowTitle));
    EXPECT_EQ(tools.captionLabel(0)->text(), "Инструменты");
    EXPECT_EQ(state.ButtonsPath, site.root() + "/Buttons/");

    QSignalSpy hidden(&tools, &ToolWindow::hiddenByUser);
    tools.show();
    // Pressing the hide button only swaps its face. The window hides, and hiddenByUser fires, on
    // release.
    QTest::mousePress(tools.hideButton(), Qt::LeftButton);
    EXPECT_EQ(tools.hideButton()->face(), "bt_HD.bmp");
    EXPECT_TRUE(tools.isVisible());
    QTest::mouseRelease(tools.hideButton(), Qt::LeftButton);
    EXPECT_EQ(tools.hideButton()->face(), "bt_H.bmp");
    EXPECT_FALSE(tools.isVisible());
    EXPECT_EQ(hidden.count(), 1);
}

TEST(MessageBoxAskerTest, AsksWithRussianButtonsAndGivesTheAnswer)
{
    QString shownText;
    QStringList buttonTexts;
    // Runs once the modal box's event loop starts. It records what the box shows and answers No,
    // so ask returns without a user.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        for (const QAbstractButton *b : box->buttons())
            buttonTexts << b->text();
        box->button(QMessageBox::No)->click();
    });
    MessageBoxAsker asker;
    // The question's CR LF becomes a plain line break in the box.
    const Question question{"Первая строка\r\nВторая строка", QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning,
                            false};
    EXPECT_EQ(asker.ask(nullptr, question), QMessageBox::No);
    EXPECT_EQ(shownText, "Первая строка\nВторая строка");
    // Sorted so the check does not depend on the order of the buttons.
    buttonTexts.sort();
    EXPECT_EQ(buttonTexts, QStringList({"Да", "Нет"}));
}
