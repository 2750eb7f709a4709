#pragma once

#include "panels/panelchange.h"
#include "panels/toolselection.h"

class PageDocument;

// Where a colour chosen in the palette goes: the pair (the platform value as
// decimal text, Win_color, and the web text, Web_color) is written into the
// selected element's part that the panel modes name, the page background, the
// menu or the guestbook, and the target is laid out again. A selection the
// palette does not colour changes nothing.
//
// A served menu-colour request sets rearrangeTools: the caller clears the
// request and arranges the tool window again.
PanelChange applyColour(PageDocument &doc, const ToolSelection &selection, const PanelModes &modes,
                        const QString &winColor, const QString &webColor);

// The web text of the colour the palette would change for this selection and
// these panel modes (the page's or the menu's colour name for those); empty
// where the palette colours nothing.
QString currentColour(PageDocument &doc, const ToolSelection &selection, const PanelModes &modes);
