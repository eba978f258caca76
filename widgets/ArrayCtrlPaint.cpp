/*
 * Paints the rows, the drag picture and the cell popup. GetCellPaintInfo settles value, colours,
 * style and display for one cell, and PaintRows and SyncInfoPopup both use it, so a popup looks
 * like its cell. PaintRows serves the screen and, with sample set, the drag picture. The drop
 * target is shared state: dropColumn_ -1 is a line between rows, -2 a whole row, and another value
 * a single cell.
 */
#include "widgets/ArrayCtrl.h"

#include "draw/ColorMix.h"
#include "draw/ImageCompose.h"
#include "draw/ImageDraw.h"
#include "draw/ImageTextHelpers.h"
#include "draw/LookVars.h"

namespace Jov {

// Draws a line two pixels thick with stepped ends: 6 pixels high at the outside and 4 just inside.
void DrawHorzDropMark(Draw& w, int x, int y, int cx)
{
    Color c = LookHighlight();
    w.FillRect(x, y, cx, 2, c);
    w.FillRect(x, y - 2, 1, 6, c);
    w.FillRect(x + cx - 1, y - 2, 1, 6, c);
    w.FillRect(x + 1, y - 1, 1, 4, c);
    w.FillRect(x + cx - 2, y - 1, 1, 4, c);
}

const Display& ArrayCtrl::GetCellPaintInfo(int i, int col, bool focus, Value& v, Color& ink,
                                           Color& paper, dword& style) const
{
    bool f = focus && !dragHover_;
    bool drop = i == dropRow_ && (dropColumn_ == -2 || dropColumn_ == col);
    // The style is a set of bits: 1 cursor, 2 focus, 4 selected, 8 not editable. A selected cursor
    // row in a focused list gets 4 + 1 + 2 = 7.
    style = IsEditable() ? 0 : 8;
    if (IsSelected(i))
        style |= 4;
    if (i == cursor_ && !noCursor_)
        style |= 1;
    // A drop target is painted like a focused cursor cell, even though dragHover_ has turned the
    // focus look off for the others.
    if (drop) {
        style |= 3;
        f = true;
    }
    else if (f)
        style |= 2;
    bool odd = i & 1;
    paper = odd ? oddPaper_ : evenPaper_;
    ink = odd ? oddInk_ : evenInk_;
    // Done before the highlight test, so a highlighted row still gets its own paper in a list
    // without background.
    if (noBackground_)
        paper = Null;
    // In a single-selection list the cursor row counts as highlighted; with multiple selection
    // PaintRows marks it with a dotted frame instead.
    if (IsSelected(i) || (!multiSelect_ && (style & 1) && !noCursor_) || drop) {
        ink = f ? LookHighlightText() : LookText();
        paper = f ? LookHighlight() : BlendColors(LookDisabledText(), LookPaper(), 128);
    }
    CellCtrl* cc = CellCtrlAt(i, col);
    // The control shows the value itself, so the cell beneath it is given an empty one.
    v = cc && cc->KeepsValue() ? Value() : GetConvertedColumn(i, col);
    return GetCellDisplay(i, col);
}

void ArrayCtrl::Paint(Draw& w)
{
    PaintRows(w, false);
}

// Returns the extent of the painted rows for a sample, and the view size otherwise.
Size ArrayCtrl::PaintRows(Draw& w, bool sample)
{
    Size size = sample ? Size(126, 106) : GetSize();
    bool f = sample || HasFocusDeep();
    int scroll = sample ? 0 : GetScrollTop();
    // Null stands for no row to paint, so the sample of an empty list comes out with size 0 by 0.
    int first = sample ? (GetCount() ? 0 : int(Null)) : GetLineAt(scroll);
    int x0 = sample ? 0 : -header_.GetScroll();
    int ncol = columns_.GetCount();
    int nhead = std::min(header_.GetCount(), ncol);
    int jfirst = 0;
    // Skips columns scrolled out on the left. With scroll 150, widths 100 and 80 and the grid on,
    // the first ends at -51 and is skipped, which leaves x0 at -50; the second reaches 30 and
    // painting starts there.
    while (jfirst < nhead) {
        int wj = header_.ColumnWidth(jfirst);
        if (x0 + wj + (jfirst == nhead - 1) - vertGrid_ >= 0)
            break;
        x0 += wj;
        jfirst++;
    }
    int y = 0;
    int right = 0;
    if (!IsNull(first)) {
        int n = GetCount();
        for (int i = first; i < n; i++) {
            // A sample takes just the selected rows and the cursor row, stacked without gaps by
            // using y as the next top.
            if (sample && i != cursor_ && !IsSelected(i))
                continue;
            int top = sample ? y : GetLineY(i) - scroll;
            if (top > size.cy)
                break;
            int bottom = top + GetLineCy(i);
            int x = x0;
            for (int j = jfirst; j < nhead; j++) {
                int wj = header_.ColumnWidth(j);
                // The header position j and the column index differ once columns have been
                // reordered, so cell data goes by col and placing by j.
                int col = header_.GetColumn(j).GetIndex();
                if (x > size.cx)
                    break;
                // The cell leaves its last pixel to the grid line, except that the last column
                // gets it back: a width of 100 from x = 0 ends at 99, or at 100 in the last
                // column.
                Rect r(x, top, x + wj + (j == nhead - 1) - vertGrid_, bottom);
                x += wj;
                if (col < 0 || col >= ncol)
                    continue;
                int margin = GetColumnMargin(col);
                Value v;
                Color ink, paper;
                dword style;
                const Display& d = GetCellPaintInfo(i, col, f, v, ink, paper, style);
                if (sample || w.IsVisible(r)) {
                    // A cell narrower than its two margins has no room for a value, and one under
                    // an open editor needs none, so just the paper is painted.
                    if (wj < 2 * margin || (editing_ && i == cursor_ && columns_[col].edit))
                        d.PaintPaper(w, r, v, ink, paper, style);
                    else {
                        d.PaintPaper(w, Rect(r.left, r.top, r.left + margin, r.bottom), v, ink, paper,
                                     style);
                        d.PaintPaper(w, Rect(r.right - margin, r.top, r.right, r.bottom), v, ink,
                                     paper, style);
                        Rect inner(r.left + margin, r.top, r.right - margin, r.bottom);
                        // Clipping stops a long value from running into the margins painted above;
                        // Restore must follow it.
                        w.ClipTo(inner);
                        d.PaintValue(w, inner, v, ink, paper, style);
                        w.Restore();
                    }
                }
                // x has already moved on by the width, so x - 1 is the last pixel of this column.
                if (vertGrid_)
                    w.FillRect(x - 1, top, 1, bottom - top, gridColor_);
            }
            if (horzGrid_)
                w.FillRect(0, bottom, size.cx, 1, gridColor_);
            // The dotted frame is left out if the cursor row is the only selected row, since the
            // highlight already shows where it is.
            if (i == cursor_ && !noCursor_ && multiSelect_ && f && !dragHover_ &&
                (GetSelectionCount() != 1 || !IsSelected(i)))
                DrawFocusDots(w, Rect(0, top, x, bottom), LookText());
            // Takes in the grid line, so the filler to the right and the next sample row begin
            // below it.
            bottom += horzGrid_;
            if (!noBackground_)
                w.FillRect(Rect(x, top, size.cx, bottom), LookPaper());
            if (i == dropRow_ && dropColumn_ == -1)
                DrawHorzDropMark(w, 0, top - (i > 0), size.cx);
            y = bottom;
            right = x;
        }
    }
    if (sample)
        return Size(right, y);
    // Visible only without a cursor, the state in which Enter or a double click appends a row.
    if (appendLine_ && cursor_ < 0) {
        w.FillRect(0, y, size.cx, lineCy_, HasFocus() ? LookHighlight() : LookFace());
        y += lineCy_;
    }
    if (!noBackground_ && y < size.cy)
        w.FillRect(Rect(0, y, size.cx, size.cy), LookPaper());
    // A drop row equal to the count means after the last row, which the row loop does not reach.
    if (dropRow_ == GetCount() && dropColumn_ == -1)
        DrawHorzDropMark(w, 0, y - 1, size.cx);
    lastPainted_ = Point(header_.GetScroll(), GetScrollTop());
    return size;
}

Image ArrayCtrl::GetDragSample()
{
    ImageDraw w(126, 106);
    Size s = PaintRows(w, true);
    // The canvas is cut down to what the rows really filled.
    return Crop(Image(w), 0, 0, s.cx, s.cy);
}

void ArrayCtrl::SetDropMark(int row, int col)
{
    if (row == dropRow_ && col == dropColumn_)
        return;
    // The mark between rows is drawn on the border with the row above: both rows repaint.
    RefreshRow(dropRow_ - 1);
    RefreshRow(dropRow_);
    dropRow_ = row;
    dropColumn_ = col;
    RefreshRow(dropRow_ - 1);
    RefreshRow(dropRow_);
}

void ArrayCtrl::SyncInfoPopup()
{
    // The test on info_ keeps the popup open while the mouse is over the popup itself instead of
    // the list.
    if ((HasMouse() || info_.MouseOnSelfOrOwner()) && !editing_ && popupInfo_ && IsOpen()) {
        Point p = GetMouseViewPos();
        int row = GetLineAt(GetScrollTop() + p.y);
        if (!IsNull(row) && row >= 0)
            for (int col = 0; col < columns_.GetCount(); col++) {
                Rect r = GetCellRect(row, col);
                if (!r.Contains(p))
                    continue;
                // A control in the cell shows its own content, so this leaves the loop and ends in
                // Cancel below.
                if (IsCellCtrl(row, col))
                    break;
                Value v;
                Color ink, paper;
                dword style;
                const Display& d = GetCellPaintInfo(row, col, HasFocusDeep(), v, ink, paper, style);
                info_.Set(this, r, v, &d, ink, paper, style, GetColumnMargin(col));
                return;
            }
    }
    info_.Cancel();
}

}
