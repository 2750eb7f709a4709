// Builds the shipped templates from the UTF-8 collection files of
// collections/ (see collectionsource.cpp): for each template it writes the
// page file TLS/Tmp<c>_<i> (UTF-16), its caption TLS/ShLbl<c>_<i>.txt
// (Windows-1251) and its preview TLS/ShImg<c>_<i>.jpg drawn by the editor's
// canvas. A template that reads as damaged, names a picture missing from PIC
// or has no caption fails the build, named. Templates whose source is gone
// are removed with their captions and previews.
//
// Usage: velorin_tmplgen <program folder> <sources folder>

#include "collectionsource.h"
#include "pagebuilder.h"
#include "preview.h"

#include "app/sitepaths.h"
#include "app/textfile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QString PictureLinePrefix = QStringLiteral("Shablon\\");

bool fail(const QString &message)
{
    std::fprintf(stderr, "velorin_tmplgen: %s\n", qPrintable(message));
    return false;
}

std::optional<QString> readUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString text = QString::fromUtf8(file.readAll());
    // An editor's byte-order mark would otherwise become part of the first line.
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    return text;
}

// Every "Shablon\<file>" line must name a picture of PIC.
bool picturesExist(const QString &name, const QStringList &lines, const SitePaths &site)
{
    for (const QString &line : lines) {
        if (!line.startsWith(PictureLinePrefix))
            continue;
        const QString picture = line.mid(PictureLinePrefix.size());
        if (!QFile::exists(site.pic() + '/' + picture))
            return fail(QStringLiteral("%1 names %2, which PIC does not hold").arg(name, picture));
    }
    return true;
}

bool writeCaption(const QString &name, const QString &caption, const QString &target)
{
    bool exact = false;
    const QByteArray bytes = textfile::toCp1251(caption.trimmed(), &exact);
    if (caption.trimmed().isEmpty())
        return fail(QStringLiteral("%1 has no caption").arg(name));
    if (!exact)
        return fail(QStringLiteral("the caption of %1 has characters Windows-1251 lacks").arg(name));
    QString error;
    if (!textfile::writeAtomic(target, bytes, &error))
        return fail(error);
    return true;
}

// One template from its lines: page file, caption, check and preview.
bool writeTemplate(const QString &name, int collection, int index, const QStringList &lines,
                   const QString &caption, const SitePaths &site, const SitePaths &scratch)
{
    const QString target = site.templateFile(collection, index);
    QString error;
    if (!picturesExist(name, lines, site))
        return false;
    if (!textfile::writeUtf16Lines(target, lines, &error))
        return fail(error);
    if (!writeCaption(name, caption, site.templateCaption(collection, index)))
        return false;
    int damagedLine = 0;
    const QImage preview = renderPreview(scratch, target, PreviewMenuName, PreviewSize, &damagedLine);
    if (preview.isNull())
        return fail(QStringLiteral("%1 reads as a damaged page (line %2)").arg(name).arg(damagedLine));
    if (!preview.save(site.templatePreview(collection, index), "JPEG", 92))
        return fail(QStringLiteral("cannot write the preview of %1").arg(name));
    return true;
}

// The templates of a collection file, built on a page of `workshop` as the editor would.
bool buildCollection(const QString &path, const SitePaths &site, const SitePaths &workshop,
                     const SitePaths &scratch, QSet<QString> &built)
{
    const QString file = QFileInfo(path).fileName();
    const auto text = readUtf8(path);
    if (!text)
        return fail(QStringLiteral("cannot read %1").arg(file));
    QString error;
    const auto collection = parseCollection(*text, &error);
    if (!collection)
        return fail(file + QStringLiteral(", ") + error);
    // Every faulty template is named before the build stops.
    bool allBuilt = true;
    for (const TemplateSource &t : collection->templates) {
        const QString name = QStringLiteral("Tmp%1_%2").arg(t.collection).arg(t.index);
        if (built.contains(name)) {
            allBuilt = fail(QStringLiteral("%1: %2 is defined twice").arg(file, name));
            continue;
        }
        const auto lines = buildTemplateLines(t, workshop, &error);
        if (!lines)
            allBuilt = fail(QStringLiteral("%1, %2 (%3)").arg(file, error, name));
        else if (!writeTemplate(name, t.collection, t.index, *lines, t.caption, site, scratch))
            allBuilt = false;
        else
            built.insert(name);
    }
    return allBuilt;
}

// A template whose source was removed leaves the gallery with its caption and preview.
void removeStaleTemplates(const SitePaths &site, const QSet<QString> &built)
{
    static const QRegularExpression templateName(QStringLiteral("^Tmp(\\d+)_(\\d+)$"));
    for (const QString &file : textfile::listFiles(site.tls())) {
        const QRegularExpressionMatch match = templateName.match(file);
        if (!match.hasMatch() || built.contains(file))
            continue;
        const int collection = match.captured(1).toInt();
        const int index = match.captured(2).toInt();
        textfile::removeFile(site.templateFile(collection, index));
        textfile::removeFile(site.templateCaption(collection, index));
        textfile::removeFile(site.templatePreview(collection, index));
    }
}

}  // namespace

int main(int argc, char **argv)
{
    // The previews are drawn by widgets that are never shown on a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        fail(QStringLiteral("usage: velorin_tmplgen <program folder> <sources folder>"));
        return 2;
    }
    const SitePaths site(args[1]);
    const QDir sources(args[2]);
    if (!textfile::makeFolder(site.tls())) {
        fail(QStringLiteral("cannot create %1").arg(site.tls()));
        return 1;
    }

    // The previews open each template in a program folder of their own, so
    // that a site kept in the build folder never shows in them; the templates
    // of the collection files are made in another one.
    QTemporaryDir scratchDir;
    QTemporaryDir workshopDir;
    const SitePaths scratch(scratchDir.path());
    const SitePaths workshop(workshopDir.path());
    for (const SitePaths *folder : {&scratch, &workshop}) {
        if (!scratchDir.isValid() || !workshopDir.isValid() || !textfile::makeFolder(folder->tls())
            || !QFile::link(site.pic(), folder->pic())) {
            fail(QStringLiteral("cannot prepare a scratch program folder"));
            return 1;
        }
    }

    QSet<QString> built;
    const QDir collections(sources.filePath(QStringLiteral("collections")));
    bool allBuilt = true;
    for (const QString &file : collections.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        allBuilt = buildCollection(collections.filePath(file), site, workshop, scratch, built) && allBuilt;
    if (!allBuilt)
        return 1;
    if (built.isEmpty()) {
        fail(QStringLiteral("no template sources in %1").arg(args[2]));
        return 1;
    }
    removeStaleTemplates(site, built);
    return 0;
}
