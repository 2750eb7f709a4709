// Builds the shipped templates from their UTF-8 sources: for every
// Tmp<c>_<i>.txt of the sources folder it writes the template TLS/Tmp<c>_<i>
// (UTF-16), its caption TLS/ShLbl<c>_<i>.txt (Windows-1251, from
// ShLbl<c>_<i>.txt) and its preview TLS/ShImg<c>_<i>.jpg drawn by the editor's
// canvas. A template that reads as damaged, names a picture missing from PIC
// or has no caption fails the build, named. Templates whose source is gone
// are removed with their captions and previews.
//
// Usage: velorin_tmplgen <program folder> <sources folder>

#include "preview.h"

#include "app/sitepaths.h"
#include "app/textfile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The gallery shows a preview 2685 x 3570 twips (179 x 238 pixels); drawn at
// twice that, it stays sharp when stretched.
const QSize PreviewSize(358, 476);
// The menu entry the preview shows for the new page.
const QString PreviewMenuName = QStringLiteral("Главная");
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

bool writeCaption(const QString &name, const QString &source, const QString &target)
{
    const auto text = readUtf8(source);
    if (!text)
        return fail(QStringLiteral("%1 has no caption %2").arg(name, source));
    bool exact = false;
    const QByteArray bytes = textfile::toCp1251(text->trimmed(), &exact);
    if (!exact)
        return fail(QStringLiteral("the caption of %1 has characters Windows-1251 lacks").arg(name));
    QString error;
    if (!textfile::writeAtomic(target, bytes, &error))
        return fail(error);
    return true;
}

// One template: page file, caption, check and preview.
bool buildTemplate(const QDir &sources, const QString &sourceName, int collection, int index,
                   const SitePaths &site, const SitePaths &scratch)
{
    const QString name = QStringLiteral("Tmp%1_%2").arg(collection).arg(index);
    const auto text = readUtf8(sources.filePath(sourceName));
    if (!text)
        return fail(QStringLiteral("cannot read %1").arg(sourceName));
    const QStringList lines = textfile::splitLines(*text);
    const QString target = site.templateFile(collection, index);
    QString error;
    if (!picturesExist(name, lines, site))
        return false;
    if (!textfile::writeUtf16Lines(target, lines, &error))
        return fail(error);
    if (!writeCaption(name, sources.filePath(QStringLiteral("ShLbl%1_%2.txt").arg(collection).arg(index)),
                      site.templateCaption(collection, index)))
        return false;
    int damagedLine = 0;
    const QImage preview = renderPreview(scratch, target, PreviewMenuName, PreviewSize, &damagedLine);
    if (preview.isNull())
        return fail(QStringLiteral("%1 reads as a damaged page (line %2)").arg(name).arg(damagedLine));
    if (!preview.save(site.templatePreview(collection, index), "JPEG", 92))
        return fail(QStringLiteral("cannot write the preview of %1").arg(name));
    return true;
}

// A template whose source was removed leaves the gallery with its caption and preview.
void removeStaleTemplates(const SitePaths &site, const QDir &sources)
{
    static const QRegularExpression templateName(QStringLiteral("^Tmp(\\d+)_(\\d+)$"));
    for (const QString &file : textfile::listFiles(site.tls())) {
        const QRegularExpressionMatch match = templateName.match(file);
        if (!match.hasMatch() || sources.exists(file + QStringLiteral(".txt")))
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
    // that a site kept in the build folder never shows in them.
    QTemporaryDir scratchDir;
    const SitePaths scratch(scratchDir.path());
    if (!scratchDir.isValid() || !textfile::makeFolder(scratch.tls())
        || !QFile::link(site.pic(), scratch.pic())) {
        fail(QStringLiteral("cannot prepare a scratch program folder"));
        return 1;
    }

    removeStaleTemplates(site, sources);
    static const QRegularExpression sourceName(QStringLiteral("^Tmp(\\d+)_(\\d+)\\.txt$"));
    int built = 0;
    for (const QString &file : sources.entryList({QStringLiteral("Tmp*.txt")}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = sourceName.match(file);
        if (!match.hasMatch())
            continue;
        if (!buildTemplate(sources, file, match.captured(1).toInt(), match.captured(2).toInt(), site, scratch))
            return 1;
        ++built;
    }
    if (built == 0) {
        fail(QStringLiteral("no template sources in %1").arg(args[2]));
        return 1;
    }
    return 0;
}
