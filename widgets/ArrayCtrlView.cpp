/*
 * Keeps the geometry of the list: where lines and cells lie, which lines are in view, and how
 * scrolling, header changes and resizing affect them. Lines with a record in heights_ can have
 * their own height; those after the records follow at a fixed Pitch(). recordsCy_ holds the sum of
 * the records and topsValid_ the count of leading tops that are up to date, so a change of heights
 * must adjust both before SyncScrollBar. GetLineY gives a line's position in the content, and
 * GetLineAt does the reverse.
 */
#include "widgets/ArrayCtrl.h"

#include "widgets/LookFrame.h"
#include "widgets/ScrollBarStyle.h"
#include "draw/LookVars.h"
#include "foundation/TextSplit.h"
#include <cstdlib>
#include <cstring>

namespace Jov {

ArrayCtrl::ArrayCtrl()
{
    Reset();
    AddFrame(scrollBar_);
    AddFrame(header_);
    header_.OnLayout = MakeCallback(this, &ArrayCtrl::OnHeaderLayout);
    header_.OnScroll = MakeCallback(this, &ArrayCtrl::OnScroll);
    scrollBar_.OnScroll = MakeCallback(this, &ArrayCtrl::OnScroll);
    header_.SetAllowMove();
    RowAcceptGate = Gate(true);
    OnMenu = MakeCallback(this, &ArrayCtrl::StandardMenu);
    SetFrame(ViewEdgeFrame());
    oddPaper_ = evenPaper_ = LookPaper();
    oddInk_ = evenInk_ = LookText();
    WantFocus();
}

ArrayCtrl::~ArrayCtrl()
{
    info_.Cancel();
    // Cell controls go while the list is whole: a focused one leaving calls back into the list.
    slots_.Clear();
}

// Full step of record k, grid line included, unlike GetLineCy. A Null height stands for the common
// lineCy_; k must name an existing record.
int ArrayCtrl::RecordCy(int k) const
{
    int h = heights_[k].height;
    return (IsNull(h) ? lineCy_ : h) + horzGrid_;
}

// Fills in tops up to record k on demand. With lineCy_ 20, a grid line of 1 and heights {Null, 40,
// Null}, the tops are 0, 21 and 62, and recordsCy_ is 83.
void ArrayCtrl::EnsureTops(int k) const
{
    for (; topsValid_ <= k && topsValid_ < heights_.GetCount(); topsValid_++) {
        int t = topsValid_;
        heights_[t].top = t == 0 ? 0 : heights_[t - 1].top + RecordCy(t - 1);
    }
}

void ArrayCtrl::RecountRecords()
{
    recordsCy_ = 0;
    for (int k = 0; k < heights_.GetCount(); k++)
        recordsCy_ += RecordCy(k);
    topsValid_ = 0;
}

int ArrayCtrl::GetLineY(int i) const
{
    int n = heights_.GetCount();
    if (i < n) {
        if (i < 0)
            return 0;
        EnsureTops(i);
        return heights_[i].top;
    }
    return recordsCy_ + (i - n) * Pitch();
}

int ArrayCtrl::GetLineCy(int i) const
{
    return i >= 0 && i < heights_.GetCount() && !IsNull(heights_[i].height) ? heights_[i].height
                                                                            : lineCy_;
}

int ArrayCtrl::GetTotalCy() const
{
    int count = GetCount();
    if (count == 0)
        return 0;
    int n = heights_.GetCount();
    // There may be more records than lines; the sum is then too large, and the bottom of the last
    // line gives the total.
    if (count >= n)
        return recordsCy_ + (count - n) * Pitch();
    return GetLineY(count - 1) + GetLineCy(count - 1) + horzGrid_;
}

int ArrayCtrl::GetLineAt(int y) const
{
    int count = GetCount();
    if (count == 0 || y < 0 || y >= GetTotalCy())
        return Null;
    // Only the tops up to y are needed: the first record whose top lies beyond y bounds the search.
    int n = heights_.GetCount();
    while (topsValid_ < n && (topsValid_ == 0 || heights_[topsValid_ - 1].top <= y))
        EnsureTops(topsValid_);
    int lo = 0, hi = topsValid_ < n ? std::min(count, topsValid_) : count;
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        int top = GetLineY(mid);
        if (top == y)
            return mid;
        if (top < y)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo > 0 ? lo - 1 : 0;
}

int ArrayCtrl::HeaderX(int col) const
{
    HeaderCtrl& h = const_cast<HeaderCtrl&>(header_);
    int j = HeaderPos(col);
    int x = -h.GetScroll();
    for (int k = 0; k < j; k++)
        x += h.ColumnWidth(k);
    return x;
}

Rect ArrayCtrl::GetCellRect(int i, int col) const
{
    int top = GetLineY(i) - GetScrollTop();
    int bottom = top + GetLineCy(i);
    int j = HeaderPos(col);
    // A list column that no header column shows has no place in the view.
    if (j < 0)
        return Rect(0, top, 0, top);
    HeaderCtrl& h = const_cast<HeaderCtrl&>(header_);
    int left = HeaderX(col);
    // The last list column gets one pixel more, which the vertical grid line takes off again: at
    // width 100 with the grid on, other cells are 99 wide and the last one 100.
    int right = left + h.ColumnWidth(j) + (col == columns_.GetCount() - 1) - vertGrid_;
    return Rect(left, top, right, bottom);
}

int ArrayCtrl::GetColumnMargin(int col) const
{
    // A negative margin means the column has none of its own; the header's margin plus 2 is used,
    // or just 2 if no header column shows it.
    int m = columns_[col].margin;
    if (m >= 0)
        return m;
    int j = HeaderPos(col);
    return (j >= 0 ? header_.GetColumn(j).GetMargin() : 0) + 2;
}

Rect ArrayCtrl::GetCellContentRect(int i, int col) const
{
    Rect r = GetCellRect(i, col);
    if (r.IsEmpty())
        return r;
    int m = GetColumnMargin(col);
    r.left += m;
    r.right -= m;
    return r;
}

Rect ArrayCtrl::GetScreenCellRect(int i, int col) const
{
    Rect r = GetCellRect(i, col);
    return r.Offset(GetScreenView().TopLeft());
}

Rect ArrayCtrl::GetScreenCellContentRect(int i, int col) const
{
    Rect r = GetCellContentRect(i, col);
    return r.Offset(GetScreenView().TopLeft());
}

ArrayCtrl& ArrayCtrl::SetLineCy(int cy)
{
    lineCy_ = cy;
    RecountRecords();
    SyncScrollBar();
    scrollBar_.SetLine(cy);
    Refresh();
    return *this;
}

void ArrayCtrl::SetLineCy(int i, int cy)
{
    if (i < 0)
        return;
    int n = heights_.GetCount();
    if (i < n) {
        // The old height must leave the sum before the new one enters. The top of line i itself
        // does not change, so tops become invalid from i + 1.
        recordsCy_ -= RecordCy(i);
        heights_[i].height = cy;
        recordsCy_ += RecordCy(i);
        InvalidateTops(i + 1);
    }
    else {
        recordsCy_ += (i - n) * Pitch();
        heights_.Resize(i + 1, LineHeight());
        heights_[i].height = cy;
        recordsCy_ += RecordCy(i);
        InvalidateTops(n);
    }
    SyncScrollBar();
    Refresh();
}

void ArrayCtrl::RecomputeLineTops(int i, int top)
{
    i = std::max(i, 0);
    InvalidateTops(i);
    // The given top is accepted only if the valid tops end right at i; otherwise EnsureTops
    // derives it later.
    if (i < heights_.GetCount() && i == topsValid_) {
        heights_[i].top = top;
        topsValid_ = i + 1;
    }
    SyncScrollBar();
}

ArrayCtrl& ArrayCtrl::SetHorzGrid(bool b)
{
    horzGrid_ = b;
    RecountRecords();
    SyncScrollBar();
    Refresh();
    return *this;
}

ArrayCtrl& ArrayCtrl::SetVertGrid(bool b)
{
    vertGrid_ = b;
    Refresh();
    return *this;
}

ArrayCtrl& ArrayCtrl::SetOddRowColor(Color paper, Color ink)
{
    oddPaper_ = paper;
    oddInk_ = ink;
    Refresh();
    SyncInfoPopup();
    return *this;
}

ArrayCtrl& ArrayCtrl::SetEvenRowColor(Color paper, Color ink)
{
    evenPaper_ = paper;
    evenInk_ = ink;
    Refresh();
    SyncInfoPopup();
    return *this;
}

ArrayCtrl& ArrayCtrl::SetColumnWidths(const char* text)
{
    Vector<String> parts = SplitByChar(text, ' ', true);
    for (int k = 0; k < header_.GetCount() && k < parts.GetCount(); k++) {
        // The numbers follow list column order, which may differ from header order; surplus
        // numbers are ignored and columns without one keep their ratio.
        int j = HeaderPos(k);
        if (j >= 0)
            header_.SetColumnRatio(j, atoi(parts[k]));
    }
    return *this;
}

void ArrayCtrl::SetCellDisplay(int i, int col, const Display& d)
{
    if (i < 0 || col < 0)
        return;
    slots_.AtGrowing(i).AtGrowing(col).SetDisplay(d);
    RefreshRow(i);
}

const Display& ArrayCtrl::GetCellDisplay(int i, int col) const
{
    if (i >= 0 && i < slots_.GetCount() && col < slots_[i].GetCount() && slots_[i][col].GetDisplay())
        return *slots_[i][col].GetDisplay();
    return *columns_[col].display;
}

String ArrayCtrl::FormatRowText(const char* format) const
{
    // The format is a translated text: only its first %s is a place for the row name, every other
    // '%' stays as it is.
    String f = format;
    const char* p = strstr(format, "%s");
    if (!p)
        return f;
    int at = int(p - format);
    return f.Left(at) + rowName_ + f.Mid(at + 2);
}

void ArrayCtrl::SyncScrollBar()
{
    int total = GetTotalCy() + (inserting_ ? lineCy_ + horzGrid_ : 0);
    scrollBar_.Set(scrollBar_.GetPos(), GetSize().cy, total);
    SyncVisibleRange();
}

void ArrayCtrl::SyncVisibleRange()
{
    int pos = GetScrollTop();
    int first = GetLineAt(pos);
    int last = GetLineAt(pos + scrollBar_.GetPage());
    // Null from GetLineAt means the position is off the lines: an empty list starts at 0, and a
    // page reaching below the last line ends at GetCount().
    visibleFirst_ = IsNull(first) ? 0 : first;
    visibleLast_ = IsNull(last) ? GetCount() : last;
}

void ArrayCtrl::ScrollInto(int i)
{
    if (i < 0)
        scrollBar_.MoveToBegin();
    else if (i >= GetCount())
        scrollBar_.MoveToEnd();
    else
        scrollBar_.ScrollInto(GetLineY(i), GetLineCy(i));
}

void ArrayCtrl::ScrollToEnd()
{
    scrollBar_.ScrollInto(GetTotalCy(), lineCy_);
}

void ArrayCtrl::RefreshRow(int i)
{
    int n = GetCount();
    int cx = GetSize().cx;
    if (i >= 0 && i < n)
        Refresh(0, GetLineY(i) - GetScrollTop(), cx, GetLineCy(i) + horzGrid_);
    // Index n is the strip below the last row; with appendLine_ on, it is repainted along with any
    // row.
    if (appendLine_ || i == n)
        Refresh(0, GetLineY(n) - GetScrollTop(), cx, lineCy_ + horzGrid_);
    SyncInfoPopup();
}

void ArrayCtrl::RefreshSelection()
{
    int cy = GetSize().cy;
    int top = GetScrollTop();
    int first = GetLineAt(top);
    if (IsNull(first))
        return;
    for (int i = first; i < rows_.GetCount() && GetLineY(i) - top < cy; i++)
        if (rows_[i].IsSelected())
            RefreshRow(i);
}

void ArrayCtrl::OnScroll()
{
    SyncVisibleRange();
    SyncCtrls();
    PlaceEditCtrls();
    Point now(header_.GetScroll(), GetScrollTop());
    // Without a last painted position there are no known pixels to shift, hence the full repaint.
    // Otherwise the content moves by the distance scrolled: going from 40 to 100 vertically gives
    // -60, which is upwards.
    if (IsNull(lastPainted_))
        Refresh();
    else if (now != lastPainted_) {
        ScrollView(Rect(Point(0, 0), GetSize()), lastPainted_.x - now.x, lastPainted_.y - now.y);
        lastPainted_ = now;
    }
    info_.Cancel();
    OnScrolled();
}

void ArrayCtrl::OnHeaderLayout()
{
    SyncVisibleRange();
    Refresh();
    SyncInfoPopup();
    SyncAllCtrls();
    PlaceEditCtrls();
}

void ArrayCtrl::Layout()
{
    // Comes first because the new view height changes the page and, through it, the visible range.
    SyncScrollBar();
    SyncCorner();
    PlaceEditCtrls();
    SyncAllCtrls();
}

void ArrayCtrl::SyncCorner()
{
    corner_.SetHeight(ScrollBarThickness());
    if (corner_.GetParent())
        corner_.GetParent()->Relayout();
    if (header_.GetScrollBar().IsShown())
        scrollBar_.SetFrame(corner_);
    else
        scrollBar_.SetFrame(NullFrame());
}

}
