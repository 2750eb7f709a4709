// The shipped templates, their captions and previews and the PIC pictures, as
// the build laid them out: every template opens as a new page without damage
// and with its pictures, and the gallery finds what it shows.
#include "testsite.h"

#include "app/textfile.h"
#include "editor/pagefile.h"
#include "elements/imaging.h"
#include "menu/menumodel.h"
#include "preview.h"
#include "site/templatecatalog.h"

#include <QDir>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

struct TemplateId
{
    int collection;
    int index;
    QString name() const { return QStringLiteral("Tmp%1_%2").arg(collection).arg(index); }
};

// Every template the build wrote into TLS.
QList<TemplateId> shippedTemplates()
{
    static const QRegularExpression pattern(QStringLiteral("^Tmp(\\d+)_(\\d+)$"));
    QList<TemplateId> found;
    for (const QString &file : QDir(TestSite::buildDir() + "/TLS").entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = pattern.match(file);
        if (match.hasMatch())
            found.append({match.captured(1).toInt(), match.captured(2).toInt()});
    }
    return found;
}

class NoMenuQuestions : public MenuHost
{
public:
    bool confirmButtonRemoval() override { return false; }
    void showSelectionPanels() override { }
    void showButtonTools() override { }
};

const QString PictureLinePrefix = QStringLiteral("Shablon\\");

}  // namespace

// All sixteen tabs hold a collection, each of at least eight templates
// numbered from 0 without gaps, so the gallery shows no "in development" card
// among them.
TEST(Templates, SixteenCollectionsOfAtLeastEightTemplatesEach)
{
    const SitePaths shipped(TestSite::buildDir());
    QMap<int, QList<int>> byCollection;
    for (const TemplateId &t : shippedTemplates()) {
        EXPECT_LT(t.collection, templatecatalog::Collections) << t.name().toStdString();
        EXPECT_LT(t.index, templatecatalog::TemplatesPerCollection) << t.name().toStdString();
        byCollection[t.collection].append(t.index);
    }
    EXPECT_EQ(byCollection.size(), templatecatalog::Collections);
    for (auto it = byCollection.cbegin(); it != byCollection.cend(); ++it) {
        const QList<int> &indexes = it.value();
        EXPECT_GE(indexes.size(), 8) << "collection " << it.key();
        EXPECT_EQ(*std::max_element(indexes.begin(), indexes.end()), indexes.size() - 1)
            << "collection " << it.key() << " has a gap";
        EXPECT_TRUE(templatecatalog::collectionExists(shipped, it.key())) << "collection " << it.key();
    }
    for (int c = 0; c < templatecatalog::Collections; ++c)
        EXPECT_TRUE(templatecatalog::visibleTabs(shipped)[c]) << "tab " << c;
}

// Every picture shipped in PIC serves a template.
TEST(Templates, EveryPicPictureIsUsedByATemplate)
{
    const SitePaths shipped(TestSite::buildDir());
    QSet<QString> used;
    for (const TemplateId &t : shippedTemplates()) {
        const auto text = textfile::readUtf16(shipped.templateFile(t.collection, t.index));
        ASSERT_TRUE(text.has_value()) << t.name().toStdString();
        for (const QString &line : textfile::splitLines(*text))
            if (line.startsWith(PictureLinePrefix))
                used.insert(line.mid(PictureLinePrefix.size()));
    }
    for (const QString &name : textfile::listFiles(shipped.pic()))
        EXPECT_TRUE(used.contains(name)) << name.toStdString() << " is used by no template";
}

// Opened as the gallery opens it (a new page with its menu entry), every
// template reads to its end, shows each picture it names from PIC and every
// text whole within 800 pixels, and brings the title and first keyword the
// save asks for.
TEST(Templates, EveryTemplateOpensAsANewPageWithItsPictures)
{
    const QList<TemplateId> templates = shippedTemplates();
    ASSERT_FALSE(templates.isEmpty());
    TestSite site(true);
    NoMenuQuestions menuHost;
    for (const TemplateId &t : templates) {
        SCOPED_TRACE(t.name().toStdString());
        const QString path = site.paths().templateFile(t.collection, t.index);
        const auto text = textfile::readUtf16(path);
        ASSERT_TRUE(text.has_value());
        int named = 0;
        for (const QString &line : textfile::splitLines(*text)) {
            if (line.startsWith(PictureLinePrefix)) {
                ++named;
                EXPECT_TRUE(QFile::exists(site.paths().pic() + '/' + line.mid(PictureLinePrefix.size())))
                    << line.toStdString();
            }
        }

        PageDocument page(site.paths(), menuHost);
        const PageOpen opened = openPage(page, 1, path);
        EXPECT_FALSE(opened.page.damaged) << "line " << opened.page.line;
        EXPECT_FALSE(page.visibleElements().isEmpty());
        EXPECT_FALSE(page.PageTitle.isEmpty());
        EXPECT_FALSE(page.PageKeyW[0].isEmpty());

        int loaded = 0;
        for (const ElementRef &ref : page.visibleElements())
            page.visit(ref, [&](auto &element) {
                const std::string name = (kindTag(ref.kind) + QString::number(ref.index)).toStdString();
                if constexpr (requires { element.picture(); })
                    loaded += element.picture().isLoaded() ? 1 : 0;
                // Texts show whole, without a scroll bar, on a page 800 pixels wide.
                if constexpr (requires { element.bodyScrollBar(); }) {
                    EXPECT_FALSE(element.bodyScrollBar()) << name;
                }
                EXPECT_LE(element.Left + element.Width, 800 * 15) << name;
            });
        EXPECT_EQ(loaded, named);
    }
}

// Saved under a page name, every template is written whole: no element lacks
// its picture (which would ask to keep the page as a draft) and every picture
// copy lands in the web folder.
TEST(Templates, EveryTemplateSavesAsAPageWithItsPictureCopies)
{
    class RecordDraftQuestions : public SaveQuestions
    {
    public:
        QStringList asked;
        bool saveAsDraft(const QString &question) override
        {
            asked << question;
            return true;
        }
    };

    TestSite site(true);
    NoMenuQuestions menuHost;
    int pageNumber = 0;
    for (const TemplateId &t : shippedTemplates()) {
        SCOPED_TRACE(t.name().toStdString());
        ++pageNumber;
        PageDocument page(site.paths(), menuHost);
        openPage(page, pageNumber, site.paths().templateFile(t.collection, t.index));
        page.menu.pageNameBox = t.name();
        page.menu.LinkResize();
        RecordDraftQuestions questions;
        const PageSave saved = SavePage(page, questions);
        EXPECT_EQ(saved.outcome, PageSave::Outcome::Saved) << saved.message.toStdString();
        EXPECT_TRUE(questions.asked.isEmpty()) << questions.asked.join(' ').toStdString();
        for (const ElementRef &ref : page.visibleElements()) {
            const QString prefix = picturePrefix(ref.kind);
            if (!prefix.isEmpty()) {
                EXPECT_TRUE(QFile::exists(site.paths().elementPicture(prefix, ref.index, pageNumber)))
                    << prefix.toStdString() << ref.index;
            }
        }
    }
}

TEST(Templates, CaptionsAreShortWindows1251Texts)
{
    const SitePaths shipped(TestSite::buildDir());
    for (const TemplateId &t : shippedTemplates()) {
        SCOPED_TRACE(t.name().toStdString());
        const auto bytes = textfile::readBytes(shipped.templateCaption(t.collection, t.index));
        ASSERT_TRUE(bytes.has_value());
        const QString caption = textfile::fromCp1251(*bytes);
        EXPECT_FALSE(caption.trimmed().isEmpty());
        EXPECT_FALSE(caption.contains(QChar::ReplacementCharacter));
        EXPECT_FALSE(bytes->startsWith("\xEF\xBB\xBF")) << "a UTF-8 byte-order mark";
        EXPECT_TRUE(caption.contains(QRegularExpression(QStringLiteral("[А-Яа-яЁё]"))));
        EXPECT_LE(caption.size(), 40);
        EXPECT_EQ(templatecatalog::slot(shipped, t.collection, t.index).caption, caption);
    }
}

// The gallery stretches each preview over 2685 x 3570 twips (179 x 238 pixels).
TEST(Templates, PreviewsAreJpegsInThePreviewsProportion)
{
    const SitePaths shipped(TestSite::buildDir());
    for (const TemplateId &t : shippedTemplates()) {
        SCOPED_TRACE(t.name().toStdString());
        QImageReader reader(shipped.templatePreview(t.collection, t.index));
        EXPECT_EQ(reader.format(), "jpeg");
        const QSize size = reader.size();
        ASSERT_GE(size.width(), 179);
        EXPECT_NEAR(double(size.width()) / size.height(), 179.0 / 238.0, 0.005);
        EXPECT_FALSE(templatecatalog::slot(shipped, t.collection, t.index).inDevelopment);
    }
}

// Each preview shows its template as the canvas draws it: drawn again, it
// differs from the shipped one only by the JPEG's losses.
TEST(Templates, PreviewsShowTheirTemplates)
{
    TestSite site(true);
    const auto small = [](const QImage &image) {
        return image.convertToFormat(QImage::Format_RGB32)
            .scaled(36, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    for (const TemplateId &t : shippedTemplates()) {
        SCOPED_TRACE(t.name().toStdString());
        const QImage shipped = small(QImage(site.paths().templatePreview(t.collection, t.index)));
        int damagedLine = 0;
        const QImage drawn = small(renderPreview(site.paths(), site.paths().templateFile(t.collection, t.index),
                                                 PreviewMenuName, PreviewSize, &damagedLine));
        ASSERT_FALSE(shipped.isNull());
        ASSERT_FALSE(drawn.isNull()) << "damaged at line " << damagedLine;
        qint64 difference = 0;
        for (int y = 0; y < shipped.height(); ++y)
            for (int x = 0; x < shipped.width(); ++x) {
                const QRgb a = shipped.pixel(x, y), b = drawn.pixel(x, y);
                difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
            }
        EXPECT_LT(double(difference) / (shipped.width() * shipped.height() * 3), 4.0);
    }
}

// Every PIC picture is a JPEG or a GIF the picture elements read.
TEST(Templates, PicPicturesAreJpegsAndGifsThePictureElementsRead)
{
    const QString folder = TestSite::buildDir() + "/PIC";
    const QStringList names = textfile::listFiles(folder);
    EXPECT_GE(names.size(), 20);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const auto info = imaging::readFileInfo(folder + '/' + name);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->format, name.endsWith(".gif") ? QByteArray("gif") : QByteArray("jpeg"));
        EXPECT_FALSE(info->animated);
        EXPECT_TRUE(imaging::loadStill(folder + '/' + name).has_value());
    }
}
