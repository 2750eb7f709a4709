#pragma once

#include "panels/fontpanel.h"
#include "panels/panelchange.h"
#include "panels/toolselection.h"

class PageDocument;
class TextWindow;
class PictureText;
class TextLine;
class Banner;
struct TextLink;

// Where the font panel's font goes: bold, italic, name, size and list
// position into the selected element's part that the panel modes name, or
// into the current page's menu item; the target is laid out again with the
// Cyrillic character set. A text window out of font mode, the page and the
// guestbook keep their fonts.
PanelChange applyFont(PageDocument &doc, const ToolSelection &selection, const PanelModes &modes,
                      const FontPanel &font);

// The fonts the tool window loads into the font panel for a selection.
PanelFont fontOf(const TextWindow &e, bool heading);
PanelFont fontOf(const PictureText &e, bool heading);
PanelFont fontOf(const TextLine &e);
PanelFont fontOf(const Banner &e);
// The link keeps its font's list position in its tag; without one the panel's
// position stays.
PanelFont fontOf(const TextLink &link, qint16 namIWithoutTag);
