/*
 * Computes a prompt's geometry in one pass: the button size from the widest label, then the
 * window's width, the message's height at that width, the window's height and the rectangles. Each
 * step needs the results before it, so their order matters.
 */
#include "widgets/PromptLayout.h"

#include "widgets/ScrollBarStyle.h"

#include "draw/DrawInterface.h"
#include "draw/TextMeasure.h"
#include "draw/Font.h"
#include "widgetcore/Ctrl.h"

#include <algorithm>

namespace Jov {

namespace {

const int defaultTextWidth = 350;
const int maxWindowWidth = 550;
const int maxTextHeight = 400;

Rect Place(int x, int y, int cx, int cy)
{
    return Rect(x, y, x + cx, y + cy);
}

}

PromptMetrics StandardPromptMetrics()
{
    PromptMetrics m;
    m.e = Draw::StandardFontHeight();
    m.minButton = Ctrl::HorzLayoutZoom(72);
    m.buttonHeight = Ctrl::VertLayoutZoom(24);
    m.scrollBar = ScrollBarThickness();
    return m;
}

PromptLayout LayoutPrompt(const PromptMetrics& m, const RichText& message, Size icon,
                          const char* const text[3], int cx, bool swap)
{
    const int e = m.e;
    PromptLayout l;
    l.bw = m.minButton;
    int n = 0;
    for (int i = 0; i < 3; i++)
        if (text[i]) {
            n++;
            l.bw = std::max(l.bw, MeasureText(text[i], DefaultFont()).cx + 2 * e);
        }
    l.bh = m.buttonHeight;

    int iw = icon.cx, ih = icon.cy;
    if (cx == 0) {
        cx = message.GetWidth();
        if (cx == 0)
            cx = defaultTextWidth;
        cx += 2 * e;
        if (iw)
            cx += iw + e;
    }
    // The buttons can widen the window, but the cap is applied last and wins. With e 16, a
    // 32-pixel icon, a 200-pixel message and two 72-pixel buttons, cx is 280, as the buttons ask
    // only 192.
    cx = std::min(std::max(cx, n * l.bw + (n + 1) * e), maxWindowWidth);

    l.tw = cx - 2 * e;
    if (iw)
        l.tw -= iw + e;
    // A wide icon in a narrow window can leave a negative width, which is measured as 0.
    l.th = message.GetHeight(std::max(l.tw, 0));
    l.ch = std::min(l.th, maxTextHeight);
    // The bar's room is kept whether the text needs it or not, so a prompt's width never depends on
    // whether its message scrolls.
    l.tw += e + m.scrollBar;
    cx += e + m.scrollBar;

    int rh = std::max(l.ch, ih);
    l.cx = cx;
    l.cy = rh + 48 * e / 10;
    l.icon = Place(e, e, iw, ih);
    // Centres a message shorter than the icon beside it: with e 16, heights 16 and 32 give 16 + 8
    // = 24.
    int ty = e + (rh - l.ch) / 2;
    l.message = Place(cx - e - l.tw, ty, l.tw, l.ch);

    // The row's width takes the first button as given; only the other two are tested.
    int total = l.bw;
    if (text[1])
        total = 2 * l.bw + e / 2;
    if (text[2])
        total += l.bw + e / 2;
    // Argument indexes from left to right: swapped shows buttons 2, 3 and then 1. The rectangles
    // stay filed by argument, so a swap moves buttons without renumbering them.
    static const int straight[3] = {0, 1, 2};
    static const int swapped[3] = {1, 2, 0};
    const int* order = swap ? swapped : straight;
    int x = (cx - total) / 2;
    int by = l.cy - 8 * e / 10 - l.bh;
    for (int k = 0; k < 3; k++) {
        int i = order[k];
        if (!text[i])
            continue;
        l.button[i] = Place(x, by, l.bw, l.bh);
        x += l.bw + e / 2;
    }
    return l;
}

}
