/*
 * Checks single tool panels without a document. Spinner arrows respect step, direction and range,
 * and several spinners change their step with the value or the last direction. The link check box
 * of the text line and banner panels is checked, along with the running-line toggle and the
 * picture panel's numeric box. The button panel's picture list and the link panel's clamping close
 * the file. QSignalSpy counts each panel's change signal.
 */
#include "panels/bannerpanel.h"
#include "panels/elementpanels.h"
#include "panels/menupanels.h"
#include "panels/paneltexts.h"
#include "panelkit.h"

#include <QImage>
#include <QSignalSpy>

TEST(Spinner, ArrowsRespectRangeAndDirection)
{
    // Fields are value, step, minimum and maximum, with an optional downward flag.
    const Spinner up{200, 50, 0, 30000};
    const Spinner down{200, 50, 0, 30000, true};
    EXPECT_EQ(up.arrow(true), 250);
    EXPECT_EQ(down.arrow(true), 150);  // up arrow lowers a downward spinner
    EXPECT_EQ(down.arrow(false), 250);
    // From 20, the up arrow of a downward spinner with step 50 clamps at the minimum and gives 0,
    // not -30.
    EXPECT_EQ((Spinner{20, 50, 0, 30000, true}).arrow(true), 0);
}

TEST(PictureTextPanel, StepsFasterUpwardsThanDownwards)
{
    PictureTextPanel p;
    QSignalSpy spy(&p, &PictureTextPanel::pFotChng);
    p.pFot_PictSz = 200;
    p.SyncSz();  // filling the panel: the value equals pFot_PictSz
    EXPECT_EQ(p.pictSize.step, 2);
    // At 200 the step is 2, so the arrow gives 202. Moving up then widens the step to 10, so the
    // next arrow reaches 212.
    p.pictSizeChanged(p.pictSize.arrow(true));
    EXPECT_EQ(p.pictSize.value, 202);
    EXPECT_EQ(p.pictSize.step, 10);
    p.pictSizeChanged(p.pictSize.arrow(true));
    EXPECT_EQ(p.pFot_PictSz, 212);
    // Going down uses the wide step (212 to 202) and then narrows the step back to 2.
    p.pictSizeChanged(p.pictSize.arrow(false));
    EXPECT_EQ(p.pFot_PictSz, 202);
    EXPECT_EQ(p.pictSize.step, 2);

    p.textSizeChanged(80);
    EXPECT_EQ(p.textSize.step, 20);
    p.textSizeChanged(70);
    EXPECT_EQ(p.textSize.step, 8);
    EXPECT_EQ(p.pFot_TxtSz, 70);
    EXPECT_EQ(spy.count(), 6);
}

TEST(BannerPanel, SpinnerStepRules)
{
    BannerPanel p;
    p.pBun_PictSz = 200;
    p.SyncSz();
    // The arrow goes up by 2 to 202, and the step becomes 8. Going down subtracts that 8, giving
    // 194, and the step returns to 2.
    p.pictSizeChanged(p.pictSize.arrow(true));
    EXPECT_EQ(p.pictSize.step, 8);
    p.pictSizeChanged(p.pictSize.arrow(false));
    EXPECT_EQ(p.pictSize.step, 2);
    EXPECT_EQ(p.pBun_PictSz, 194);

    for (auto [width, step] : {std::pair{59, 1}, {60, 2}, {300, 6}, {3000, 51}}) {
        // First moves to a different value, so that the second call is a real change to the width
        // under test.
        p.captionWidthChanged(width == p.captionWidth.value ? width + 1 : width);
        p.captionWidthChanged(width);
        // The step grows with the width: 59 gives 1, 60 gives 2, 300 gives 6 and 3000 gives 51.
        EXPECT_EQ(p.captionWidth.step, step) << width;
    }
    p.set_pBun_HdTop(10);
    p.captionTopChanged(p.captionTop.arrow(true));
    // The caption top spinner is downward, so the up arrow takes 10 to 7.
    EXPECT_EQ(p.pBun_HdTop(), 7);  // the caption moves up
}

namespace {

// The link check of the text line and banner panels.
template <class Panel>
void checkLinkBox(Panel &p, bool &on, QString &url)
{
    QStringList warnings;
    QObject::connect(&p, &Panel::warning, [&](const QString &t) { warnings << t; });
    // The box still holds only its start address, so ticking warns once and leaves both the flag
    // and the box unticked.
    p.linkClicked(true);
    EXPECT_EQ(warnings, QStringList{QString::fromUtf16(paneltexts::EnterFullUrl)});
    EXPECT_FALSE(on);
    EXPECT_FALSE(p.link.ticked);

    p.addressChanged("http://example.org/");
    p.linkClicked(true);
    EXPECT_TRUE(on);
    EXPECT_EQ(url, "http://example.org/");

    p.addressChanged("http://other.org/");  // read only when ticked
    EXPECT_EQ(url, "http://example.org/");

    // Unticking resets the address box to its start text but keeps the stored URL.
    p.linkClicked(false);
    EXPECT_FALSE(on);
    EXPECT_EQ(p.link.address, "http://www.");
    EXPECT_EQ(url, "http://example.org/");
    EXPECT_EQ(warnings.size(), 1);
}

}  // namespace

TEST(LinkBox, RefusesTheStartAddressInBothPanels)
{
    EXPECT_EQ(QString::fromUtf16(paneltexts::EnterFullUrl),
              "  Введите полный интернет-адрес\r\n страницы на которую ссылаетесь");
    TextLinePanel line;
    checkLinkBox(line, line.pLbl_FntU, line.pLbl_URL);
    BannerPanel banner;
    checkLinkBox(banner, banner.pBun_FntU, banner.pBun_URL);
}

TEST(TextLinePanel, RunningLineHidesTheLinkPart)
{
    TextLinePanel p;
    EXPECT_TRUE(p.linkPartShown());
    EXPECT_FALSE(p.widthShown());
    p.runClicked(true);
    EXPECT_TRUE(p.RunON);
    EXPECT_FALSE(p.linkPartShown());
    EXPECT_TRUE(p.widthShown());
}

TEST(PicturePanel, NumericBoxesTakeOnlyValuesInsideTheRange)
{
    PicturePanel p;
    QSignalSpy spy(&p, &PicturePanel::pPicChng);
    EXPECT_FALSE(p.freeSizeEnabled());
    p.proportionClicked(false);
    EXPECT_TRUE(p.JpNOprop);
    EXPECT_TRUE(p.freeSizeEnabled());
    EXPECT_EQ(spy.count(), 1);

    // None of these texts is taken. The height stays 200 and no signal is raised.
    for (const char *ignored : {"5000", "1", "3000", "abc", ""}) {
        p.heightBoxChanged(QString::fromLatin1(ignored));
        EXPECT_EQ(p.pPic_PicHt, 200) << ignored;
    }
    EXPECT_EQ(spy.count(), 1);
    p.heightBoxChanged("250");
    EXPECT_EQ(p.picHeight.value, 250);
    EXPECT_EQ(p.pPic_PicHt, 250);
    EXPECT_EQ(spy.count(), 2);
    p.widthChanged(p.picWidth.arrow(true));
    // The width box text follows the arrow from 200 to 210.
    EXPECT_EQ(p.widthBox, "210");
}

TEST(ButtonPanel, ListsOnlyLowerCaseGifFiles)
{
    TestSite site;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (const char *name : {"a.gif", "b.GIF", "c.png"}) {
        // Every file gets PNG bytes, so that only the name decides what is listed. "b.GIF" is
        // dropped for its upper-case extension.
        site.writeBytes(QStringLiteral("Buttons/") + name, {});
        image.save(site.path(QStringLiteral("Buttons/") + name), "PNG");  // readable whatever the name
    }
    ButtonPanel p;
    p.start(site.paths().buttons());
    ASSERT_EQ(p.entries().size(), 1);
    // Entries are numbered from "1", and the key is the file name.
    EXPECT_EQ(p.entries().at(0).text, "1");
    EXPECT_EQ(p.entries().at(0).key, "a.gif");
    EXPECT_TRUE(p.Bt_Exists);
    EXPECT_FALSE(p.groupsShown());

    QSignalSpy chosen(&p, &ButtonPanel::pictureChanged);
    p.pictureChosen(0);
    EXPECT_EQ(p.Bt_Picture, "a.gif");
    EXPECT_EQ(chosen.count(), 1);

    // Loading a missing folder empties the list and clears Bt_Exists.
    p.Bt_Load(site.path("missing"));
    EXPECT_TRUE(p.entries().isEmpty());
    EXPECT_FALSE(p.Bt_Exists);
}

TEST(LinkPanel, SetNewValueClampsAndApplies)
{
    LinkPanel p;
    QSignalSpy spy(&p, &LinkPanel::pLinkChng);
    p.pLink_Sz = 20000;
    p.pLink_Left = -5;
    p.pLink_Top = 40000;
    // Each value is clamped into its spinner's range: 20000 becomes 10000, -5 becomes 1 and 40000
    // becomes 30000. Three signals are raised.
    p.SetNewValue();
    EXPECT_EQ(p.size.value, 10000);
    EXPECT_EQ(p.pLink_Sz, 10000);
    EXPECT_EQ(p.left.value, 1);
    EXPECT_EQ(p.top.value, 30000);
    EXPECT_EQ(spy.count(), 3);
    p.topChanged(p.top.arrow(true));
    // The top spinner runs downward, so the up arrow moves from 30000 to 29950.
    EXPECT_EQ(p.pLink_Top, 29950);  // the link moves up
}
