#include "editor/pagedocument.h"

namespace {

struct PatternPlace
{
    float left, top, width, height;
};

// Where the hidden patterns stand on the canvas; new instances take their size.
PatternPlace patternPlace(ElementKind kind)
{
    switch (kind) {
    case ElementKind::JPics: return {3540, 480, 2145, 1245};
    case ElementKind::Banners: return {420, 3360, 3315, 1515};
    case ElementKind::Fotos: return {3960, 3120, 3495, 1815};
    case ElementKind::TxtBoxes: return {7320, 0, 3435, 2475};
    case ElementKind::Lenta: return {1320, 2880, 2535, 375};
    }
    return {};
}

template <class Element>
std::unique_ptr<Element> makePattern(ElementKind kind)
{
    auto e = std::make_unique<Element>();
    const PatternPlace p = patternPlace(kind);
    e->Left = p.left;
    e->Top = p.top;
    e->Width = p.width;
    e->Height = p.height;
    e->Visible = false;
    return e;
}

}  // namespace

QString kindTag(ElementKind kind)
{
    switch (kind) {
    case ElementKind::JPics: return QStringLiteral("JPics");
    case ElementKind::Banners: return QStringLiteral("Banners");
    case ElementKind::Fotos: return QStringLiteral("Fotos");
    case ElementKind::TxtBoxes: return QStringLiteral("TxtBoxes");
    case ElementKind::Lenta: return QStringLiteral("Lenta");
    }
    return {};
}

QString picturePrefix(ElementKind kind)
{
    switch (kind) {
    case ElementKind::JPics: return QStringLiteral("Pic");
    case ElementKind::Banners: return QStringLiteral("Bnn");
    case ElementKind::Fotos: return QStringLiteral("Fot");
    default: return {};
    }
}

PageDocument::PageDocument(SitePaths paths, MenuHost &menuHost, QObject *parent)
    : QObject(parent), menu(paths, menuHost), m_paths(std::move(paths))
{
    JPics.add(0, makePattern<Picture>(ElementKind::JPics));
    Banners.add(0, makePattern<Banner>(ElementKind::Banners));
    Fotos.add(0, makePattern<PictureText>(ElementKind::Fotos));
    TxtBoxes.add(0, makePattern<TextWindow>(ElementKind::TxtBoxes));
    Lenta.add(0, makePattern<TextLine>(ElementKind::Lenta));
}

PageDocument::~PageDocument() = default;

template <class Element>
Element *PageDocument::createIn(ElementArray<Element> &array, ElementKind kind, int index)
{
    if (index < 1 || index > ElementArray<Element>::MaxIndex || array.contains(index))
        return nullptr;
    auto e = std::make_unique<Element>();
    e->Width = array.pattern().Width;
    e->Height = array.pattern().Height;
    e->Visible = true;
    Element &created = array.add(index, std::move(e));
    m_order.append({kind, index});
    emit elementCreated({kind, index});
    return &created;
}

ElementBase *PageDocument::create(ElementKind kind, int index)
{
    switch (kind) {
    case ElementKind::JPics: return createIn(JPics, kind, index);
    case ElementKind::Banners: return createIn(Banners, kind, index);
    case ElementKind::Fotos: return createIn(Fotos, kind, index);
    case ElementKind::TxtBoxes: return createIn(TxtBoxes, kind, index);
    case ElementKind::Lenta: return createIn(Lenta, kind, index);
    }
    return nullptr;
}

ElementBase *PageDocument::element(ElementRef ref) const
{
    ElementBase *found = nullptr;
    visit(ref, [&](ElementBase &e) { found = &e; });
    return found;
}

QList<ElementRef> PageDocument::visibleElements() const
{
    QList<ElementRef> visible;
    for (const ElementRef &ref : m_order) {
        if (element(ref)->Visible)
            visible.append(ref);
    }
    return visible;
}
