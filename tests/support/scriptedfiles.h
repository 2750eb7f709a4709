#pragma once

#include "elements/ui/filechooser.h"

#include <QStringList>

#include <utility>

// Hands out the files a test prepared, and remembers what was asked.
class ScriptedFiles : public FileChooser
{
public:
    QString next;
    QStringList filters;

    QString chooseTextFile(QWidget *, const QString &, const QString &filter) override { return take(filter); }
    QString choosePicture(QWidget *, const QString &, const QString &filter) override { return take(filter); }

private:
    QString take(const QString &filter)
    {
        filters << filter;
        return std::exchange(next, QString());
    }
};
