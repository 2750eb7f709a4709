#pragma once

#include "panels/toolselection.h"

#include <QPoint>
#include <QString>

// What FlyMenu shows in the tool window for a selection: the hint file, the
// title, the one panel with its place, and whether the font panel (with its
// heading) and the palette show. Places are twips inside the tool window.
struct ToolContext
{
    enum class Panel { None, Guestbook, TextLine, Picture, PictureText, TextWindow, Banner, Meta, Buttons, Link };

    int hint = -1;  // the hint file TLS/H<nn>.rtf to show; -1: unchanged
    QString title;  // empty: unchanged
    Panel panel = Panel::None;
    QPoint panelPlace;
    bool fontShown = true;
    bool fontHeadingShown = true;
    bool paletteShown = true;
    int fontTop = 3000;
    int fontHeadingTop = 2700;
    bool menuSwitchesShown = false;  // ChBut, LbChBt, ChCol, LbChCol
    bool pageNameShown = false;      // Text1

    static constexpr int FontTop = 3000, FontHeadingTop = 2700;
    static constexpr int MenuFontTop = 3300, MenuFontHeadingTop = 3000;

    // Faces of the menu switches, bitmaps of TLS: raised, and pressed (the
    // use-buttons switch stays pressed while buttons are used).
    static QString useButtonsFace(bool pressed)
    {
        return pressed ? QStringLiteral("BT_blueD.bmp") : QStringLiteral("BT_blue.bmp");
    }
    static QString menuColourFace(bool pressed)
    {
        return pressed ? QStringLiteral("BT_yellowD.bmp") : QStringLiteral("BT_yellow.bmp");
    }

    // The context of a selection; a menu made of picture buttons has its own.
    static ToolContext of(const ToolSelection &selection, bool buttonsMenu);
    // The start-up prompt of a page without a name: only the page-name box.
    static ToolContext pageNameOnly();
    // After a button picture was chosen: the button panel with the page-name
    // box, the switches, the font panel for the caption and the palette,
    // titled "Регулировки кнопки".
    static ToolContext buttonTools();
    // After the menu-colour switch was released: only the palette, titled
    // "Выберите цвет фона".
    static ToolContext menuColour();
};
