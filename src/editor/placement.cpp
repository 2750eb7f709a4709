#include "editor/placement.h"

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
    const float below = frame.Height + frame.Top + float(offset);
    if (height + below > editorHeight)
        return atLeastMinimum(frame.Top - height - float(offset));
    return atLeastMinimum(below);
}

float textLineTop(const MenuFrame &frame, int offset, float editorHeight)
{
    const float below = frame.Height + frame.Top + float(offset);
    if (below + 600 > editorHeight)
        return atLeastMinimum(frame.Top - 300 - float(offset));
    return atLeastMinimum(below);
}

int newIndex(const PageDocument &page, ElementKind kind)
{
    switch (kind) {
    case ElementKind::JPics: return page.JPics.largestIndex() + 1;
    case ElementKind::Banners: return page.Banners.largestIndex() + 1;
    case ElementKind::Fotos: return page.Fotos.largestIndex() + 1;
    case ElementKind::TxtBoxes: return page.TxtBoxes.largestIndex() + 1;
    case ElementKind::Lenta: return page.Lenta.largestIndex() + 1;
    }
    return 1;
}

ElementRef addElement(PageDocument &page, ElementKind kind, int &cascadeOffset, float editorHeight)
{
    cascadeOffset += CascadeStep;
    const ElementRef ref{kind, newIndex(page, kind)};
    ElementBase *e = page.create(kind, ref.index);
    if (!e)
        return {kind, 0};  // every index of the kind is taken
    const MenuFrame &frame = page.menu.Frame1;
    e->Top = kind == ElementKind::Lenta ? textLineTop(frame, cascadeOffset, editorHeight)
                                        : elementTop(e->Height, frame, cascadeOffset, editorHeight);
    e->Left = frame.Left + float(cascadeOffset);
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
