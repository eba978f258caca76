// Test helpers for scroll bars: a bar of a given track length under a plain parent, its style a copy
// of the default record whose arrow length and thumb minimum the test chooses, and counters of the
// bar's callbacks.
#pragma once

#include "widgetcore/Probe.h"

#include "widgets/ScrollBar.h"

#include <string>

namespace JovTest {

inline Jov::Rect RectC(int x, int y, int cx, int cy)
{
    return Jov::Rect(x, y, x + cx, y + cy);
}

struct ScrollCounts {
    int actions = 0;
    int scrolls = 0;
    int visibility = 0;
    int clicks = 0;

    void Attach(Jov::ScrollBar& b)
    {
        b.OnAction = Fn([this] { actions++; });
        b.OnScroll = Fn([this] { scrolls++; });
        b.OnVisibility = Fn([this] { visibility++; });
        b.OnLeftClick = Fn([this] { clicks++; });
    }
};

// A style with the given arrow length and thumb minimum, the rest the default record's.
inline Jov::ScrollBarStyle StyleWith(int arrow, int thumbMin)
{
    Jov::ScrollBarStyle s;
    Jov::CopyLookStyle(s, Jov::ScrollBar::DefaultStyle());
    s.arrowSize = arrow;
    s.thumbMin = thumbMin;
    return s;
}

// A bar of length `along` under a parent control that is no window.
template <class Bar = Jov::VScrollBar>
struct BarUnderTest {
    Jov::Ctrl           parent;
    Bar                 bar;
    Jov::ScrollBarStyle style;
    ScrollCounts        counts;

    BarUnderTest(int along, int arrow = 0, int thumbMin = 16)
        : style(StyleWith(arrow, thumbMin))
    {
        parent.SetRect(0, 0, 400, 400);
        parent.AddChild(&bar);
        bar.SetStyle(style);
        int thick = style.barSize;
        if (bar.IsHorz())
            bar.SetRect(0, 0, along, thick);
        else
            bar.SetRect(0, 0, thick, along);
        counts.Attach(bar);
    }
};

}
