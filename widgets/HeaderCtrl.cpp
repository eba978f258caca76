/*
 * Builds the columns and applies changes to their order, ratios, visibility and mode. Most changes
 * here do not compute widths: they set ratioWidth_ to -1, and the next ColumnRect call then brings
 * the ratios within their limits and rebuilds the rectangles. Positions change when columns move,
 * while a column's index stays, so owners translate an index through FindColumn. Owners learn of a
 * new arrangement through OnLayout.
 */
#include "widgets/HeaderCtrl.h"

#include "draw/StandardFont.h"

namespace Jov {

HeaderCtrl::HeaderCtrl()
    : ratioWidth_(-1), borderColumn_(-1), pushedColumn_(-1),
      moveSource_(-1), moveTarget_(-1), moving_(false), dragOffset_(0), dragX_(0), pushed_(false),
      trackResize_(true), hidden_(false), allowMove_(false), mode_(PROPORTIONAL_MODE), hotColumn_(-1),
      fixedHeight_(0), style_(nullptr), autoHideScrollBar_(true)
{
    // Also gives style_ its first real value; until here it is null, and GetStyle dereferences it.
    Clear();
    WantFocus(false);
    scrollBar_.SetAutoHide();
    scrollBar_.OnScroll = MakeCallback(this, &HeaderCtrl::ScrollBarMoved);
    // By this default a scroll reaches OnLayout too: the bar calls ScrollBarMoved, which invokes
    // OnScroll, which runs ScrollToLayout.
    OnScroll = MakeCallback(this, &HeaderCtrl::ScrollToLayout);
    scrollBar_.OnVisibility = MakeCallback(this, &HeaderCtrl::ScrollBarShown);
    PreferBufferedPaint();
}

HeaderCtrl::~HeaderCtrl() {}

void HeaderCtrl::Clear()
{
    columns_.Clear();
    columnRects_.Clear();
    mode_ = PROPORTIONAL_MODE;
    ratioWidth_ = -1;
    trackResize_ = true;
    hidden_ = false;
    allowMove_ = false;
    fixedHeight_ = 0;
    style_ = &DefaultStyle();
    Refresh();
}

HeaderCtrl::Column& HeaderCtrl::AddColumn(const char* text, double ratio)
{
    Column& c = ColumnAt(columns_.GetCount());
    c.ratio = ratio ? ratio : 1;
    c.SetText(text);
    SyncScrollBar();
    return c;
}

HeaderCtrl::Column& HeaderCtrl::AddColumn()
{
    return AddColumn("");
}

HeaderCtrl::Column& HeaderCtrl::ColumnAt(int i)
{
    // Asking for a position past the end creates every column up to it: with 2 columns,
    // ColumnAt(4) adds those at 2, 3 and 4.
    while (columns_.GetCount() <= i) {
        Column& c = columns_.AddNew();
        c.header = this;
        c.index = columns_.GetCount() - 1;
        ratioWidth_ = -1;
    }
    return columns_[i];
}

void HeaderCtrl::SetMode(Mode m)
{
    mode_ = m;
    ratioWidth_ = -1;
    SyncScrollBar();
}

HeaderCtrl& HeaderCtrl::SetProportionalMode() { SetMode(PROPORTIONAL_MODE); return *this; }
HeaderCtrl& HeaderCtrl::SetShrinkLastMode()   { SetMode(SHRINK_LAST_MODE); return *this; }
HeaderCtrl& HeaderCtrl::SetShrinkNextMode()   { SetMode(SHRINK_NEXT_MODE); return *this; }
HeaderCtrl& HeaderCtrl::SetAbsoluteMode()     { SetMode(ABSOLUTE_MODE); return *this; }
HeaderCtrl& HeaderCtrl::SetFixedMode()        { SetMode(FIXED_MODE); return *this; }

HeaderCtrl& HeaderCtrl::SetStyle(const HeaderCtrlStyle& s)
{
    style_ = &s;
    Refresh();
    return *this;
}

HeaderCtrl& HeaderCtrl::SetHidden(bool b)
{
    hidden_ = b;
    if (InFrame())
        RelayoutParent();
    return *this;
}

HeaderCtrl& HeaderCtrl::SetBarHeight(int cy)
{
    fixedHeight_ = cy;
    RelayoutParent();
    return *this;
}

// The common end of every change of ratios, order or visibility.
void HeaderCtrl::AfterChange()
{
    Refresh();
    OnLayout.Invoke();
}

void HeaderCtrl::SetColumnRatio(int i, double r)
{
    columns_[i].ratio = r;
    ratioWidth_ = -1;
    SyncScrollBar();
    AfterChange();
}

void HeaderCtrl::SetColumnWidth(int i, int cx)
{
    ResizeColumn(i, cx);
    OnLayout.Invoke();
}

void HeaderCtrl::ShowColumn(int i, bool show)
{
    // ColumnAt creates a missing column, so one can be hidden before it is given a caption.
    Column& c = ColumnAt(i);
    if (c.visible == show)
        return;
    c.visible = show;
    if (mode_ == PROPORTIONAL_MODE)
        ratioWidth_ = -1;
    // The other modes keep the ratios, but the rectangles must show the change.
    BuildColumnRects();
    SyncScrollBar();
    AfterChange();
}

void HeaderCtrl::MoveColumn(int from, int to)
{
    columns_.Move(from, to);
    ratioWidth_ = -1;
    AfterChange();
}

// Two moves, because the owning vector keeps its elements in place and only reorders pointers.
void HeaderCtrl::Swap(int a, int b)
{
    if (a == b)
        return;
    if (a > b)
        std::swap(a, b);
    // The target is an insertion point counted before the element is taken out, hence b + 1.
    // Swapping 1 and 3 in A B C D gives A D B C after the first move and A D C B after the second.
    columns_.Move(b, a);
    columns_.Move(a + 1, b + 1);
}

void HeaderCtrl::ExchangeColumns(int a, int b)
{
    Swap(a, b);
    ratioWidth_ = -1;
    AfterChange();
}

void HeaderCtrl::BeginBorderDrag(int i)
{
    borderColumn_ = i;
    borderStartRect_ = ColumnRect(i);
    SetCapture();
}

int HeaderCtrl::FindColumn(int index) const
{
    int n = columns_.GetCount();
    // A column that was never displaced sits at its own index, so this test saves the search.
    if (index >= 0 && index < n && columns_[index].index == index)
        return index;
    for (int i = 0; i < n; i++)
        if (columns_[i].index == index)
            return i;
    return -1;
}

int HeaderCtrl::BarHeight() const
{
    // Hidden columns count as well, so showing or hiding one leaves the height alone. The fixed
    // height is only a minimum: with 30 set, a label 16 high gives 30 and one 40 high gives 44.
    int cy = 0;
    for (const Column& c : columns_)
        cy = std::max(cy, c.GetLabelSize().cy);
    return std::max(cy + 4, fixedHeight_);
}

int HeaderCtrl::StandardHeight()
{
    return GetStandardFontSize().cy + 4;
}

}
