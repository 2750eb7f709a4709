#pragma once

#include "editor/pagedocument.h"

#include <QList>
#include <QRectF>

#include <optional>

// Where the add-element dialog puts a new element: next to the menu frame,
// each one 200 twips further right and further from the menu than the last.

namespace placement {

inline constexpr int CascadeStep = 200;  // added to the cascade offset per new element
inline constexpr float MinimumTop = 400;
inline constexpr float EditorHeight = 9000;  // the editor window's height, twips

// The Top of a new element of `height` twips (text windows, pictures with
// text, banners and pictures): below the menu frame, or above it when it would
// reach past the editor's height; never above MinimumTop.
float elementTop(float height, const MenuFrame &frame, int offset, float editorHeight = EditorHeight);
// The Top of a new text line, which counts 600 twips for itself below the
// menu and 300 above it.
float textLineTop(const MenuFrame &frame, int offset, float editorHeight = EditorHeight);

// The index of a new instance: one above the largest index of the kind,
// hidden instances and the pattern included, so indexes are never reused.
int newIndex(const PageDocument &page, ElementKind kind);

// The places a new element should not cover: every visible element, the
// guestbook while shown, and the menu frame (twips).
QList<QRectF> takenPlaces(const PageDocument &page);

// Where a new element of wanted.size() goes when the user is to see it (never
// above MinimumTop): at wanted's place moved into `view` when it covers
// nothing taken there; otherwise at the free place in view nearest to it, on
// a grid of FreeStep twips from the view's corner; when the view has no free
// place, at wanted's place moved into view.
inline constexpr float FreeStep = 150;
QPointF freePlace(const QRectF &wanted, const QRectF &view, const QList<QRectF> &taken);

// Adds an element of `kind`: raises the program-wide cascade offset by 200,
// creates the instance with a new index and the pattern's size, places it and
// gives it the kind's settings (a picture with text gets F_Style 11; a banner
// B_Img_Style 2, B_Style 11 and B_Size 200). The editor then selects it.
// Given the part of the page in view (twips), the element is then moved to
// the free place in view nearest to the rules' place (freePlace), so that it
// is seen and covers nothing. The result has index 0 when every index of the
// kind is taken.
ElementRef addElement(PageDocument &page, ElementKind kind, int &cascadeOffset, float editorHeight = EditorHeight,
                      std::optional<QRectF> view = std::nullopt);

// Shows the guestbook where it last stood; the cascade offset stays.
void addGuestbook(PageDocument &page);

}  // namespace placement
