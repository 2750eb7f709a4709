#pragma once

#include "app/sitepaths.h"
#include "elements/banner.h"
#include "elements/elementkind.h"
#include "elements/pictureelement.h"
#include "elements/picturetext.h"
#include "elements/textline.h"
#include "elements/textwindow.h"
#include "guestbook/guestbook.h"
#include "menu/menumodel.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <map>
#include <memory>

// The array name of a kind, which is also its record tag in the page file.
QString kindTag(ElementKind kind);
// The name prefix of a kind's picture copy in the web folder ("Pic", "Bnn",
// "Fot"); empty for the kinds without a picture.
QString picturePrefix(ElementKind kind);

// The instances of one element kind, keyed by index. Index 0 is the hidden
// pattern: it is never saved or published, and new instances take its size.
template <class Element>
class ElementArray
{
public:
    using ElementType = Element;
    static constexpr int MaxIndex = 32767;

    Element &pattern() const { return *m_items.at(0); }
    // The instance with that index, or nullptr.
    Element *at(int index) const
    {
        const auto it = m_items.find(index);
        return it == m_items.end() ? nullptr : it->second.get();
    }
    bool contains(int index) const { return m_items.count(index) != 0; }
    // The largest index in use, hidden instances and the pattern included.
    int largestIndex() const { return m_items.rbegin()->first; }
    // All instances by index, the pattern first.
    const std::map<int, std::unique_ptr<Element>> &instances() const { return m_items; }

private:
    friend class PageDocument;

    Element &add(int index, std::unique_ptr<Element> element)
    {
        Element &e = *element;
        m_items.emplace(index, std::move(element));
        return e;
    }

    std::map<int, std::unique_ptr<Element>> m_items;
};

// The page open in the editor: the element arrays, the guestbook, the menu
// (with its frame, whose place and background belong to the page), the page
// colour pair, the title and keywords, and the control order.
//
// The control order is the order in which the instances were created: first
// as the page file listed them, then as they were added. The page file, the
// four passes of the HTML page and the stacking on the canvas follow it;
// deleted (hidden) instances keep their place in it.
class PageDocument : public QObject
{
    Q_OBJECT

public:
    PageDocument(SitePaths paths, MenuHost &menuHost, QObject *parent = nullptr);
    ~PageDocument() override;

    const SitePaths &paths() const { return m_paths; }
    // The page being edited; set when the menu is loaded for it.
    int page() const { return menu.CurPage; }
    // The web folder with a trailing separator (WebPath).
    QString webPath() const { return m_paths.wf() + '/'; }

    ElementArray<Picture> JPics;
    ElementArray<Banner> Banners;
    ElementArray<PictureText> Fotos;
    ElementArray<TextWindow> TxtBoxes;
    ElementArray<TextLine> Lenta;
    Guestbook Gbook;
    MenuModel menu;  // Frame1 stands on this page at the place the page file gives

    quint32 PageColor = 0xFFFFFF;  // the canvas background, platform colour
    QString PageColorName = QStringLiteral("White");
    QString MenuColorName = QStringLiteral("LemonChiffon");
    QString PageTitle;
    std::array<QString, 6> PageKeyW;

    const QList<ElementRef> &controlOrder() const { return m_order; }

    // Creates instance `index` of a kind, visible, with the pattern's size,
    // and appends it to the control order. Nullptr when the index is not in
    // 1..32767 or already in use.
    ElementBase *create(ElementKind kind, int index);
    ElementBase *element(ElementRef ref) const;
    // The largest index of a kind in use, hidden instances and the pattern included.
    int largestIndex(ElementKind kind) const;

    // Calls f with the instance as its own type (Picture &, Banner &, ...).
    template <class F>
    void visit(ElementRef ref, F &&f) const
    {
        withArray(*this, ref.kind, [&](auto &array) {
            if (auto *e = array.at(ref.index))
                f(*e);
        });
    }

    // The instances of the control order that are visible, in that order.
    QList<ElementRef> visibleElements() const;

signals:
    // An instance was created (loaded from the page file or added); the
    // canvas makes its view and puts it in front.
    void elementCreated(ElementRef ref);
    // PageColor changed after the load (the palette, or its undo).
    void pageColourChanged();

private:
    // Calls f with the array of a kind (ElementArray<Picture> &, ...): the one
    // place that maps a kind to its element type.
    template <class Self, class F>
    static void withArray(Self &self, ElementKind kind, F &&f)
    {
        switch (kind) {
        case ElementKind::JPics: return f(self.JPics);
        case ElementKind::Banners: return f(self.Banners);
        case ElementKind::Fotos: return f(self.Fotos);
        case ElementKind::TxtBoxes: return f(self.TxtBoxes);
        case ElementKind::Lenta: return f(self.Lenta);
        }
    }

    template <class Element>
    Element *createIn(ElementArray<Element> &array, ElementKind kind, int index);

    SitePaths m_paths;
    QList<ElementRef> m_order;
};
