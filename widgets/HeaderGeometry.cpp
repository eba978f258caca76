// The width arithmetic of the header: ratios to rectangles, ratios brought within the width limits,
// a resized column's change spread over its neighbours, and the border hit test.
#include "widgets/HeaderCtrl.h"

#include "foundation/NumericHelpers.h"

#include <cmath>

namespace Jov {

namespace {

// A pixel edge from a ratio sum: truncated, and kept in the int range whatever the ratios hold.
int Trunc(double v)
{
    // NaN is the one value unequal to itself; it becomes 0.
    return v == v ? ClampToInt(v) : 0;
}

}

double HeaderCtrl::TotalRatio() const
{
    double t = 0;
    for (const Column& c : columns_)
        if (c.visible)
            t += c.ratio;
    return t;
}

int HeaderCtrl::LastVisibleColumn() const
{
    for (int i = columns_.GetCount() - 1; i >= 0; i--)
        if (columns_[i].visible)
            return i;
    return -1;
}

int HeaderCtrl::VisibleColumnsFrom(int i) const
{
    int n = 0;
    for (; i < columns_.GetCount(); i++)
        n += columns_[i].visible;
    return n;
}

int HeaderCtrl::NextVisibleWidth(int i)
{
    for (i++; i < columns_.GetCount(); i++)
        if (columns_[i].visible)
            return ColumnWidth(i);
    return 0;
}

int64 HeaderCtrl::MinWidthSum(int i) const
{
    // The sum needs 64 bits, because two columns at the default maximum of INT_MAX would already
    // overflow an int.
    int64 sum = 0;
    for (; i < columns_.GetCount(); i++)
        if (columns_[i].visible)
            sum += columns_[i].minWidth;
    return sum;
}

int64 HeaderCtrl::MaxWidthSum(int i) const
{
    int64 sum = 0;
    for (; i < columns_.GetCount(); i++)
        if (columns_[i].visible)
            sum += columns_[i].maxWidth;
    return std::min<int64>(sum, INT_MAX);
}

Vector<int> HeaderCtrl::VisibleAfter(int i) const
{
    // Column i itself is left out, so -1 gives all visible columns.
    Vector<int> set;
    for (i++; i < columns_.GetCount(); i++)
        if (columns_[i].visible)
            set.Add(i);
    return set;
}

void HeaderCtrl::BuildColumnRects()
{
    Size sz = GetSize();
    int n = columns_.GetCount();
    columnRects_.Resize(n);
    int x = 0;
    if (mode_ == ABSOLUTE_MODE) {
        for (int i = 0; i < n; i++) {
            const Column& c = columns_[i];
            // Each ratio is truncated before it is added, so fractions do not build up: two
            // columns of 50.6 end at 50 and 100. A hidden column gets an empty rectangle at x.
            int right = c.visible ? Trunc(double(x) + Trunc(c.ratio)) : x;
            columnRects_[i] = Rect(x, 0, right, sz.cy);
            x = right;
        }
        return;
    }
    double total = TotalRatio();
    int    last = LastVisibleColumn();
    // With all ratios 0 the visible columns share the width equally.
    double den = total ? total : VisibleColumnsFrom(0);
    double sum = 0;
    for (int i = 0; i < n; i++) {
        const Column& c = columns_[i];
        int right = x;
        if (c.visible) {
            sum += total ? c.ratio : 1;
            // Edges come from the running sum, not from added widths, so truncation does not
            // accumulate, and the last visible column ends exactly at the header's width: three
            // equal ratios in 100 pixels end at 33, 66 and 100. The small term lifts an edge that
            // floating point left just below a whole pixel.
            right = i == last ? sz.cx : Trunc(sum * sz.cx / den + total / 200000);
        }
        columnRects_[i] = Rect(x, 0, right, sz.cy);
        x = right;
    }
}

void HeaderCtrl::SyncRatios()
{
    int w = GetSize().cx;
    if (mode_ == ABSOLUTE_MODE) {
        // Widths in pixels need no width of reference, so this runs every time.
        for (Column& c : columns_)
            c.ratio = Clamp(Trunc(c.ratio), c.minWidth, c.maxWidth);
    }
    else if (w != ratioWidth_) {
        Vector<int> all = VisibleAfter(-1);
        // A delta of 0 changes no total; it only brings the ratios within their limits and hands
        // the difference to the other columns.
        SpreadDelta(all, 0);
        ratioWidth_ = w;
    }
    else if (columnRects_.GetCount() == columns_.GetCount())
        return;
    BuildColumnRects();
}

Rect HeaderCtrl::ColumnRect(int i)
{
    SyncRatios();
    return columnRects_[i];
}

// Scales the columns of the set by a common factor, holds those that hit a limit and passes the
// rest on to the others in the next round. With a width and total of 100, two columns of 40, a
// minimum of 30 on the first and a delta of -40, round one gives 30 and 20 with -10 left over;
// round two takes that from the second, giving 30 and 10.
void HeaderCtrl::SpreadDelta(const Vector<int>& set, double delta)
{
    int w = GetSize().cx;
    if (w == 0)
        return;
    double total = TotalRatio();
    double eps = std::max(total / 1000000, 1e-6);
    // A ratio must stay above 0, since scaling could never make it grow again.
    double floor = std::max(total / 10000, 0.0001);
    bool   fits = MinWidthSum(0) < w;
    Vector<int> current(set, 0);
    // Every round that does not absorb the whole delta takes at least one column out of the set; the
    // bound only guards against ratios that no longer compare (NaN).
    for (int round = 0; round <= set.GetCount() + 1 && !current.IsEmpty(); round++) {
        double s = 0;
        for (int j : current)
            s += columns_[j].ratio;
        // Written as a negation so that a NaN sum ends the work too.
        if (!(std::fabs(s) >= eps))
            return;
        double f = 1 + delta / s;
        double n = 0;
        Vector<int> stay;
        for (int j : current) {
            Column& c = columns_[j];
            c.ratio *= f;
            double lo = total * c.minWidth / w;
            double hi = total * c.maxWidth / w;
            if (c.ratio < floor)
                c.ratio = floor;
            else if (fits && c.ratio < lo) {
                c.ratio = lo;
                // A column held at its minimum can still take part in growth, but not in further
                // shrinking; at the maximum it is the other way round.
                if (delta > 0)
                    stay.Add(j);
            }
            else if (c.ratio > hi) {
                c.ratio = hi;
                if (delta < 0)
                    stay.Add(j);
            }
            else
                stay.Add(j);
            n += c.ratio;
        }
        // The sum that was wanted less the sum that was reached.
        delta = s + delta - n;
        if (!(std::fabs(delta) >= eps))
            return;
        if (stay.IsEmpty()) {
            // Nothing can take the rest within its limits: the limits give way.
            double s0 = 0;
            for (int j : set)
                s0 += columns_[j].ratio;
            if (s0 >= eps)
                for (int j : set)
                    columns_[j].ratio *= 1 + delta / s0;
            return;
        }
        current = std::move(stay);
    }
}

void HeaderCtrl::ShrinkColumn(int j, double& d)
{
    int w = GetSize().cx;
    if (w)
        ShrinkColumn(j, d, TotalRatio(), MinWidthSum(0) < w);
}

// Takes as much of d from column j as its limits allow and leaves the rest in d for the next
// column: a ratio of 50 with a lower limit of 30 and d = 35 becomes 30 and leaves 15. A negative d
// widens the column. The caller passes total and fits so that a whole run of columns is measured
// against the same values.
void HeaderCtrl::ShrinkColumn(int j, double& d, double total, bool fits)
{
    Column& c = columns_[j];
    int w = GetSize().cx;
    if (!c.visible || w == 0)
        return;
    double lo = fits ? total * c.minWidth / w : 0;
    double hi = total * c.maxWidth / w;
    double now = std::max(std::min(std::max(c.ratio - d, lo), hi), 0.0);
    d -= c.ratio - now;
    c.ratio = now;
}

void HeaderCtrl::ResizeColumn(int i, int cx)
{
    // Settles the ratios for the current width first; the arithmetic below relies on them.
    Rect r = ColumnRect(i);
    int  w = GetSize().cx;
    bool fits = MinWidthSum(0) < w;
    Column& c = columns_[i];
    int64 width = fits ? Clamp(cx, c.minWidth, c.maxWidth) : std::min(cx, c.maxWidth);
    if (mode_ != ABSOLUTE_MODE) {
        // Columns to the left keep their place, so those to the right must fit in what remains: at
        // width 300, left 100 and minimums of 80 after it, the column gets at most 120.
        if (fits)
            width = std::min<int64>(width, w - MinWidthSum(i + 1) - r.left);
        // The columns to the right cannot fill more than their maximums, so this one may not get
        // too narrow either. If one of them has the default maximum, the bound is far below 0 and
        // has no effect.
        width = std::max<int64>(width, w - MaxWidthSum(i + 1) - r.left);
    }
    if (w == 0)
        return;
    width = std::max<int64>(width, 0);
    int old = r.GetWidth();
    if (width == old)
        return;
    double total = TotalRatio();
    // Pixels to ratio units: with a total of 3 over 300 pixels, 50 more pixels are 0.5.
    double d = total * double(width - old) / w;
    c.ratio += d;
    int last = columns_.GetCount() - 1;
    switch (mode_) {
    case PROPORTIONAL_MODE:
        SpreadDelta(VisibleAfter(i), -d);
        break;
    case SHRINK_LAST_MODE:
        // Runs down to i itself, so that the resized column gives back what the columns after it
        // could not absorb.
        for (int j = last; j >= i; j--)
            ShrinkColumn(j, d, total, fits);
        break;
    case SHRINK_NEXT_MODE:
        for (int j = i + 1; j <= last; j++)
            ShrinkColumn(j, d, total, fits);
        if (d > 0)
            ShrinkColumn(i, d, total, fits);
        break;
    case ABSOLUTE_MODE:
        // Replaces the sum formed above, since ratios are pixels in this mode.
        c.ratio = double(width);
        SyncScrollBar();
        break;
    case FIXED_MODE:
        break;
    }
    // Needed here because ratioWidth_ still matches the width, so SyncRatios would keep the old
    // rectangles in the relative modes.
    BuildColumnRects();
    Refresh();
}

Vector<int> HeaderCtrl::BorderEdges() const
{
    int n = columns_.GetCount();
    int w = GetSize().cx;
    Vector<int> edges;
    edges.Resize(n, int(Null));
    double total = TotalRatio();
    double den = total ? total : n;
    int    last = LastVisibleColumn();
    double sum = 0;
    int    x = 0;
    for (int i = 0; i < n; i++) {
        const Column& c = columns_[i];
        if (!c.visible)
            continue;
        if (mode_ == ABSOLUTE_MODE)
            x = Trunc(double(x) + Trunc(c.ratio));
        else {
            sum += total ? c.ratio : 1;
            x = i == last ? w : Trunc(sum * w / den);
        }
        edges[i] = x;
    }
    return edges;
}

int HeaderCtrl::HitBorder(int x)
{
    if (!IsShownEnabled())
        return Null;
    SyncRatios();
    // From view to header coordinates, the ones BorderEdges uses.
    x += GetScroll();
    int n = columns_.GetCount();
    int w = GetSize().cx;
    int last = LastVisibleColumn();
    if (last < 0)
        return Null;
    // A column collapsed at the right edge can still be pulled out by its left neighbour's border.
    if (mode_ != ABSOLUTE_MODE && std::abs(x - w) <= 4 && columnRects_[last].GetWidth() <= 3) {
        for (int i = n - 1; i >= 0; i--)
            if (columnRects_[i].GetWidth() > 3)
                return i;
        return Null;
    }
    auto sizable = [this](const Column& c) { return c.visible && c.minWidth != c.maxWidth; };
    int first = n, lastSizable = -1;
    for (int i = 0; i < n; i++)
        if (sizable(columns_[i])) {
            first = std::min(first, i);
            lastSizable = i;
        }
    // The last sizable column has no sizable column after it to trade width with.
    if (mode_ == PROPORTIONAL_MODE)
        lastSizable--;
    Vector<int> edges = BorderEdges();
    for (int i = 0; i < n; i++) {
        const Column& c = columns_[i];
        if (!c.visible)
            continue;
        int right = edges[i];
        int next = i;
        while (++next < n && !columns_[next].visible)
            ;
        // A border can be dragged only if the column on at least one side of it can change its
        // width.
        bool may = i >= first && i <= lastSizable && (c.minWidth != c.maxWidth ||
                                                      (next < n && sizable(columns_[next])));
        // An edge at 100 is caught from 97 to 102. If the next column is 3 pixels wide or less,
        // the part from 100 on is left to that column's own border, so that it can be pulled open
        // again.
        if (may && x >= right - 3 && x <= right + 2) {
            if (i == last) {
                if (mode_ == ABSOLUTE_MODE)
                    return i;
            }
            else if (columnRects_[next].GetWidth() > 3 || x < right)
                return i;
            else
                continue;
        }
        // Edges ascend, so the first one beyond x belongs to the column under it. The complement
        // keeps the inside of column 0, -1, apart from its border, 0.
        if (x < right)
            return ~i;
    }
    return Null;
}

}
