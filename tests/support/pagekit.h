#pragma once

#include "editor/pagefile.h"
#include "menu/menumodel.h"
#include "testsite.h"

#include <QImage>
#include <QStringList>

// Pieces shared by the tests that open, save and publish pages without windows.

// Answers the draft question as told and keeps the questions asked.
struct ScriptedQuestions : SaveQuestions
{
    bool draftAnswer = true;
    QStringList asked;

    bool saveAsDraft(const QString &question) override
    {
        asked << question;
        return draftAnswer;
    }
};

// A picture file with a diagonal line, so that it is not one plain colour.
inline void writePicture(const TestSite &site, const QString &relative, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    for (int x = 0; x < width; ++x)
        image.setPixelColor(x, x * height / width, Qt::yellow);
    site.writeBytes(relative, {});
    image.save(site.path(relative), "PNG");
}
