// Paints the pictures of the shipped templates into the PIC folder: photographs
// as JPEG, emblems as GIF with the program's own GIF writer.
//
// Usage: velorin_picgen <PIC folder>

#include "glyphscenes.h"
#include "pictures.h"

#include "app/textfile.h"
#include "elements/imaging.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <functional>

namespace {

// One entry per picture: name is the file name in the PIC folder, and its ending picks the format
// in write.
struct PictureFile
{
    const char *name;
    std::function<QImage()> paint;
};

const PictureFile Pictures[] = {
    {"sunset.jpg", pictures::sunset},     {"mountains.jpg", pictures::mountains},
    {"flower.jpg", pictures::flower},     {"coffee.jpg", pictures::coffee},
    {"city.jpg", pictures::city},         {"bouquet.jpg", pictures::bouquet},
    {"cake.jpg", pictures::cake},         {"family.jpg", pictures::family},
    {"cat.jpg", pictures::cat},           {"camera.jpg", pictures::camera},
    {"house.jpg", pictures::house},       {"office.jpg", pictures::office},
    {"truck.jpg", pictures::truck},       {"laptop.jpg", pictures::laptop},
    {"chart.gif", pictures::chart},       {"handshake.gif", pictures::handshake},
    {"contact.gif", pictures::contact},   {"logo.gif", pictures::logo},
    {"news.gif", pictures::news},         {"book.gif", pictures::book},
    {"gift.gif", pictures::gift},         {"banner_sea.jpg", pictures::bannerSea},
    {"banner_sun.jpg", pictures::bannerSun}, {"banner_green.jpg", pictures::bannerGreen},
};

bool write(const QString &path, const QImage &image)
{
    // Names ending in .gif go to the GIF writer; every other name is written as JPEG at quality
    // 90.
    if (path.endsWith(QLatin1String(".gif")))
        return imaging::writeGif(path, image);
    return imaging::writeJpeg(path, image, 90);
}

}  // namespace

int main(int argc, char **argv)
{
    // Painting needs fonts and images only, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object is built before the argument check because painting text needs Qt's
    // font system; qputenv above has to run first so that the offscreen platform is picked.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velorin_picgen <PIC folder>\n");
        // Exit status 2 means wrong usage; 1 means the folder could not be created, the font is
        // missing or a file could not be written.
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!textfile::makeFolder(folder)) {
        std::fprintf(stderr, "velorin_picgen: cannot create %s\n", argv[1]);
        return 1;
    }
    // Checked before anything is removed or written, so a missing font leaves the folder's
    // existing files as they are.
    if (!pictures::glyphFontAvailable()) {
        std::fprintf(stderr, "velorin_picgen: the colour glyph font (fonts-noto-color-emoji) is missing\n");
        return 1;
    }
    // Glyph pictures come first, then the table's entries, and files are written in this order.
    QList<pictures::NamedPicture> all = pictures::glyphPictures();
    for (const PictureFile &picture : Pictures)
        all.append({QLatin1String(picture.name), picture.paint});
    // A picture no longer painted leaves PIC.
    QStringList names;
    for (const pictures::NamedPicture &picture : std::as_const(all))
        names.append(picture.name);
    // Every file in the folder whose name is not in the list is deleted before any new file is
    // written.
    for (const QString &file : textfile::listFiles(folder))
        if (!names.contains(file))
            textfile::removeFile(folder + u'/' + file);
    for (const pictures::NamedPicture &picture : std::as_const(all)) {
        const QString path = folder + u'/' + picture.name;
        // Each picture is painted only when its turn comes; the first write that fails stops the
        // run, so earlier files are written and later ones are not.
        if (!write(path, picture.paint())) {
            std::fprintf(stderr, "velorin_picgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
