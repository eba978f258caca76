// Painting a laid-out table: per row the grid lines, then each cell's borders, background, text and
// selection on every page it covers; afterwards, per page, the repeated header with the grid line
// under it and the frame around the cells there. Grid lines and cell edges are placed in zoomed
// units from the cells' unadjusted extents, so that lines and cells meet without gaps at any zoom; a
// line of width g at a column border takes g - g/2 from the cell on its left and g/2 from the one on
// its right, as the layout splits the grid. A cell is left out only when its extent misses the band
// the paint shows (PaintBand): its pieces from its row's top to the end of its span, unless its
// borders, margins or text may paint outside them, when its text's walk tests its own parts.
// What a paint costs follows what it shows: the rows before the band are passed over where the
// layout says that all their cells end above it, and the rows stop past the band where no later row
// may paint above its own top. The frame of each page goes around every cell there, painted or not,
// as the layout covers the page, so that it stands where the whole paint has it whatever band was
// asked. Pieces on pages the band does not reach are not drawn: a page draw may give every page the
// same target, which would show them over the band's page.
#include "RichTable.h"
#include "PageDraw.h"
#include "PaintBand.h"
#include "PaintParams.h"
#include "TableWalk.h"

#include "draw/DrawFrames.h"
#include "foundation/NumericHelpers.h"

#include <algorithm>
#include <climits>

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

// The zoomed left of the grid line g wide before a cell whose extent begins at x0.
int GridLineLeft(ZoomRatio z, int g, int x0)
{
    return Clamped(int64(z.Apply(x0)) - (g - g / 2));
}

// The zoomed left of a cell beginning at x0, right of the grid line unless it is in the first column.
int CellLeft(ZoomRatio z, int g, int x0, bool first)
{
    return first ? z.Apply(x0) : Clamped(int64(GridLineLeft(z, g, x0)) + g);
}

// The zoomed right of a cell ending at x1, left of the grid line unless its span reaches the last
// column.
int CellRight(ZoomRatio z, int g, int x1, bool last)
{
    return last ? z.Apply(x1) : Clamped(int64(z.Apply(x1)) - (g - g / 2));
}

// The union of the zoomed pieces of the cells that cover a page. Each side of a piece is monotone in
// the document value it comes from, so the union's sides lie at the ends of the covered ranges.
Rect Covered(const RichTablePageCover& k, ZoomRatio z, int g)
{
    auto least = [](int a, int b, int now) { return std::min(now, std::min(a, b)); };
    auto most = [](int a, int b, int now) { return std::max(now, std::max(a, b)); };
    Rect r(INT_MAX, least(z.Apply(k.top.lo), z.Apply(k.top.hi), INT_MAX), INT_MIN,
           most(z.Apply(k.bottom.lo), z.Apply(k.bottom.hi), INT_MIN));
    if (!k.outer_left.IsEmpty())
        r.left = least(CellLeft(z, g, k.outer_left.lo, true), CellLeft(z, g, k.outer_left.hi, true), r.left);
    if (!k.inner_left.IsEmpty())
        r.left = least(CellLeft(z, g, k.inner_left.lo, false), CellLeft(z, g, k.inner_left.hi, false), r.left);
    if (!k.outer_right.IsEmpty())
        r.right = most(CellRight(z, g, k.outer_right.lo, true), CellRight(z, g, k.outer_right.hi, true), r.right);
    if (!k.inner_right.IsEmpty())
        r.right = most(CellRight(z, g, k.inner_right.lo, false), CellRight(z, g, k.inner_right.hi, false), r.right);
    return r;
}

}

struct RichTable::PaintState {
    PageDraw&                pw;
    const RichLayoutContext& rc;
    const PaintBand&         band;
    const RichStyles&        styles;
    ZoomRatio                zoom;
    int                      f, g;            // zoomed frame and grid widths
    int64                    above;           // how far above a row's content its grid line may stand
    Color                    frameColor, gridColor;
    bool                     selected;        // the selected block of cells lies in this table
    Rect                     cellSel;

    PaintState(PageDraw& pw, const RichLayoutContext& rc, const PaintBand& band, const RichStyles& styles)
        : pw(pw), rc(rc), band(band), styles(styles) {}

    // Whether the cell paints anything the band shows: what is in its pieces of the page rectangle
    // from top to end, with the grid line above top, or what its borders, margins or text put
    // outside them.
    bool Meets(const RichTableCell& x, const Rect& page, PagePos top, PagePos end) const
    {
        if (x.ReachesOut(styles))
            return true;
        for (int p = top.page; p <= end.page; p++) {
            const int64 a = p == top.page ? top.y : page.top;
            const int64 b = p == end.page ? end.y : page.bottom;
            if (band.Meets(p, a, b, above) && band.Shows(pw.ForPage(p), a, b, above))
                return true;
        }
        return false;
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

void RichTable::FindRowsReachingOut(const RichStyles& styles) const
{
    reaching_first = reaching_last = -1;
    // A negative grid puts every row's content above the row's top.
    if (format.grid < 0 && GetRows() > 0) {
        reaching_first = 0;
        reaching_last = GetRows() - 1;
        return;
    }
    for (int r = 0; r < GetRows(); r++)
        for (int c = 0; c < cell[r].GetCount(); c++)
            if (IsMaster(r, c) && cell[r][c].ReachesOut(styles)) {
                if (reaching_first < 0)
                    reaching_first = r;
                reaching_last = r;
                break;
            }
}

int RichTable::FirstRowReachingOut(const RichStyles& styles) const
{
    if (reaching_first == -2)
        FindRowsReachingOut(styles);
    return reaching_first;
}

int RichTable::LastRowReachingBack(const RichStyles& styles) const
{
    if (reaching_last == -2)
        FindRowsReachingOut(styles);
    return reaching_last;
}

int RichTable::FirstRowToPaint(const PaintState& ps, const RichTableLayout& l) const
{
    // The furthest end of the cells so far only grows from row to row: the first row where it
    // meets the band is found by halving.
    int lo = 0;
    int hi = l.row.GetCount();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const PagePos end = l.row[mid].furthest;
        if (ps.band.Above(end.page, end.y, ps.above))
            lo = mid + 1;
        else
            hi = mid;
    }
    const int reaching = FirstRowReachingOut(ps.styles);
    return reaching >= 0 && reaching < lo ? reaching : lo;
}

void RichTable::PaintRow(PaintState& ps, RichPaintParams& pi, const RichTableLayout& l, int r, int o) const
{
    const RichTableRowLayout& row = l.row[r];
    PagePos begin(row.py.page + o, row.py.y);
    RichTextLayoutTracer* tracer = ps.pw.tracer;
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
        const int lineLeft = c > 0 ? GridLineLeft(z, g, cl.x0) : z.Apply(cl.x0);
        const int left = CellLeft(z, g, cl.x0, c == 0);
        const int right = CellRight(z, g, cl.x1, lastCol == cols - 1);
        if (ps.Meets(x, cc.page, cc.py, end)) {
            if (c > 0 && g > 0)
                ForEachPiece(z, cc.page, cc.py, end, lineLeft, left, [&](int p, const Rect& line) {
                    if (ps.band.HoldsPage(p))
                        ps.pw.ForPage(p).FillRect(line, ps.gridColor);
                });
            if (!row.first && g > 0 && ps.band.HoldsPage(cc.py.page)) {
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

// The zoomed widths of the frame and the grid: with formatting marks shown, lines of width 0 show
// as hairlines in the marks' colour.
void RichTable::LineWidths(const RichPaintParams& pi, int& f, int& g) const
{
    // Wider lines than this mean nothing on any target, and keep the sums below in range.
    const int widest = 0x100000;
    f = std::min(ZoomLineWidth(pi.zoom, format.frame), widest);
    g = std::min(ZoomLineWidth(pi.zoom, format.grid), widest);
    if (!IsNull(pi.codes_color)) {
        f = std::max(f, 1);
        g = std::max(g, 1);
    }
}

int RichTable::FrameReach(const RichPaintParams& pi) const
{
    int f, g;
    LineWidths(pi, f, g);
    return f > 0 ? DivideByZoomUp(f + 1, pi.zoom) : 0;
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
        LineWidths(pi, ps.f, ps.g);
        ps.frameColor = format.frame == 0 ? pi.codes_color : format.frame_color;
        ps.gridColor = format.grid == 0 ? pi.codes_color : format.grid_color;
        // A grid line is at least a pixel high: where the grid is thinner than that on the target,
        // the line above a row stands higher than the grid's width in document units.
        ps.above = std::max(format.grid, 0);
        if (ps.g > 0)
            ps.above = std::max<int64>(ps.above, DivideByZoomUp(ps.g + 1, pi.zoom));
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
        const RichPaintParams header = wp;
        // A tracer is told of every row; otherwise the rows whose cells all end above the band are
        // passed over, their cells' positions at once.
        const int rows = l.row.GetCount();
        int r = pw.tracer ? 0 : FirstRowToPaint(ps, l);
        if (r > 0 && r < rows) {
            wp.sel_start -= l.row[r].pos;
            wp.sel_end -= l.row[r].pos;
            wp.highlight_pos -= l.row[r].pos;
            wp.table_sel -= l.row[r].tables;
        }
        // Past the band only the rows up to the last that may paint above its own top are painted.
        for (int reachingBack = -2; r < rows; r++) {
            const PagePos& top = l.row[r].pyy;
            if (band.Past(top.page, top.y - ps.above)) {
                if (reachingBack == -2)
                    reachingBack = LastRowReachingBack(ps.styles);
                if (r > reachingBack)
                    break;
            }
            PaintRow(ps, wp, l, r, 0);
        }

        // The header is laid out from page 0, but its rows may have moved on from there (a frame
        // higher than the page): its copies are shifted from the page the header ends on, which
        // holds it whole, to each page they repeat on. They paint only over pages the rows cover.
        const int headerPage = header_layout.end.page - header_layout.cover_page;
        const bool headerCovers = headerPage >= 0 && headerPage < header_layout.cover.GetCount() &&
                                   !header_layout.cover[headerPage].IsEmpty();
        const int from = int(std::max<int64>(int64(pi.top.page) - l.cover_page, 0));
        const int to = int(std::min<int64>(int64(pi.bottom.page) - l.cover_page, l.cover.GetCount() - 1));
        for (int i = from; i <= to; i++) {
            const int page = l.cover_page + i;
            if (l.cover[i].IsEmpty() || !band.HoldsPage(page))
                continue;
            Draw& w = pw.ForPage(page);
            Rect covered = Covered(l.cover[i], ps.zoom, ps.g);
            if (repeat_header && page > start_page) {
                RichPaintParams hp = header;
                const int shift = page - header_layout.end.page;
                for (int hr = 0; hr < header_layout.row.GetCount(); hr++)
                    PaintRow(ps, hp, header_layout, hr, shift);
                if (ps.g > 0) {
                    int y = pi.zoom.Apply(header_layout.end.y);
                    w.FillRect(Rect(area.left, y, area.right, y + ps.g), ps.gridColor);
                }
                if (headerCovers)
                    covered.Union(Covered(header_layout.cover[headerPage], ps.zoom, ps.g));
            }
            Rect around = Inflated(covered, ps.f);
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
