// Where the tab control's parts go: the strip, the page area and the scroll buttons, each tab's
// picture, text and control along the strip, the horizontal scroll of a row wider than the control,
// and which tab lies under a point.
#include "widgets/TabCtrl.h"

#include "widgetcore/PlatformHelpers.h"
#include "richtext/PlainOrRichText.h"

namespace Jov {

// Lays the tabs out as one chain in strip coordinates, starting at the margin less scrollX, each
// tab beginning where the previous one ends. Tab::Layout measures the content and sets the width,
// Reposition runs it along the row, and Scroll shifts the row by changing scrollX and
// repositioning. Hit testing and painting use these stored positions, so a change to a tab's
// content, the style or scrollX must be followed by a new pass.
void TabCtrl::Tab::Layout(int xp, int y, int cy)
{
    const TabCtrlStyle& st = *owner->style;
    int u = st.font.CharWidth('M');
    x = xp;
    int w;
    Size p = picture.PreferredSize();
    // Half an M stands on either side of a picture, a whole one before text alone. With x 2, M 10,
    // a 16 wide picture and 40 wide text, the picture is at 7, the text at 28, and the tab ends at
    // 78, so cx is 76.
    if (p.cx) {
        picturePos = Point(x + u / 2, y + (cy - p.cy) / 2);
        w = x + u / 2 + p.cx + u / 2;
    }
    else
        w = x + u;
    Size t = MeasurePlainOrRichText(text, st.font, INT_MAX);
    if (t.cx) {
        textPos = Point(w, y + (cy - t.cy) / 2);
        w += t.cx;
    }
    if (headerCtrl) {
        Size h = headerCtrl->GetRect().GetSize();
        headerCtrl->SetRect(w + u / 2, y + (cy - h.cy) / 2, h.cx, h.cy);
        w += u / 2 + h.cx + u / 2;
    }
    else
        w += u;
    cx = w - x;
}

void TabCtrl::Layout()
{
    // Header controls get their parent here, not in SetHeaderCtrl. Detaching them all before
    // adding them again in index order keeps the child order in step with the tabs after an
    // insertion.
    for (int i = 0; i < GetCount(); i++)
        if (tabList[i].headerCtrl)
            tabList[i].headerCtrl->Detach();
    for (int i = 0; i < GetCount(); i++)
        if (tabList[i].headerCtrl)
            AddChild(tabList[i].headerCtrl);
    const TabCtrlStyle& st = *style;
    Size sz = GetSize();
    int c = st.selExtension.top + st.tabHeight;
    strip.SetRect(0, 0, sz.cx - (st.selExtension.left + st.selExtension.right),
                  c + st.selExtension.bottom);
    // Sets the tab widths, which the tests of Right() below need; the strip must have its new size
    // first.
    Reposition();
    if (GetCount() && tabList.Top().Right() < TabsRight())
        scrollX = 0;
    SyncHot();
    if (selected >= 0 && selected < GetCount())
        ScrollTabIntoView(selected);
    const Rect& e = st.paneEdge;
    pane.SetRect(e.left, st.tabHeight + e.top, sz.cx - e.left - e.right,
                 sz.cy - st.tabHeight - e.top - e.bottom);
    leftButton.SetRect(0, c - 16, 16, 16);
    rightButton.SetRect(sz.cx - 16, c - 16, 16, 16);
    Reposition();
    Refresh();
}

void TabCtrl::Reposition()
{
    const TabCtrlStyle& st = *style;
    int x = st.margin - scrollX;
    for (int i = 0; i < GetCount(); i++) {
        Tab& t = tabList[i];
        // The selected tab starts at the strip's top and is taller by the top growth, so its
        // content is centred a little higher.
        if (i == selected)
            t.Layout(x, 0, st.tabHeight + st.selExtension.top);
        else
            t.Layout(x, st.selExtension.top, st.tabHeight);
        x += t.cx;
    }
    leftButton.Show(scrollX > 0);
    rightButton.Show(GetCount() && strip.GetSize().cx < tabList.Top().Right());
}

int TabCtrl::TabsRight() const
{
    // In a control 200 wide with a growth of 2 on each side, the strip is 196 wide and this gives
    // 192.
    return strip.GetSize().cx - style->selExtension.left - style->selExtension.right;
}

void TabCtrl::Scroll(int dx)
{
    // A positive dx moves the row left. Nothing is limited here; callers work out the distance.
    scrollX += dx;
    RefreshStrip();
    Reposition();
}

void TabCtrl::ScrollTabIntoView(int i)
{
    if (i < 0 || i >= GetCount())
        return;
    const Tab& t = tabList[i];
    // The left edge is checked last so that it wins for a tab wider than the row. If the limit is
    // 192 and the tab ends at 230, the row moves by 38; should x then be -10 with margin 2, it
    // moves back by 12.
    if (t.Right() > TabsRight())
        Scroll(t.Right() - TabsRight());
    if (tabList[i].x < style->margin)
        Scroll(tabList[i].x - style->margin);
}

void TabCtrl::ScrollLeft()
{
    if (scrollX <= 0)
        return;
    // Searching from the end finds the cut-off tab nearest to the visible ones, so one click
    // reveals one tab.
    for (int i = GetCount() - 1; i >= 0; i--)
        if (tabList[i].x < style->margin) {
            ScrollTabIntoView(i);
            return;
        }
}

void TabCtrl::ScrollRight()
{
    for (int i = 0; i < GetCount(); i++)
        if (tabList[i].Right() > TabsRight()) {
            ScrollTabIntoView(i);
            return;
        }
}

Size TabCtrl::SizeForPane(Size s) const
{
    // Must mirror the pane rectangle in Layout: a 300 by 200 page with margins of 6 and a tab
    // height of 24 needs 312 by 236.
    const Rect& e = style->paneEdge;
    return Size(s.cx + e.left + e.right, s.cy + style->tabHeight + e.top + e.bottom);
}

int TabCtrl::TabAt(Point p) const
{
    if (p.y < 0 || p.y >= style->tabHeight)
        return -1;
    // Since the tabs adjoin, the first one ending beyond the point contains it.
    for (int i = 0; i < GetCount(); i++)
        if (tabList[i].Right() > p.x)
            return i;
    return -1;
}

void TabCtrl::SyncHot()
{
    int h = -1;
    // The real mouse position is used because tabs can also move under a still mouse, as when
    // Layout calls this.
    if (IsEditable() && IsOpen()) {
        Point m = MouseScreenPos();
        Rect r = GetScreenRect();
        // TabAt alone would answer the first tab for a point left of the control.
        if (!IsNull(m.x) && r.Contains(m))
            h = TabAt(m - r.TopLeft());
    }
    if (h != hot) {
        hot = h;
        RefreshStrip();
    }
}

Rect TabCtrl::GetOpaqueRect() const
{
    return pane.GetRect();
}

}
