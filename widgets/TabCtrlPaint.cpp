// The tab control's painting: the body under the pages, and the strip with a face per tab from the
// style, the selected tab last so that it lies over its neighbours.
#include "widgets/TabCtrl.h"

#include "draw/DrawInterface.h"
#include "draw/Look.h"
#include "richtext/PlainOrRichText.h"

namespace Jov {

// Paints a tab in two layers, its face from PaintTabs and then its picture and text at the
// positions the last layout stored. PaintTabs runs for the strip child, while the control's own
// Paint fills the body below the tabs. One state number picks both the face and the ink.
void TabCtrl::Tab::Paint(Draw& w, int state) const
{
    const TabCtrlStyle& st = *owner->style;
    Color ink = st.textColor[state];
    Size p = picture.PreferredSize();
    picture.Paint(w, picturePos.x, picturePos.y, p.cx, p.cy, ink, Null, 0);
    DrawPlainOrRichText(w, textPos.x, textPos.y, 99999, text, st.font, ink, 0);
}

void TabCtrl::PaintTabs(Draw& w)
{
    const TabCtrlStyle& st = *style;
    int T = st.selExtension.top;
    int B = T + st.tabHeight;
    Size sz = strip.GetSize();
    // With a growth of 2 and a tab height of 24, T is 2, B is 26 and the strip is 28 high. The
    // body fills the last two rows, and the selected tab then covers its part of them, joining its
    // page.
    PaintLook(w, Rect(0, B, sz.cx, sz.cy), st.body);
    int count = GetCount();
    // The first pass skips the selected tab and the second paints only that one. Going right to
    // left puts each tab over the part its right neighbour extends beneath it.
    for (int pass = 0; pass < 2; pass++)
        for (int i = count - 1; i >= 0; i--) {
            if ((i == selected) != (pass == 1))
                continue;
            const Tab& t = tabList[i];
            Rect r(t.x, T, t.Right(), B);
            if (i > 0)
                r.left -= st.extendLeft;
            if (i == selected)
                r = Rect(r.left - st.selExtension.left, 0, t.Right() + st.selExtension.right,
                         B + st.selExtension.bottom);
            // Disabled wins over selected, and selected over hot.
            int state = !IsEnabled() || !t.enabled ? 3 : i == selected ? 2 : i == hot ? 1 : 0;
            const Value* faces = count == 1           ? st.singleFaces
                                 : i == 0             ? st.firstFaces
                                 : i == count - 1     ? st.lastFaces
                                                      : st.tabFaces;
            PaintLook(w, r, faces[state]);
            t.Paint(w, state);
        }
}

void TabCtrl::Paint(Draw& w)
{
    Size sz = GetSize();
    int top = style->selExtension.top + style->tabHeight;
    PaintLook(w, Rect(0, top, sz.cx, sz.cy), style->body);
}

}
