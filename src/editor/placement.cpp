/*
 * Works out where a newly added element lands and creates it there. elementTop and textLineTop put
 * it below the menu frame, or above the frame when it would run past the editor's height, never
 * above MinimumTop. addElement raises the shared cascade offset, creates the instance at a fresh
 * index, places it, moves it into the visible part of the page through freePlace when given a
 * view, applies the kind's fixed settings and emits changed. takenPlaces collects the rectangles
 * to avoid.
 */
#include "editor/placement.h"

#include <cmath>

namespace placement {

namespace {

float atLeastMinimum(float top)
{
    return top < MinimumTop ? MinimumTop : top;
}

void applyKindSettings(PageDocument &page, ElementRef ref)
{
    if (ref.kind == ElementKind::Fotos) {
        page.Fotos.at(ref.index)->F_Style = 11;
    } else if (ref.kind == ElementKind::Banners) {
        Banner &b = *page.Banners.at(ref.index);
        b.B_Img_Style = 2;
        b.B_Style = 11;
        b.B_Size = 200;
    }
}

}  // namespace

float elementTop(float height, const MenuFrame &frame, int offset, float editorHeight)
{
    // Example: frame Top 500, Height 1000, offset 200 and height 2000 give below = 1700, and 1700
    // + 2000 fits within 9000, so Top is 1700. With frame Top 7000, below is 8200 and 10200 passes
    // 9000, so Top is 7000 − 2000 − 200 = 4800.
    const float below = frame.Height + frame.Top + float(offset);
    if (height + below > editorHeight)
        return atLeastMinimum(frame.Top - height - float(offset));
    return atLeastMinimum(below);
}

float textLineTop(const MenuFrame &frame, int offset, float editorHeight)
{
    const float below = frame.Height + frame.Top + float(offset);
    // Example: frame Top 8000, Height 500 and offset 200 give below = 8700, and 8700 + 600 passes
    // 9000, so Top is 8000 − 300 − 200 = 7500.
    if (below + 600 > editorHeight)
        return atLeastMinimum(frame.Top - 300 - float(offset));
    return atLeastMinimum(below);
}

int newIndex(const PageDocument &page, ElementKind kind)
{
    return page.largestIndex(kind) + 1;
}

QList<QRectF> takenPlaces(const PageDocument &page)
{
    QList<QRectF> taken;
    // Only visible elements count, and a reference with no element is skipped, so a new element
    // may cover a hidden one.
    for (const ElementRef ref : page.visibleElements()) {
        if (const ElementBase *e = page.element(ref))
            taken.append(QRectF(e->Left, e->Top, e->Width, e->Height));
    }
    if (page.Gbook.Visible)
        taken.append(QRectF(page.Gbook.Left, page.Gbook.Top, page.Gbook.Width, page.Gbook.Height));
    const MenuFrame &f = page.menu.Frame1;
    taken.append(QRectF(f.Left, f.Top, f.Width, f.Height));
    return taken;
}

QPointF freePlace(const QRectF &wanted, const QRectF &view, const QList<QRectF> &taken)
{
    const auto isFree = [&](const QRectF &r) {
        for (const QRectF &t : taken) {
            if (r.intersects(t))
                return false;
        }
        return true;
    };
    // Nothing above MinimumTop is offered even when the view shows it. A view that ends above
    // MinimumTop leaves the room empty, and wanted's place is returned unchanged.
    const float top = std::max(float(view.top()), MinimumTop);
    const QRectF room(view.left(), top, view.width(), view.bottom() - top);
    if (room.isEmpty())
        return wanted.topLeft();
    // The places in view where the element fits whole; an element larger than
    // the view has only the view's corner.
    const double lastX = std::max(room.left(), room.right() - wanted.width());
    const double lastY = std::max(room.top(), room.bottom() - wanted.height());
    // Example: with room from 0 to 6000 across and wanted 2000 wide at left 5000, lastX is 4000,
    // so x is clamped to 4000.
    const QPointF inView(std::clamp(wanted.left(), room.left(), lastX), std::clamp(wanted.top(), room.top(), lastY));
    if (isFree(QRectF(inView, wanted.size())))
        return inView;

    std::optional<QPointF> best;
    double bestDistance = 0;
    // Scans the grid row by row from the room's corner. The strict < keeps the first of several
    // equally near places, and the cost grows with the room's area over FreeStep squared.
    for (double y = room.top(); y <= lastY; y += FreeStep) {
        for (double x = room.left(); x <= lastX; x += FreeStep) {
            const double distance = std::hypot(x - wanted.left(), y - wanted.top());
            if ((!best || distance < bestDistance) && isFree(QRectF(QPointF(x, y), wanted.size()))) {
                best = QPointF(x, y);
                bestDistance = distance;
            }
        }
    }
    // With no free place on the grid, the clamped place is used even though it covers something.
    return best.value_or(inView);
}

ElementRef addElement(PageDocument &page, ElementKind kind, int &cascadeOffset, float editorHeight,
                      std::optional<QRectF> view)
{
    // The offset rises before the index is checked, so even an add that fails moves the next
    // element's cascade.
    cascadeOffset += CascadeStep;
    // Taken places are gathered before the element is created, so the new element does not count
    // as covering itself.
    const QList<QRectF> taken = view ? takenPlaces(page) : QList<QRectF>();
    const ElementRef ref{kind, newIndex(page, kind)};
    ElementBase *e = page.create(kind, ref.index);
    if (!e)
        return {kind, 0};  // every index of the kind is taken
    const MenuFrame &frame = page.menu.Frame1;
    // Uses e->Height, the size the instance was created with.
    e->Top = kind == ElementKind::Lenta ? textLineTop(frame, cascadeOffset, editorHeight)
                                        : elementTop(e->Height, frame, cascadeOffset, editorHeight);
    e->Left = frame.Left + float(cascadeOffset);
    if (view) {
        const QPointF at = freePlace(QRectF(e->Left, e->Top, e->Width, e->Height), *view, taken);
        e->Left = float(at.x());
        e->Top = float(at.y());
    }
    applyKindSettings(page, ref);
    emit e->changed();
    return ref;
}

void addGuestbook(PageDocument &page)
{
    page.Gbook.Visible = true;
    // The form is published where the canvas shows it, even if never moved.
    page.Gbook.placeAt(page.Gbook.Left, page.Gbook.Top);
    emit page.Gbook.changed();
}

}  // namespace placement
