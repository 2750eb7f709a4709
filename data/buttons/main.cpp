// Writes the menu button pictures into the Buttons folder, as GIF files the
// button panel lists.
//
// Usage: velorin_buttongen <Buttons folder>

#include "buttonstyles.h"

#include "app/textfile.h"
#include "elements/imaging.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // Painting only; no window is ever opened.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velorin_buttongen <Buttons folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!textfile::makeFolder(folder)) {
        std::fprintf(stderr, "velorin_buttongen: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const ButtonStyle &style : buttonStyles()) {
        const QString path = folder + u'/' + QLatin1String(style.fileName);
        if (!imaging::writeGif(path, drawButtonStyle(style))) {
            std::fprintf(stderr, "velorin_buttongen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
