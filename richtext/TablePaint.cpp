// Painting a laid-out table: per row the grid lines, then each cell's borders, background, text and
// selection on every page it covers; afterwards, per page, the repeated header with the grid line
// under it and the frame around what was painted there. Grid lines and cell edges are placed in
// zoomed units from the cells' unadjusted extents, so that lines and cells meet without gaps at any
// zoom; a line of width g at a column border takes g - g/2 from the cell on its left and g/2 from
// the one on its right, as the layout splits the grid. A cell is left out only when its extent misses
// the band the paint shows (PaintBand): its pieces from its row's top to the end of its span, unless
// its borders, margins or text may paint outside them, when its text's walk tests its own parts.
// The rows stop past the band only where no later row may paint above its own top, and the frame of
// each page goes around every cell there, painted or not, so that it stands where the whole paint
// has it whatever band was asked. Pieces on pages the band does not reach are not drawn: on one
// endless page, a table that runs past the int range goes on on the next page, which the same
// target would show over the first page's top.
#include "RichTable.h"
#include "PageDraw.h"
#include "PaintBand.h"
#include "PaintParams.h"
#include "TableWalk.h"

#include "draw/DrawFrames.h"
#include "foundation/NumericHelpers.h"

#include <algorithm>

namespace Jov {

namespace {

int Clamped(int64 v)
{
    return ClampToInt(double(v));
}

// r grown by d on every side, its sides kept in the int range: a table far down the page, or with a
// frame of any width, must not wrap its frame's sides around to the other end of the range.
Rect Inflated(const Rect& r, int d)
{
    return Rect(Clamped(int64(r.left) - d), Clamped(int64(r.top) - d), Clamped(int64(r.right) + d),
                Clamped(int64(r.bottom) + d));
}

// Calls fn(page, r) for each page of the band from `from` to `to` on the page rectangle: r runs from
// x left to right (zoomed already) and from the band's or the page's top to its or the page's bottom.
template <class F>
void ForEachPiece(ZoomRatio z, const Rect& page, PagePos from, PagePos to, int left, int right, F fn)
{
    for (int p = from.page; p <= to.page; p++) {
        int top = p == from.page ? from.y : page.top;
        int bottom = p == to.page ? to.y : page.bottom;
        fn(p, Rect(left, z.Apply(top), right, z.Apply(bottom)));
    }
}

}

struct RichTable::PaintState {
    PageDraw&                pw;
    const RichLayoutContext& rc;
    const PaintBand&         band;
    const RichStyles&        styles;
    ZoomRatio                zoom;
    int                      f, g;            // zoomed frame and grid widths
    Color                    frameColor, gridColor;
    bool                     selected;        // the selected block of cells lies in this table
    Rect                     cellSel;
    int                      firstPage;
    Vector<Rect>             painted;         // per page from firstPage: what the cells covered

    PaintState(PageDraw& pw, const RichLayoutContext& rc, const PaintBand& band, const RichStyles& styles)
        : pw(pw), rc(rc), band(band), styles(styles) {}

    // Whether the cell paints anything the band shows: what is in its pieces of the page rectangle
    // from top to end, with the grid line in the grid's width above top, or what its borders,
    // margins or text put outside them.
    bool Meets(const RichTableCell& x, const Rect& page, PagePos top, PagePos end, int grid) const
    {
        if (x.ReachesOut(styles))
            return true;
        const int64 above = std::max(grid, 0);
        for (int p = top.page; p <= end.page; p++) {
            const int64 a = p == top.page ? top.y : page.top;
            const int64 b = p == end.page ? end.y : page.bottom;
            if (band.Meets(p, a, b, above) && band.Shows(pw.ForPage(p), a, b, above))
                return true;
        }
        return false;
    }

    void Add(int page, const Rect& r)
    {
        int i = page - firstPage;
        if (i < 0)
            return;
        if (i >= painted.GetCount())
            painted.Resize(i + 1, Rect(Null, Null, Null, Null));
        painted[i].Union(r);
    }
};

void RichTableCell::PaintBorder(Draw& w, const Rect& r, ZoomRatio zoom) const
{
    const Rect& b = format.border;
    auto inside = [](int64 v, int lo, int hi) {
        return int(std::min<int64>(std::max<int64>(v, lo), std::max(lo, hi)));
    };
    Rect in;
    in.left = inside(int64(r.left) + ZoomLineWidth(zoom, b.left), r.left, r.right);
    in.top = inside(int64(r.top) + ZoomLineWidth(zoom, b.top), r.top, r.bottom);
    in.right = inside(int64(r.right) - ZoomLineWidth(zoom, b.right), in.left, r.right);
    in.bottom = inside(int64(r.bottom) - ZoomLineWidth(zoom, b.bottom), in.top, r.bottom);
    if (in != r)
        FillRectMinusRect(w, r, in, format.border_color);
    if (!in.IsEmpty())
        w.FillRect(in, format.color);
}

void RichTableCell::Paint(PageDraw& pw, RichLayoutContext rc, PagePos end, const RichPaintParams& pi, int left,
                          int right, bool selected) const
{
    const PaintBand band(pi);
    ForEachPiece(pi.zoom, rc.page, rc.py, end, left, right, [&](int p, const Rect& r) {
        if (band.HoldsPage(p))
            PaintBorder(pw.ForPage(p), r, pi.zoom);
    });
    RichLayoutContext tc = rc;
    if (ReduceRect(tc)) {
        tc.py = AlignTop(tc, end);
        text.Paint(pw, tc, pi);
    }
    if (selected)
        ForEachPiece(pi.zoom, rc.page, rc.py, end, left, right, [&](int p, const Rect& r) {
            if (band.HoldsPage(p))
                pw.ForPage(p).FillRect(r, InvertColor());
        });
}

bool RichTableCell::ReachesOut(const RichStyles& styles) const
{
    const Rect& b = format.border;
    const Rect& m = format.margin;
    return b.left < 0 || b.top < 0 || b.right < 0 || b.bottom < 0 || m.left < 0 || m.top < 0 || m.right < 0 ||
           m.bottom < 0 || text.LastPartReachingBack(styles) >= 0;
}

int RichTable::LastRowReachingBack(const RichStyles& styles) const
{
    // A negative grid puts every row's content above the row's top.
    if (format.grid < 0)
        return GetRows() - 1;
    for (int r = GetRows() - 1; r >= 0; r--)
        for (int c = 0; c < cell[r].GetCount(); c++)
            if (IsMaster(r, c) && cell[r][c].ReachesOut(styles))
                return r;
    return -1;
}

void RichTable::PaintRow(PaintState& ps, RichPaintParams& pi, const RichTableLayout& l, int r, int o, bool paint) const
{
    const RichTableRowLayout& row = l.row[r];
    PagePos begin(row.py.page + o, row.py.y);
    RichTextLayoutTracer* tracer = paint ? ps.pw.tracer : nullptr;
    if (tracer)
        tracer->BeginRow(reduced_page, begin, r, *this);
    const ZoomRatio z = ps.zoom;
    const int g = ps.g;
    const int cols = GetColumns();
    const int entries = std::min(cols, cell[r].GetCount());
    for (int c = 0; c < entries; c += std::max(cell[r][c].hspan, 0) + 1) {
        if (!IsMaster(r, c))
            continue;
        const RichTableCell& x = cell[r][c];
        const RichTableCellLayout& cl = row.cell[c];
        PagePos end;
        RichLayoutContext cc = CellContext(l, ps.rc, r, c, end, o);
        const int lastCol = std::min(c + std::max(x.hspan, 0), cols - 1);
        int left = z.Apply(cl.x0);
        int right = z.Apply(cl.x1);
        int lineLeft = left;
        if (c > 0) {
            lineLeft = Clamped(int64(left) - (g - g / 2));
            left = Clamped(int64(lineLeft) + g);
        }
        if (lastCol < cols - 1)
            right = Clamped(int64(right) - (g - g / 2));
        ForEachPiece(z, cc.page, cc.py, end, left, right, [&](int p, const Rect& piece) { ps.Add(p, piece); });
        if (paint && ps.Meets(x, cc.page, cc.py, end, format.grid)) {
            if (c > 0 && g > 0)
                ForEachPiece(z, cc.page, cc.py, end, lineLeft, left, [&](int p, const Rect& line) {
                    if (ps.band.HoldsPage(p))
                        ps.pw.ForPage(p).FillRect(line, ps.gridColor);
                });
            if (!row.first && g > 0) {
                int y = z.Apply(cc.py.y);
                ps.pw.ForPage(cc.py.page).FillRect(Rect(lineLeft, Clamped(int64(y) - g), right, y), ps.gridColor);
            }
            if (tracer)
                tracer->BeginCell(cl.rect, cc.py, r, c, *this, end);
            bool selected = ps.selected && c >= ps.cellSel.left && lastCol <= ps.cellSel.right &&
                            r >= ps.cellSel.top && r + std::max(x.vspan, 0) <= ps.cellSel.bottom;
            x.Paint(ps.pw, cc, end, pi, left, right, selected);
            if (tracer)
                tracer->EndCell(end);
        }
        // The next cell's body sees positions relative to its own start.
        int length = x.text.GetLength() + 1;
        pi.sel_start -= length;
        pi.sel_end -= length;
        pi.highlight_pos -= length;
        pi.table_sel -= x.text.GetTableCount();
    }
    if (tracer)
        tracer->EndRow(PagePos(row.pye.page + o, row.pye.y));
}

void RichTable::Paint(PageDraw& pw, const RichLayoutContext& rc, const RichPaintParams& pi) const
{
    if (pw.tracer)
        pw.tracer->BeginTable(rc.page, rc.py, *this);
    const RichTableLayout& l = Realize(rc);
    if (!reduced_page.IsEmpty()) {
        TableWalkLevel walk;
        static const RichStyles none;
        const PaintBand band(pi);
        PaintState ps(pw, rc, band, rc.styles ? *rc.styles : none);
        ps.zoom = pi.zoom;
        // Wider lines than this mean nothing on any target, and keep the sums below in range.
        const int widest = 0x100000;
        ps.f = std::min(ZoomLineWidth(pi.zoom, format.frame), widest);
        ps.g = std::min(ZoomLineWidth(pi.zoom, format.grid), widest);
        ps.frameColor = format.frame_color;
        ps.gridColor = format.grid_color;
        // With formatting marks shown, lines of width 0 show as hairlines in the marks' colour.
        if (!IsNull(pi.codes_color)) {
            if (ps.f == 0) {
                ps.f = 1;
                ps.frameColor = pi.codes_color;
            }
            if (ps.g == 0) {
                ps.g = 1;
                ps.gridColor = pi.codes_color;
            }
        }
        Rect area = rc.page;
        area.left += format.left_margin;
        area.right -= format.right_margin;
        ZoomRect(area, pi.zoom.m, pi.zoom.d);
        area.Deflate(ps.f);

        RichPaintParams wp = pi;
        // A selection that begins before the table and reaches into it selects the table whole.
        bool overlay = wp.sel_start < 0 && wp.sel_end >= 0;
        if (overlay)
            wp.sel_start = wp.sel_end = 0;
        ps.selected = wp.table_sel == 0;
        ps.cellSel = wp.cell_sel;
        ps.firstPage = rc.py.page;
        const RichPaintParams header = wp;
        // Every row is walked, for its cells' pieces of the frame and the positions of the cells after
        // it; past the band only those up to the last that may paint above its own top are painted.
        int reachingBack = -2;
        bool past = false;
        for (int r = 0; r < l.row.GetCount(); r++) {
            if (!past && band.Past(l.row[r].py.page, l.row[r].py.y)) {
                if (reachingBack == -2)
                    reachingBack = LastRowReachingBack(ps.styles);
                past = r > reachingBack;
            }
            PaintRow(ps, wp, l, r, 0, !past);
        }

        // The header is laid out from page 0, but its rows may have moved on from there (a frame
        // higher than the page): its copies are shifted from the page the header ends on, which
        // holds it whole, to each page they repeat on. They paint only over pages the rows
        // covered, so those are counted before them.
        const int pages = ps.painted.GetCount();
        for (int i = 0; i < pages; i++) {
            int page = ps.firstPage + i;
            if (IsNull(ps.painted[i]) || !band.HoldsPage(page))
                continue;
            Draw& w = pw.ForPage(page);
            if (repeat_header && page > start_page) {
                RichPaintParams hp = header;
                const int shift = page - header_layout.end.page;
                for (int r = 0; r < header_layout.row.GetCount(); r++)
                    PaintRow(ps, hp, header_layout, r, shift, true);
                if (ps.g > 0) {
                    int y = pi.zoom.Apply(header_layout.end.y);
                    w.FillRect(Rect(area.left, y, area.right, y + ps.g), ps.gridColor);
                }
            }
            Rect around = Inflated(ps.painted[i], ps.f);
            if (ps.f > 0)
                DrawThickFrame(w, around, ps.frameColor, ps.f);
            if (overlay)
                w.FillRect(around, InvertColor());
        }
    }
    if (pw.tracer)
        pw.tracer->EndTable(GetHeight(rc));
}

}
