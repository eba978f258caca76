// Dialog layouts: a layout names member widgets with their places in layout units, which the layout
// zoom scales when the layout is applied. A layout is declared once, as a list of items, and
// JOV_LAYOUT turns the list into everything a dialog needs. For a layout named DaysLayout:
//   - DaysLayout__layid, an empty type that marks the classes of the layout;
//   - WithDaysLayout<Base>, deriving from Base (TopWindow for a dialog) and DaysLayout__layid, with
//     the members as data members in the list's order, default-constructed and not yet placed, and
//     the static GetLayoutSize, the layout's size passed through Ctrl::LayoutZoom;
//   - InitDaysLayout(parent, layout[, derived]), which sets the parent's layout id to "DaysLayout" and
//     then, item by item: the item's properties, its horizontal and its vertical place, its member
//     name as layout id, and Ctrl::AddChild on the parent, so the children follow the list's order.
// ApplyLayout(window) then runs the init function, sizes the window to the zoomed layout with its
// frames and makes that its minimum size; ApplyLayout(window, title) also sets the title.
//
// The list is a macro that takes the item macro and calls it once per item, as in
/*
    #define DAYS_LAYOUT(ITEM) \
        ITEM(MEMBER, Label, name, PlaceLeftZoomed(4, 144), PlaceTopZoomed(28, 19), \
             item.SetFont(DefaultFont().Bold());) \
        ITEM(MEMBER, Button, ok, PlaceRightZoomed(4, 60), PlaceBottomZoomed(4, 20), )
    JOV_LAYOUT(DaysLayout, 220, 84, DAYS_LAYOUT)
*/
// Each item gives its kind, type and member name, the horizontal and the vertical placement (a
// member function of Ctrl called on the item), then statements on item, the object being placed (none
// after the last comma is fine). MEMBER items are data members of the layout class; a PLACED item is
// a member of a class derived from it, which the three-argument init function is given.
#pragma once

#include "TopWindow.h"

#define JOV_LAYOUT_DECLARE_MEMBER(type, name) type name;
#define JOV_LAYOUT_DECLARE_PLACED(type, name)
#define JOV_LAYOUT_DECLARE(kind, type, name, hplace, vplace, ...)                   \
    JOV_LAYOUT_DECLARE_##kind(type, name)

#define JOV_LAYOUT_HOLDER_MEMBER layout
#define JOV_LAYOUT_HOLDER_PLACED derived
#define JOV_LAYOUT_INIT(kind, type, name, hplace, vplace, ...)                      \
    {                                                                               \
        auto& item = JOV_LAYOUT_HOLDER_##kind.name;                                 \
        __VA_ARGS__                                                                 \
        item.hplace;                                                                \
        item.vplace;                                                                \
        item.SetLayoutId(#name);                                                    \
        parent.AddChild(&item);                                                     \
    }

// InitLayoutFor and LayoutSizeFor are found through the layout's id type, a base of the window, when
// ApplyLayout calls them.
#define JOV_LAYOUT(Name, cx, cy, ITEMS)                                             \
    struct Name##__layid {};                                                        \
    template <class T>                                                              \
    struct With##Name : public T, public Name##__layid {                            \
        static Jov::Size GetLayoutSize() { return Jov::Ctrl::LayoutZoom(cx, cy); }  \
        ITEMS(JOV_LAYOUT_DECLARE)                                                   \
    };                                                                              \
    template <class L, class D>                                                     \
    void Init##Name(Jov::Ctrl& parent, L& layout, D& derived)                       \
    {                                                                               \
        (void)layout;                                                               \
        (void)derived;                                                              \
        parent.SetLayoutId(#Name);                                                  \
        ITEMS(JOV_LAYOUT_INIT)                                                      \
    }                                                                               \
    template <class L>                                                              \
    void Init##Name(Jov::Ctrl& parent, L& layout)                                   \
    {                                                                               \
        Init##Name(parent, layout, layout);                                         \
    }                                                                               \
    template <class W>                                                              \
    void InitLayoutFor(Name##__layid&, W& window)                                   \
    {                                                                               \
        Init##Name(window, window, window);                                         \
    }                                                                               \
    inline Jov::Size LayoutSizeFor(const Name##__layid&)                            \
    {                                                                               \
        return Jov::Ctrl::LayoutZoom(cx, cy);                                       \
    }

namespace Jov {

template <class W>
void ApplyLayout(W& window)
{
    InitLayoutFor(window, window);
    Size sz = window.AddFrameSize(LayoutSizeFor(window));
    window.SetMinSize(sz);
    window.SetRect(0, 0, sz.cx, sz.cy);
}

template <class W>
void ApplyLayout(W& window, const char* title)
{
    ApplyLayout(window);
    window.SetTitle(title);
}

}
