#pragma once

#include "app/sitepaths.h"

#include <QImage>
#include <QString>

// The gallery preview of a template, drawn by the program's own canvas: the
// template is opened as a new page (with the nameless menu entry a new page
// gets, named `menuName`), the page surface is grabbed from its top-left
// corner in the preview's proportion and scaled to `size`.
//
// `site` is a program folder whose PIC folder holds the template's pictures.
// Returns a null image when the template reads as damaged; *damagedLine then
// tells where reading stopped.
QImage renderPreview(const SitePaths &site, const QString &templatePath, const QString &menuName, QSize size,
                     int *damagedLine);
