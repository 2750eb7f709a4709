#pragma once

#include <array>
#include <cstddef>

// The five element kinds of the canvas that come as indexed arrays.
enum class ElementKind { JPics, Banners, Fotos, TxtBoxes, Lenta };
inline constexpr std::size_t ElementKindCount = std::size_t(ElementKind::Lenta) + 1;  // the last kind, plus one

// One element instance: its kind and its index in the kind's array.
struct ElementRef
{
    ElementKind kind;
    int index;
    bool operator==(const ElementRef &) const = default;
};

// What the page file, the page writer and the page document know of a kind:
// one row each, in the order of the enumeration.
struct ElementKindRow
{
    ElementKind kind;
    const char *tag;            // the array name, which is also its record tag in the page file
    const char *picturePrefix;  // its picture copy in the web folder; empty for the text kinds
    int htmlPass;               // the page's passes stack pictures lowest and text lines on top
    int hint;                   // the hint file TLS/H<nn>.rtf the tool window shows for it
    int addFrame;               // its frame in the add-element dialog (Frame1 is 0)
    // Where the hidden pattern stands on the canvas, in twips; new instances take its size.
    float left, top, width, height;
};

inline constexpr std::array<ElementKindRow, ElementKindCount> ElementKinds{{
    {ElementKind::JPics, "JPics", "Pic", 0, 2, 3, 3540, 480, 2145, 1245},
    {ElementKind::Banners, "Banners", "Bnn", 2, 5, 2, 420, 3360, 3315, 1515},
    {ElementKind::Fotos, "Fotos", "Fot", 1, 3, 1, 3960, 3120, 3495, 1815},
    {ElementKind::TxtBoxes, "TxtBoxes", "", 1, 4, 0, 7320, 0, 3435, 2475},
    {ElementKind::Lenta, "Lenta", "", 3, 1, 4, 1320, 2880, 2535, 375},
}};
inline constexpr int HtmlPassCount = 4;

constexpr bool rowsInKindOrder()
{
    for (std::size_t i = 0; i < ElementKinds.size(); ++i) {
        if (std::size_t(ElementKinds[i].kind) != i || ElementKinds[i].htmlPass >= HtmlPassCount)
            return false;
    }
    return true;
}
static_assert(ElementKinds.size() == ElementKindCount && rowsInKindOrder(), "one row per element kind, in order");

constexpr const ElementKindRow &kindRow(ElementKind kind)
{
    return ElementKinds[std::size_t(kind)];
}

inline constexpr std::array<ElementKind, ElementKindCount> AllElementKinds = [] {
    std::array<ElementKind, ElementKindCount> kinds{};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        kinds[i] = ElementKinds[i].kind;
    return kinds;
}();
