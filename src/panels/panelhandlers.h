#pragma once

#include "panels/panelchange.h"

class Banner;
class BannerPanel;
class ButtonPanel;
class LinkPanel;
class MenuModel;
class Picture;
class PicturePanel;
class PictureText;
class PictureTextPanel;
class TextLine;
class TextLinePanel;
class TextWindow;
class TextWindowPanel;

// The tool window's handlers of the panels' change notifications: each writes
// the panel's values into the selected element through its model and has it
// laid out again. They run only while the panel is armed (the caller checks).

// pTxtChng: both body sizes, T_Resize, the Cyrillic character set.
PanelChange applyTextWindowPanel(TextWindow &e, const TextWindowPanel &panel, const QString &target);
// pFotChng: text block size, picture size, text place, F_Resize, character set.
PanelChange applyPictureTextPanel(PictureText &e, const PictureTextPanel &panel, const QString &target);
// pLblChng: running, running width, link (an address is kept when the link is
// switched off), L_Resize, character set.
PanelChange applyTextLinePanel(TextLine &e, const TextLinePanel &panel, const QString &target);
// pPicChng: size, free width and height, B_Resize; the fitted size goes back
// into the panel; then the proportion mode.
PanelChange applyPicturePanel(Picture &e, PicturePanel &panel, const QString &target);
// pBunChng: link, picture size, caption place and width, B_Resize, B_Stretch,
// character set.
PanelChange applyBannerPanel(Banner &e, const BannerPanel &panel, const QString &target);

// pLinkChng: the current page's text link takes the panel's place and width;
// the menu is laid out again.
PanelChange applyLinkPanel(MenuModel &menu, const LinkPanel &panel);
// The button panel's shift: the current page's button takes it (only once a
// picture was chosen in this run).
PanelChange applyButtonShift(MenuModel &menu, const ButtonPanel &panel);
