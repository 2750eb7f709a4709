// Lays out the shipped folders of the program: the skin bitmaps, the caption, splash
// and missing-preview pictures and the hint files in TLS, and the PIC, Buttons and
// SCR folders.
//
// Usage: velorin_datagen <program folder> <folder of the hint sources H<nn>.txt>

#include "buttonfaces.h"
#include "hintrtf.h"
#include "pictures.h"

#include "app/sitepaths.h"
#include "app/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

// Returns false so callers can end with "return fail(...)" or use it inside && chains.
bool fail(const QString &message)
{
    std::fprintf(stderr, "velorin_datagen: %s\n", qPrintable(message));
    return false;
}

// A quality of -1 leaves the choice to Qt; only the JPEG preview passes one.
bool saveImage(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    if (!image.save(path, format, quality))
        return fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

bool writeFaces(const SitePaths &site)
{
    // Stops at the first face that cannot be written.
    for (const ButtonFace &face : buttonFaces()) {
        if (!saveImage(drawButtonFace(face), site.skin(QString::fromLatin1(face.fileName)), "BMP"))
            return false;
    }
    return true;
}

bool writePictures(const SitePaths &site)
{
    // The && chain stops at the first failed save and skips the pictures after it.
    return saveImage(drawCaptionStrip(), site.skin(QStringLiteral("Caption.bmp")), "BMP")
        && saveImage(drawSplash(), site.skin(QStringLiteral("Splash.bmp")), "BMP")
        && saveImage(drawMissingPreview(), site.missingPreview(), "JPEG", 92);
}

bool writeHints(const SitePaths &site, const QString &sourceFolder)
{
    const QDir sources(sourceFolder);
    // Only files named H*.txt, in name order; finding none counts as a fault rather than writing
    // nothing.
    const QStringList names = sources.entryList({QStringLiteral("H*.txt")}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        return fail(QStringLiteral("no hint sources in %1").arg(sourceFolder));
    for (const QString &name : names) {
        QFile file(sources.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1").arg(file.fileName()));
        QString error;
        // Sources are read as UTF-8; any markup fault yields an empty array, which the next check
        // relies on.
        const QByteArray rtf = hintrtf::convert(QString::fromUtf8(file.readAll()), &error);
        if (rtf.isEmpty())
            return fail(QStringLiteral("%1, %2").arg(file.fileName(), error));
        // completeBaseName drops only the last suffix, so H01.txt is written as H01.rtf.
        const QString target = site.tlsFile(QFileInfo(name).completeBaseName() + ".rtf");
        if (!textfile::writeAtomic(target, rtf, &error))
            return fail(QStringLiteral("cannot write %1: %2").arg(target, error));
    }
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    // The generator only paints into images and never opens a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        fail(QStringLiteral("usage: velorin_datagen <program folder> <hint sources folder>"));
        return 2;
    }
    const SitePaths site(args[1]);
    // All four folders are created before anything is written; the first one that fails ends the
    // run with code 1.
    for (const QString &folder : {site.tls(), site.pic(), site.buttons(), site.scr()}) {
        if (!textfile::makeFolder(folder)) {
            fail(QStringLiteral("cannot create %1").arg(folder));
            return 1;
        }
    }
    // Faces, pictures and hints are written in this order, and the first failure skips the later
    // steps.
    const bool done = writeFaces(site) && writePictures(site) && writeHints(site, args[2]);
    return done ? 0 : 1;
}
