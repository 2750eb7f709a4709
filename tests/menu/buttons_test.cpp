// The menu button pictures the build lays out in Buttons: real GIF files that
// the button panel lists, and faces on which the menu draws a readable page name.
#include "pagekit.h"
#include "testsite.h"

#include "app/textfile.h"
#include "editor/pagefile.h"
#include "html/savesite.h"
#include "panels/menupanels.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QImageReader>

#include <gif_lib.h>

#include <cmath>

#include <gtest/gtest.h>

namespace {

QString shippedFolder()
{
    return TestSite::buildDir() + "/Buttons";
}

QStringList shippedNames()
{
    return QDir(shippedFolder()).entryList(QDir::Files, QDir::Name);
}

QImage readGif(const QString &path)
{
    QImageReader reader(path, "gif");
    reader.setDecideFormatFromContent(false);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Relative luminance and contrast ratio as readability guidelines define them.
double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct NoPictureMissing : SaveQuestions
{
    bool saveAsDraft(const QString &) override { return false; }
};

}  // namespace

TEST(ButtonPictures, EveryShippedFileIsAGifThatGiflibAndQtRead)
{
    const QStringList names = shippedNames();
    ASSERT_GE(names.size(), 8);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = shippedFolder() + '/' + name;
        EXPECT_TRUE(name.endsWith(QLatin1String(".gif")));
        const QByteArray signature = textfile::readBytes(path).value_or(QByteArray()).left(6);
        EXPECT_TRUE(signature == "GIF87a" || signature == "GIF89a") << signature.constData();

        int error = 0;
        GifFileType *gif = DGifOpenFileName(path.toLocal8Bit().constData(), &error);
        ASSERT_NE(gif, nullptr) << GifErrorString(error);
        EXPECT_EQ(DGifSlurp(gif), GIF_OK);
        EXPECT_EQ(gif->ImageCount, 1);
        const QSize gifSize(gif->SWidth, gif->SHeight);
        DGifCloseFile(gif, &error);

        const QImage image = readGif(path);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), gifSize);
        // The proportion of the menu's default button (1200 x 400 twips), so
        // the face is not distorted when the menu resamples it.
        EXPECT_EQ(image.width() * 400, image.height() * 1200);
        // Transparent outside the shape, so the menu colour shows around it,
        // but a face over most of the picture.
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
        EXPECT_GT(opaque, image.width() * image.height() * 3 / 4);
    }
}

TEST(ButtonPictures, StylesDifferInShapeOrColour)
{
    struct Look
    {
        QString name;
        QImage mask;
        QRgb middle;
    };
    QList<Look> looks;
    for (const QString &name : shippedNames()) {
        const QImage image = readGif(shippedFolder() + '/' + name);
        looks.append({name, image.createAlphaMask(), image.pixel(image.width() / 2, image.height() / 2)});
    }
    for (int i = 0; i < looks.size(); ++i) {
        for (int j = i + 1; j < looks.size(); ++j) {
            SCOPED_TRACE((looks[i].name + " / " + looks[j].name).toStdString());
            const bool sameShape = looks[i].mask == looks[j].mask;
            const bool sameColour = contrast(looks[i].middle, looks[j].middle) < 1.05
                                    && std::abs(QColor(looks[i].middle).hue() - QColor(looks[j].middle).hue()) < 20;
            EXPECT_FALSE(sameShape && sameColour);
        }
    }
}

TEST(ButtonPictures, TheButtonPanelListsEveryShippedFile)
{
    ButtonPanel panel;
    panel.start(shippedFolder());
    const QStringList names = shippedNames();
    ASSERT_EQ(panel.entries().size(), names.size());
    EXPECT_TRUE(panel.Bt_Exists);
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(panel.entries()[i].text, QString::number(i + 1));
        EXPECT_EQ(panel.entries()[i].key, names[i]);
        EXPECT_FALSE(panel.entries()[i].picture.isNull());
    }
}

// Short page names, as a site's menu holds them.
QString pageName(int page)
{
    static const QStringList names = {"Главная",  "О нас",  "Фото",   "Цены",   "Новости",
                                      "Контакты", "Отзывы", "Услуги", "Друзья", "Блог"};
    return names.value(page - 1, "Стр. " + QString::number(page));
}

// A site of one page per style, each page's menu entry a button of that style
// at the button panel's default size, saved as the editor saves: every
// published button carries its page name in the default black, readable on
// its face, and every page links to every button.
TEST(ButtonPictures, EachStyleCarriesAReadablePageNameOnThePublishedMenu)
{
    TestSite site(true);
    const SitePaths paths = site.paths();
    const QStringList names = shippedNames();
    for (int page = 1; page <= names.size(); ++page) {
        SCOPED_TRACE(names[page - 1].toStdString());
        QuietMenuHost host;
        PageDocument doc(paths, host);
        openPage(doc, page, paths.pageFile(page));
        doc.menu.pageNameChanged(pageName(page));
        doc.PageTitle = QStringLiteral("Страница");
        doc.PageKeyW = {QStringLiteral("кнопки"), "", "", "", "", ""};
        doc.menu.ButtonsMode = true;
        doc.menu.GrafButON();
        // Each button one below the other, at the panel's default size.
        ButtonPanelValues panel;
        panel.top = 200 + 450 * (page - 1);
        ASSERT_EQ(doc.menu.BtAdd(names[page - 1], panel), QString());
        NoPictureMissing questions;
        ASSERT_EQ(saveSite(doc, questions).outcome, SiteSave::Outcome::Published);

        const QImage button = readGif(paths.wfFile("Btn." + QString::number(page)));
        ASSERT_EQ(button.size(), QSize(80, 27));
        // A shaped face keeps its transparent corners, with an opaque middle.
        const QImage shipped = readGif(shippedFolder() + '/' + names[page - 1]);
        EXPECT_EQ(qAlpha(button.pixel(0, 0)) == 0, qAlpha(shipped.pixel(0, 0)) == 0);
        EXPECT_EQ(qAlpha(button.pixel(79, 26)) == 0, qAlpha(shipped.pixel(119, 39)) == 0);
        // The caption: near-black pixels in the middle rows; the rest of the
        // middle is the face, opaque and light enough to read black on.
        int captionPixels = 0;
        QList<QRgb> face;
        for (int y = 6; y < 21; ++y) {
            for (int x = 8; x < 72; ++x) {
                const QRgb c = button.pixel(x, y);
                ASSERT_EQ(qAlpha(c), 255) << x << "," << y;
                if (contrast(c, qRgb(0, 0, 0)) < 2)
                    ++captionPixels;
                else
                    face.append(c);
            }
        }
        EXPECT_GE(captionPixels, 25);
        ASSERT_FALSE(face.isEmpty());
        std::sort(face.begin(), face.end(), [](QRgb a, QRgb b) { return luminance(a) < luminance(b); });
        EXPECT_GE(contrast(face[face.size() / 2], qRgb(0, 0, 0)), 4.5);
    }
    const QByteArray index = textfile::readBytes(paths.htmlFile(1)).value_or(QByteArray());
    for (int page = 1; page <= names.size(); ++page)
        EXPECT_TRUE(index.contains("<img src=  Btn." + QByteArray::number(page) + " "));
}
