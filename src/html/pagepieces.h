#pragma once

#include "elements/pagepiece.h"

#include <QByteArray>
#include <QList>
#include <QString>

class PageDocument;

// One piece of the page open in the editor, named by its element.
struct NamedPiece
{
    QString element;  // "TxtBoxes", "Lenta", "JPics", "Fotos", "Banners", "Gbook" or "Menu"
    int index = 0;    // the element's index; 0 for the guestbook and the menu
    PagePiece piece;
};

// Every piece the page's HTML file shows, in the order the file writes them:
// the elements in the writer's four passes, the guestbook form, then the menu
// frame, its buttons and its links. Places are page pixels, taken from the
// canvas places of the elements, so the list says where a browser must draw
// what the canvas shows.
QList<NamedPiece> pagePieces(const PageDocument &page);

// The pieces as a JSON array of objects {"element", "index", "piece", "x", "y",
// "w", "h", "textPx" (left out for pieces without text), "scroll"}.
QByteArray piecesJson(const QList<NamedPiece> &pieces);
