#pragma once

#include "app/sitepaths.h"

#include <QImage>
#include <QSize>
#include <QString>

// The gallery preview of a template, drawn by the program's own canvas: the
// template is opened as a new page (with the nameless menu entry a new page
// gets, named `menuName`), the page surface is grabbed from its top-left
// corner in the preview's proportion and scaled to `size`.
//
// `site` is a program folder whose PIC folder holds the template's pictures.
// Returns a null image when the template reads as damaged; *damagedLine then
// tells where reading stopped.
// The gallery shows a preview 2685 x 3570 twips (179 x 238 pixels); drawn at
// twice that, it stays sharp when stretched.
inline constexpr QSize PreviewSize(358, 476);
// The menu entry a preview shows for the new page.
inline const QString PreviewMenuName = QStringLiteral("Главная");

QImage renderPreview(const SitePaths &site, const QString &templatePath, const QString &menuName, QSize size,
                     int *damagedLine);
