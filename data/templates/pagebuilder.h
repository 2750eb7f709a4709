#pragma once

#include "collectionsource.h"

#include "app/sitepaths.h"

#include <QString>
#include <QStringList>

#include <optional>

// Builds a template as a user would in the editor: the elements of its source
// placed on a new page, laid out by their own models (text windows and text
// under pictures as high as their text), and saved by the page writer into
// the scratch program folder `scratch`, whose PIC folder holds the pictures.
// The page file's picture lines then name the PIC files ("Shablon\<file>").
//
// Returns the template's lines, or nothing with *error set when the template
// cannot be built or breaks a rule of the gallery: a text that does not fit
// its box, an element past 800 pixels, elements that overlap.
std::optional<QStringList> buildTemplateLines(const TemplateSource &source, const SitePaths &scratch,
                                              QString *error);
