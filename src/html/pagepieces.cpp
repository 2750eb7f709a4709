/*
 * Lists every piece a browser draws for the page open in the editor and turns that list into JSON.
 * pagePieces walks the writer's publishingOrder, skips picture kinds with an empty fragment, and
 * asks each element for its pieces at a page origin made from its rounded canvas place. It then
 * adds the guestbook form's rectangle and the pieces of the menu's first frame. piecesJson gives
 * each piece a text kind from pieceName and writes the list as indented JSON.
 */
#include "html/pagepieces.h"

#include "app/twips.h"
#include "editor/pagedocument.h"
#include "elements/fragmenttext.h"
#include "html/htmlwriter.h"
#include "menu/menuhtml.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Whether an element's fragment holds anything: the picture kinds write
// nothing until they have a picture.
bool publishes(const Picture &e)
{
    return !e.B_HTML().isEmpty();
}
bool publishes(const Banner &e)
{
    return !e.B_HTML().isEmpty();
}
bool publishes(const PictureText &e)
{
    return !e.F_HTML().isEmpty();
}
// Text windows and text lines always count, even when their text is empty.
bool publishes(const TextWindow &)
{
    return true;
}
bool publishes(const TextLine &)
{
    return true;
}

// A kind outside the switch gives an empty name rather than failing.
QString pieceName(PagePiece::Kind kind)
{
    switch (kind) {
    case PagePiece::Heading: return QStringLiteral("heading");
    case PagePiece::Body: return QStringLiteral("body");
    case PagePiece::Picture: return QStringLiteral("picture");
    case PagePiece::Caption: return QStringLiteral("caption");
    case PagePiece::Line: return QStringLiteral("line");
    case PagePiece::Link: return QStringLiteral("link");
    case PagePiece::Button: return QStringLiteral("button");
    case PagePiece::Frame: return QStringLiteral("frame");
    case PagePiece::GuestbookForm: return QStringLiteral("guestbook");
    }
    return {};
}

}  // namespace

QList<NamedPiece> pagePieces(const PageDocument &page)
{
    QList<NamedPiece> pieces;
    for (const ElementRef &ref : publishingOrder(page)) {
        page.visit(ref, [&](const auto &e) {
            if (!publishes(e))
                return;
            const QPoint origin = fragment::pageOrigin(qRound(e.Left), qRound(e.Top));  // as the writer sets the place
            for (const PagePiece &piece : e.piecesAt(origin))
                pieces.append({kindTag(ref.kind), ref.index, piece});
        });
    }
    if (page.Gbook.Visible) {
        // The form's left and top are turned from twips into pixels and shifted down by
        // PageTopOffset, as the elements are; GbWidh() is used as it comes, and the height comes
        // from GbTune's elementHeight in twips.
        const QRect form(twips::toPx(qRound(page.Gbook.Left)),
                         twips::toPx(qRound(page.Gbook.Top)) + fragment::PageTopOffset, page.Gbook.GbWidh(),
                         twips::toPx(page.Gbook.GbTune().elementHeight));
        pieces.append({QStringLiteral("Gbook"), 0, {PagePiece::GuestbookForm, form, 0, false}});
    }
    // Only Frame1's left and top place the menu, so its buttons and links follow that frame.
    const MenuFrame &frame = page.menu.Frame1;
    for (const PagePiece &piece : menuPieces(page.menu, frame.Left, frame.Top))
        pieces.append({QStringLiteral("Menu"), 0, piece});
    return pieces;
}

QByteArray piecesJson(const QList<NamedPiece> &pieces)
{
    QJsonArray array;
    for (const NamedPiece &p : pieces) {
        QJsonObject o{{"element", p.element},      {"index", p.index},        {"piece", pieceName(p.piece.kind)},
                      {"x", p.piece.box.x()},      {"y", p.piece.box.y()},    {"w", p.piece.box.width()},
                      {"h", p.piece.box.height()}, {"scroll", p.piece.scroll}};
        // A textPx of zero or less leaves the key out, so a reader can treat its absence as a
        // piece without text.
        if (p.piece.textPx > 0)
            o.insert("textPx", p.piece.textPx);
        array.append(o);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}
