/*
 * Builds a four-page fixture site the way the editor builds pages, and provides helpers that run
 * the velorin-site program and read back what it wrote. Each page is an EditorPage: elements come
 * from doc.create through add, describe sets the page's menu name, title and keywords, and save
 * passes the document to saveSite with YesToDrafts answering its draft question. makeFixtureSite
 * writes the PNG pictures before any page chooses them, then saves pages 1 to 4 in order and
 * expects pages 1 to 3 published and page 4 saved as a draft. folderFiles, runSiteTool and
 * decodedBody then read the files, the exit code and output streams, and the text a published
 * page's script writes.
 */
#pragma once

#include "pagekit.h"
#include "app/textfile.h"
#include "editor/pagefile.h"
#include "html/savesite.h"
#include "menu/menumodel.h"
#include "testsite.h"

#include <QDir>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

// A fixture site of four pages made as a user makes them in the editor, and
// helpers to run velorin-site on it and to read what it wrote.

struct YesToDrafts : SaveQuestions
{
    // Answers yes to every draft question, so saveSite can end with the Draft outcome that page 4
    // of the fixture expects.
    bool saveAsDraft(const QString &) override { return true; }
};

struct EditorPage : HeadlessPage
{
    using HeadlessPage::HeadlessPage;

    // Element must be the type doc.create makes for kind, because the static_cast is not checked;
    // index is the element's number among those of its kind on the page.
    template <class Element>
    Element &add(ElementKind kind, int index, float left, float top)
    {
        auto &e = *static_cast<Element *>(doc.create(kind, index));
        e.Left = left;
        e.Top = top;
        return e;
    }
    // The name goes through the menu's pageNameChanged rather than a field, so the page's menu
    // entry carries it; the title is built from the name, and of the six keyword slots only the
    // first and third are filled.
    void describe(const QString &name)
    {
        doc.menu.pageNameChanged(name);
        doc.PageTitle = name + " - сайт";
        doc.PageKeyW = {"магазин", "", "товары", "", "", ""};
    }
    // A fresh YesToDrafts is made for each call, so every save answers draft questions the same
    // way.
    SiteSave save()
    {
        YesToDrafts yes;
        return saveSite(doc, yes);
    }
};

// Fills the picture with face and draws one yellow pixel per column on the diagonal, y = x *
// height / width; for 160 x 120, column 80 gets row 60. The parent folder is made first because
// QImage::save does not create folders.
inline void writeImage(const TestSite &site, const QString &relative, int width, int height, QColor face)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(face);
    for (int x = 0; x < width; ++x)
        image.setPixelColor(x, x * height / width, Qt::yellow);
    QDir().mkpath(QFileInfo(site.path(relative)).path());
    image.save(site.path(relative), "PNG");
}

// Page 1 "Главная": text window, link line, picture, guestbook; text link.
// Page 2 "Товары": picture with text, banner, running line; picture button.
// Page 3 "Контакты": text window with "window" colours on a coloured page;
//   the menu frame has the page's colour; text link.
// Page 4 "Черновик": a picture element without a picture: a draft.
inline void makeFixtureSite(const TestSite &site)
{
    // The pictures must exist before the pages below choose them, or choosePicture fails.
    writeImage(site, "PIC/photo.png", 160, 120, QColor(30, 120, 200));
    writeImage(site, "PIC/banner.png", 90, 40, QColor(200, 60, 60));
    writeImage(site, "Buttons/blue.png", 90, 30, QColor(40, 90, 200));
    const SitePaths paths = site.paths();
    {
        EditorPage p(paths, 1);
        p.describe("Главная");
        auto &t = p.add<TextWindow>(ElementKind::TxtBoxes, 1, 2400, 300);
        t.T_Lbl_txt = "Добро пожаловать";
        t.T_Text = "Мы продаём <всё> & \"сразу\".\r\nВторая строка\r\n";
        t.T_Lbl_H_BackColor = "Lime";
        t.T_TxtH_BackColor = "White";
        t.T_Resize();
        auto &l = p.add<TextLine>(ElementKind::Lenta, 1, 2400, 3300);
        l.setLineText("Наш прайс");
        l.L_Txt_FontU = true;
        l.L_URL = "http://example.org/price";
        l.L_H_BackColor = "White";
        l.L_Resize();
        auto &pic = p.add<Picture>(ElementKind::JPics, 1, 6600, 3600);
        // choosePicture returns true when the picture file is taken into the element.
        EXPECT_TRUE(pic.choosePicture(site.path("PIC/photo.png")));
        p.doc.Gbook.Visible = true;
        p.doc.Gbook.Left = 2400;
        p.doc.Gbook.Top = 6000;
        p.doc.Gbook.placeAt(2400, 6000);
        p.doc.Gbook.setGbCa(7, "owner@example.org");
        EXPECT_EQ(p.save().outcome, SiteSave::Outcome::Published);
    }
    {
        EditorPage p(paths, 2);
        p.describe("Товары");
        auto &f = p.add<PictureText>(ElementKind::Fotos, 1, 2400, 600);
        EXPECT_TRUE(f.choosePicture(site.path("PIC/photo.png")));
        f.F_Lbl_Text = "Новинка";
        f.setBodyText("Описание товара");
        f.F_Lbl_H_BackColor = "Silver";
        f.F_TxtH_BackColor = "White";
        f.F_Resize();
        auto &b = p.add<Banner>(ElementKind::Banners, 1, 7800, 600);
        EXPECT_TRUE(b.choosePicture(site.path("PIC/banner.png")));
        b.B_Text = "Скидки";
        b.B_Lbl_H_BackColor = "White";
        b.B_Resize();
        auto &l = p.add<TextLine>(ElementKind::Lenta, 1, 2400, 4500);
        l.setLineText("Бегущая строка новостей");
        l.L_Run = true;
        l.L_Width = 301;
        l.L_H_BackColor = "White";
        l.L_Resize();
        // Buttons mode is switched on before BtAdd adds page 2's picture button from
        // Buttons/blue.png; an empty string from BtAdd means the button was added.
        p.doc.menu.ButtonsMode = true;
        p.doc.menu.GrafButON();
        EXPECT_EQ(p.doc.menu.BtAdd("blue.png", {450, 1500, 300, 900}), QString());
        EXPECT_EQ(p.save().outcome, SiteSave::Outcome::Published);
    }
    {
        EditorPage p(paths, 3);
        p.describe("Контакты");
        // The numeric colour and its name are set together for page 3.
        p.doc.PageColor = 0xE6D8AD;
        p.doc.PageColorName = "LightBlue";
        p.doc.MenuColorName = "window";
        auto &t = p.add<TextWindow>(ElementKind::TxtBoxes, 1, 3000, 900);
        t.T_Lbl_txt = "Адрес";
        t.T_Text = "Киев, ул. Садовая 1\r\n";
        t.T_Resize();
        EXPECT_EQ(p.save().outcome, SiteSave::Outcome::Published);
    }
    {
        EditorPage p(paths, 4);
        p.describe("Черновик");
        // This picture element never gets a picture, which is why this page's save ends as a
        // draft.
        p.add<Picture>(ElementKind::JPics, 1, 2400, 600);
        EXPECT_EQ(p.save().outcome, SiteSave::Outcome::Draft);
    }
}

// Every file of a folder by name, with its bytes.
inline QMap<QString, QByteArray> folderFiles(const QString &folder)
{
    // A file that cannot be read is stored as an empty byte array, so it looks the same as an
    // empty file.
    QMap<QString, QByteArray> files;
    for (const QString &name : textfile::listFiles(folder))
        files.insert(name, textfile::readBytes(folder + '/' + name).value_or(QByteArray()));
    return files;
}

struct ToolRun
{
    // Stays -1 when the program did not exit normally.
    int exitCode = -1;
    QString out;
    QString err;
};

inline ToolRun runSiteTool(const QStringList &arguments)
{
    QProcess process;
    process.start(TestSite::buildDir() + "/velorin-site", arguments);
    // Waits up to 240 000 ms; a crash turns the exit code into -1.
    process.waitForFinished(240000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The text the page's script writes into the browser (line 9 of the file).
inline QString decodedBody(const QByteArray &html)
{
    // The capture takes only digits, minus signs and '!' between the quotes of the str assignment;
    // the pattern is static so it is compiled once.
    static const QRegularExpression codes(QStringLiteral("var str=\"([-0-9!]*)\";"));
    const QRegularExpressionMatch m = codes.match(QString::fromLatin1(html));
    // The result always begins with one space, even when the pattern is not found and nothing
    // follows it.
    QString out = QStringLiteral(" ");
    // Each '!'-separated number becomes one UTF-16 code unit; for example "65!66!" gives " AB",
    // and empty pieces between '!' are skipped.
    for (const QString &code : m.captured(1).split(u'!', Qt::SkipEmptyParts))
        out += QChar(char16_t(code.toInt()));
    return out;
}
