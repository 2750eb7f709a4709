#pragma once

#include "app/sitepaths.h"

#include <QCoreApplication>
#include <QString>
#include <QTextStream>

#include <memory>

// `velorin-site render` draws with the editor's canvas widgets, so it needs an
// application with widgets; the other commands do with a GUI application.
std::unique_ptr<QCoreApplication> siteToolApplication(int &argc, char **argv, bool rendering);

// Draws page `number` as the editor's canvas shows it into the PNG file
// `picture` and, with `boxes`, writes the boxes of its pieces as the published
// page must place them. 0 on success, else 1 with the message on `err`.
int renderPage(const SitePaths &site, int number, const QString &picture, const QString &boxes, QTextStream &err);
