// Menu entry texts come from the same translation files as captions: each caption input is also set
// on pop-up and strip entries (the '&' marker, tabs splitting the key text, any bytes), measured,
// painted, and laid out as a pop-up of many such entries. The promise is no crash, no hang and no
// negative size.
#include "ReadersWidgets.h"

#include "draw/ImageDraw.h"
#include "widgets/MenuItem.h"

#include <climits>

namespace JovHostile {

using namespace Jov;

namespace {

template <class T>
void PaintEntry(T& entry, Size sz)
{
    entry.SetRect(0, 0, sz.cx, sz.cy);
    ImageDraw w(sz.cx > 0 ? sz.cx : 1, sz.cy > 0 ? sz.cy : 1);
    entry.Paint(w);
}

}

void RunMenuEntryText(const String& input)
{
    MenuItem item;
    item.SetText(input);
    item.SetKey(0x30053);
    TopMenuItem top;
    top.SetText(input);
    Size a = item.GetMinSize(), b = top.GetMinSize();
    if (a.cx < 0 || a.cy < 0 || b.cx < 0 || b.cy < 0)
        HostileFail("a negative menu entry size");
    PaintEntry(item, Size(a.cx, a.cy));
    PaintEntry(item, Size(a.cx / 3, a.cy));
    PaintEntry(top, b);

    MenuBar popup;
    for (int i = 0; i < 40; i++)
        popup.Add(input, Image(), Callback()).SetKey(i % 2 ? 0x30041 : 0);
    Size laid = popup.GetPane().Arrange(false, 600);
    if (laid.cx < 0 || laid.cy < 0)
        HostileFail("a negative pop-up size");
    if (laid != popup.GetPane().Measure(false, 600))
        HostileFail("the pop-up's measure and arrangement differ");
}

}
