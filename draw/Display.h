// Display: an object that paints a Value into a rectangle with an ink, a paper and a style, and tells
// the value's natural size. Widgets show their values through displays, so one widget can show text,
// colours, images or drawings by swapping its display. Displays hold no state of a paint; the shared
// ones are singletons that live until the program exits. PaintItem pairs a value with a display it
// does not own.
#pragma once

#include "draw/DrawInterface.h"

namespace Jov {

class Display {
public:
    // The bits of the style argument: what the showing control says of the value.
    enum : dword {
        CURSOR   = 0x01,
        FOCUS    = 0x02,
        SELECT   = 0x04,
        READONLY = 0x08,
    };

    // Fills the rectangle with the paper, or with the paper of an AttrText value when it has one.
    virtual void PaintPaper(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const;
    // The paper, then the value as the standard display paints text.
    virtual void PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const;
    // (1, 1).
    virtual Size PreferredSize(const Value& v) const;
    // (cx, cy) unchanged.
    virtual Size ScaledSize(const Value& v, int cx, int cy) const;
    virtual ~Display();
};

#if !defined(_WIN64)
static_assert(sizeof(Display) == 4, "a Display holds nothing but its table of slots");
#endif

struct PaintItem : Moveable<PaintItem> {
    Value          value;
    const Display* display;

    PaintItem() : display(nullptr) {}
    PaintItem(const Display& d, const Value& v) : value(v), display(&d) {}
    explicit PaintItem(const Display& d) : display(&d) {}

    PaintItem& SetValue(const Value& v)          { value = v; return *this; }
    PaintItem& SetDisplay(const Display& d)      { display = &d; return *this; }

    // The display's PaintValue; nothing without a display.
    void Paint(Draw& w, const Rect& r, Color ink, Color paper, dword style) const;
    void Paint(Draw& w, int x, int y, int cx, int cy, Color ink, Color paper, dword style) const;
    // The display's answers; (0, 0) without a display.
    Size PreferredSize() const;
    Size ScaledSize(int cx, int cy) const;
};

}
