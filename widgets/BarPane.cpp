// The pane's one walk over its entries, shared by the measure and the arrangement: whatever the
// measure answers is the room the arrangement fills. Lengths are summed in 64 bits, since an entry
// that asks for INT_MAX may follow others on the same row.
#include "widgets/BarCtrl.h"

#include "draw/Look.h"

#include <algorithm>
#include <climits>

namespace Jov {

namespace {

// A stored position holds 15-bit values; an entry sticking out of an unbounded row is cut there.
int AxisValue(int64 v)
{
    return int(std::min<int64>(std::max<int64>(v, -16383), 16383));
}

int ToInt(int64 v)
{
    // Clamps rather than letting the narrowing wrap around. INT_MIN itself is never answered.
    return int(std::min<int64>(std::max<int64>(v, INT_MIN + 1), INT_MAX));
}

// Main is the direction in which entries follow one another, cross the direction in which rows
// stack. For a horizontal bar these are width and height.
int MainOf(Size sz, bool horizontal)  { return horizontal ? sz.cx : sz.cy; }
int CrossOf(Size sz, bool horizontal) { return horizontal ? sz.cy : sz.cx; }

// A control asking for INT_MAX across the bar counts with its content's standard size in the row's
// thickness; it is placed with the row's thickness like every entry.
int CrossSizeOf(Ctrl* ctrl, Size min, bool horizontal)
{
    int across = CrossOf(min, horizontal);
    if (across != INT_MAX)
        return across;
    // A sizer would answer INT_MAX again, so its child is asked instead. The flag is inverted
    // because the cross axis of a horizontal bar is the height.
    if (BarCtrl::SizeCtrl* sizer = dynamic_cast<BarCtrl::SizeCtrl*>(ctrl))
        return sizer->ChildStdSize(!horizontal);
    return CrossOf(ctrl->GetStdSize(), horizontal);
}

}

BarPane::BarPane()
{
    WantFocus(false);
}

void BarPane::AddEntry(Ctrl* ctrl, int gap)
{
    Entry e;
    e.ctrl = ctrl;
    e.gap = gap;
    entries_.Add(e);
    if (ctrl)
        AddChild(ctrl);
}

void BarPane::ReplaceEntry(Ctrl* old, Ctrl* now)
{
    // Gaps hold a null control, so old must not be null, or every gap would turn into now.
    for (Entry& e : entries_)
        if (e.ctrl == old)
            e.ctrl = now;
    if (mouse_ctrl_ == old)
        mouse_ctrl_ = nullptr;
    // The new control goes in while old still marks the place among the children; removing old
    // first would lose it.
    AddChildBefore(now, old);
    RemoveChild(old);
}

void BarPane::ClearEntries()
{
    breaks_.Clear();
    entries_.Clear();
    // The controls may be deleted once their entries are gone, so the remembered one must not be
    // kept.
    mouse_ctrl_ = nullptr;
}

void BarPane::RemoveAll()
{
    while (Ctrl* c = GetFirstChild())
        RemoveChild(c);
    ClearEntries();
}

BarPane& BarPane::SetMargins(int vertical, int horizontal)
{
    margin_vertical_ = vertical;
    margin_horizontal_ = horizontal;
    return *this;
}

Size BarPane::Arrange(bool horizontal, int max_length)
{
    // The direction and the breaks are kept for PaintBar, which draws by the last arrangement.
    horizontal_ = horizontal;
    breaks_.Clear();
    return Walk(horizontal, max_length, &breaks_, true);
}

Size BarPane::Measure(bool horizontal, int max_length) const
{
    return Walk(horizontal, max_length, nullptr, false);
}

Size BarPane::Walk(bool horizontal, int max_length, Vector<int>* breaks, bool place) const
{
    const int M = horizontal ? margin_horizontal_ : margin_vertical_;
    const int C = horizontal ? margin_vertical_ : margin_horizontal_;
    const bool unbounded = max_length == INT_MAX;
    // Room for entries between the two main-axis margins: a limit of 200 with margins of 3 leaves
    // 194.
    const int64 L = int64(max_length) - 2 * M;
    // The distance between two rows: a cross margin on each side of the two separator lines, so 8
    // when C is 3.
    const int64 G = 2 * int64(C) + 2;
    int64 main = 0;
    int64 cross = C;
    Vector<int64> placed;   // the main-axis position and length of each control of the row
    const int n = entries_.GetCount();
    int i = 0;
    // Each pass gathers one row, then places it.
    while (i < n) {
        int first = i;
        int64 pos = 0;
        int64 thickness = 0;
        placed.Clear();
        while (i < n) {
            const Entry& e = entries_[i];
            // The break is consumed with the row it ends.
            if (!e.ctrl && IsNull(e.gap)) {
                i++;
                break;
            }
            int64 length;
            int64 across = 0;
            if (!e.ctrl && e.gap == INT_MAX) {
                // An unbounded row has no end to push towards, so a fill gap acts as a row break
                // there.
                if (unbounded) {
                    i++;
                    break;
                }
                // S sums the controls that directly follow, up to the next gap or the first that
                // no longer fits, and the gap takes what they leave. With L 194, pos 50 and
                // controls of 30 and 24, it is 90 long and the last control ends at 194.
                int64 S = 0;
                for (int j = i + 1; j < n && entries_[j].ctrl; j++) {
                    int64 m = MainOf(entries_[j].ctrl->GetMinSize(), horizontal);
                    if (pos + S + m > L)
                        break;
                    S += m;
                }
                // After an entry sticking out of its row the rest is negative; a gap never moves
                // later entries back over it.
                length = std::max<int64>(L - pos - S, 0);
            }
            else if (!e.ctrl)
                length = e.gap;
            else {
                Size min = e.ctrl->GetMinSize();
                length = MainOf(min, horizontal);
                // A control that asks for everything gets the rest of the row: with L 194 and pos
                // 60, that is 134.
                if (length == INT_MAX)
                    length = std::max<int64>(L - pos, 0);
                across = CrossSizeOf(e.ctrl, min, horizontal);
            }
            // An entry longer than a whole row is still accepted at its start; without the pos
            // test it would never be consumed and the outer loop would not end.
            if (pos + length > L && pos != 0) {
                // A gap that doesn't fit is dropped along with the gaps right after it, so the
                // wrapped row doesn't begin with empty space. Skipping stops at an explicit break.
                // A control that doesn't fit isn't consumed and opens the next row.
                if (!e.ctrl) {
                    i++;
                    while (i < n && !entries_[i].ctrl && !IsNull(entries_[i].gap))
                        i++;
                }
                break;
            }
            thickness = std::max(thickness, across);
            if (e.ctrl) {
                placed.Add(M + pos);
                placed.Add(length);
            }
            pos += length;
            i++;
        }
        // True once an earlier row has taken room, so breaks at the very start draw no line. With
        // C 3 and a first row 20 thick, cross is 23: the lines lie at 26 and 27, and the next row
        // starts at 31.
        if (cross > C) {
            if (breaks)
                breaks->Add(ToInt(cross + C));
            cross += G;
        }
        // Placing waits for the complete row, because each control in it gets the thickness of the
        // thickest.
        if (place) {
            int k = 0;
            for (int j = first; j < i; j++) {
                Ctrl* c = entries_[j].ctrl;
                // Gaps added nothing to placed, so they must not advance k.
                if (!c)
                    continue;
                Ctrl::AxisPos along = Ctrl::AxisPos::Leading(AxisValue(placed[k]), AxisValue(placed[k + 1]));
                Ctrl::AxisPos across = Ctrl::AxisPos::Leading(AxisValue(cross), AxisValue(thickness));
                k += 2;
                if (horizontal)
                    c->SetPos(along, across);
                else
                    c->SetPos(across, along);
            }
        }
        cross += thickness;
        main = std::max(main, pos);
    }
    // Adds the closing margin: two rows of 20 with C 3 come to 54 across.
    cross += C;
    main += 2 * M;
    return horizontal ? Size(ToInt(main), ToInt(cross)) : Size(ToInt(cross), ToInt(main));
}

void BarPane::PaintBar(Draw& w, const SeparatorCtrlStyle& separator, const Value& look,
                       const Value& gutter_look, int gutter_width)
{
    Size sz = GetSize();
    auto part = [&](const Rect& r) {
        // The gutter is drawn only in a vertical pane and only when it has a look of its own.
        if (!horizontal_ && !IsNull(gutter_look)) {
            PaintLook(w, Rect(r.left, r.top, r.left + gutter_width, r.bottom), gutter_look);
            PaintLook(w, Rect(r.left + gutter_width, r.top, r.right, r.bottom), look);
        }
        else
            PaintLook(w, r, look);
    };
    int start = 0;
    // Each part ends where a separator begins, and the next starts two pixels on. A break at 26 in
    // a pane 54 high gives parts 0 to 26 and 28 to 54. A null line look leaves its pixel
    // unpainted.
    for (int b : breaks_) {
        if (horizontal_) {
            part(Rect(0, start, sz.cx, b));
            if (!IsNull(separator.l1))
                PaintLook(w, Rect(0, b, sz.cx, b + 1), separator.l1);
            if (!IsNull(separator.l2))
                PaintLook(w, Rect(0, b + 1, sz.cx, b + 2), separator.l2);
        }
        else {
            part(Rect(start, 0, b, sz.cy));
            if (!IsNull(separator.l1))
                PaintLook(w, Rect(b, 0, b + 1, sz.cy), separator.l1);
            if (!IsNull(separator.l2))
                PaintLook(w, Rect(b + 1, 0, b + 2, sz.cy), separator.l2);
        }
        start = b + 2;
    }
    // The last row runs to the pane's edge; without breaks this paints the whole pane.
    part(horizontal_ ? Rect(0, start, sz.cx, sz.cy) : Rect(start, 0, sz.cx, sz.cy));
}

void BarPane::LeftDown(Point, dword)
{
    // The call runs on a temporary made from the member, so a handler may assign OnLeftClick while
    // it runs.
    Callback(OnLeftClick).Invoke();
}

void BarPane::MouseMove(Point p, dword)
{
    Point q = p;
    Ctrl* c = FindChildAt(q, false);
    // Reports only when the child under the mouse changes. Over empty space c is null and sends
    // nothing, but coming back to the same control then counts as a change.
    if (c != mouse_ctrl_) {
        mouse_ctrl_ = c;
        BarCtrl::SendHelpLine(c);
    }
}

}
