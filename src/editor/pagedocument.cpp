/*
 * Holds a page's elements in one ElementArray per kind. Each array starts with a hidden pattern at
 * index 0, built from the kind's table row. create adds visible elements at indices 1 and up,
 * copying the pattern's size, appends them to m_order and emits elementCreated. Lookups reach the
 * right array by kind through withArray or visit.
 */
#include "editor/pagedocument.h"

namespace {

template <class Element>
std::unique_ptr<Element> makePattern(ElementKind kind)
{
    // The pattern takes its place and size from the kind's row and stays hidden.
    auto e = std::make_unique<Element>();
    const ElementKindRow &row = kindRow(kind);
    e->Left = row.left;
    e->Top = row.top;
    e->Width = row.width;
    e->Height = row.height;
    e->Visible = false;
    return e;
}

}  // namespace

QString kindTag(ElementKind kind)
{
    return QLatin1String(kindRow(kind).tag);
}

QString picturePrefix(ElementKind kind)
{
    return QLatin1String(kindRow(kind).picturePrefix);
}

PageDocument::PageDocument(SitePaths paths, MenuHost &menuHost, QObject *parent)
    : QObject(parent), menu(paths, menuHost), m_paths(std::move(paths))
{
    for (ElementKind kind : AllElementKinds) {
        withArray(*this, kind, [kind](auto &array) {
            // Index 0 is filled by the pattern, so created elements use 1 to MaxIndex.
            array.add(0, makePattern<typename std::decay_t<decltype(array)>::ElementType>(kind));
        });
    }
}

PageDocument::~PageDocument() = default;

template <class Element>
Element *PageDocument::createIn(ElementArray<Element> &array, ElementKind kind, int index)
{
    // Returns null, and emits nothing, for an index out of range or already in use.
    if (index < 1 || index > ElementArray<Element>::MaxIndex || array.contains(index))
        return nullptr;
    auto e = std::make_unique<Element>();
    // Only the size comes from the pattern; Left and Top keep the new element's own values.
    e->Width = array.pattern().Width;
    e->Height = array.pattern().Height;
    e->Visible = true;
    Element &created = array.add(index, std::move(e));
    // The order is recorded before the signal, so a slot already finds the new element in
    // visibleElements.
    m_order.append({kind, index});
    emit elementCreated({kind, index});
    return &created;
}

ElementBase *PageDocument::create(ElementKind kind, int index)
{
    ElementBase *created = nullptr;
    withArray(*this, kind, [&](auto &array) { created = createIn(array, kind, index); });
    return created;
}

ElementBase *PageDocument::element(ElementRef ref) const
{
    ElementBase *found = nullptr;
    visit(ref, [&](ElementBase &e) { found = &e; });
    return found;
}

int PageDocument::largestIndex(ElementKind kind) const
{
    int largest = 0;
    withArray(*this, kind, [&](auto &array) { largest = array.largestIndex(); });
    return largest;
}

QList<ElementRef> PageDocument::visibleElements() const
{
    QList<ElementRef> visible;
    for (const ElementRef &ref : m_order) {
        // The result follows creation order, skipping elements that are hidden.
        if (element(ref)->Visible)
            visible.append(ref);
    }
    return visible;
}
