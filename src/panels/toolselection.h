#pragma once

#include "editor/pagedocument.h"

#include <QString>

// The canvas object the tool window works for: an element instance, the page
// surface (Picture2), the menu frame (Frame1) or the guestbook (Gbook).
struct ToolSelection
{
    enum class Object { Nothing, Element, Page, Menu, Guestbook };

    Object object = Object::Nothing;
    ElementRef element{ElementKind::JPics, 0};

    static ToolSelection of(ElementRef ref) { return {Object::Element, ref}; }
    static ToolSelection page() { return {Object::Page}; }
    static ToolSelection menu() { return {Object::Menu}; }
    static ToolSelection guestbook() { return {Object::Guestbook}; }

    bool isKind(ElementKind kind) const { return object == Object::Element && element.kind == kind; }
    // The control's name: "TxtBoxes", ..., "Picture2", "Frame1", "Gbook"; empty for nothing.
    QString controlName() const;
    // The name with the instance index, as change records name their target.
    QString targetName() const;

    bool operator==(const ToolSelection &) const = default;
};

// What the element panels tell the palette and the font panel: which part of
// the selected element a colour or font is meant for.
struct PanelModes
{
    bool pTxt_Fnt = true;   // text window: colours go to the font
    bool pTxt_Head = true;  // text window: the heading is edited
    bool pFot_Fnt = true;
    bool pFot_Head = true;
    bool lineFnt = true;             // pBun_Fnt of the text line panel
    bool bannerFnt = true;           // pBun_Fnt of the banner panel
    bool menuColourRequest = false;  // the menu-colour switch was released
    int guestbookPart = 0;           // SelElem of the guestbook panel
};
