// A viewer over one long table: what a paint of a few rows costs must not grow with the rows it does
// not show. Two rich-text viewers side by side, over one table of 100,000 and one of 100 rows of
// three short cells, scroll one line at a time with the paint flushed, from the table's top, its
// middle and its end; and the band paint a viewer makes (the page-draw road, told the band) paints
// 300 x 40 pixels at the same three places. Each row prints the long table's time against the short
// one's: a ratio near 1 is a paint whose cost follows what it shows. The scrolled pixels must equal
// a full repaint of the view there, and each band the same area painted whole.
#include "bench/widgetcore/WindowLayer.h"
#include "Bench.h"
#include "PaintedPixels.h"

#include "widgets/RichTextView.h"

#include "draw/ImageDraw.h"
#include "foundation/NumberFormat.h"
#include "richtext/PageDraw.h"
#include "richtext/QtfParser.h"
#include "widgetcore/TopWindow.h"
#include "widgetcore/Win32Layer.h"

#include <climits>
#include <string>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

const int longRows = 100000;
const int shortRows = 100;
const int viewCx = 600, viewCy = 400;
// Lines scrolled per timed run.
const int steps = 20;

String TableQtf(int rows)
{
    String qtf = "{{1:1:1 ";
    for (int r = 0; r < rows; r++) {
        if (r)
            qtf << ":: ";
        qtf << FormatInt(r) << ":: cell:: x";
    }
    return qtf << "}}";
}

struct ViewerHost {
    TopWindow    top;
    RichTextView view;

    explicit ViewerHost(int x)
    {
        top.SetFrameless();
        top.AddChild(&view);
        view.SetRect(0, 0, viewCx, viewCy);
        view.SetTrackResizes(false);
        top.SetRect(x, 0, viewCx, viewCy);
    }
    void Open()
    {
        top.Open(nullptr);
        UpdateWindow(top.GetHWND());
    }
    ScrollBar& Bar() { return view.GetScrollBar(); }
};

// The places a run of steps lines begins at: the top, the middle and where the last step reaches
// the end.
int StartOf(ScrollBar& sb, int where)
{
    const int last = sb.GetTotal() - sb.GetPage() - steps * sb.GetLine();
    return where == 0 ? 0 : where == 1 ? last / 2 : last;
}

const char* const places[] = { "top", "middle", "end" };

// Scrolls the view from start by steps lines, each painted; untimed, the jump to start.
struct ScrollRun {
    ViewerHost& h;
    int         start;

    void Jump()
    {
        h.Bar().Set(start);
        UpdateWindow(h.top.GetHWND());
    }
    void operator()()
    {
        for (int i = 0; i < steps; i++) {
            h.Bar().NextLine();
            UpdateWindow(h.top.GetHWND());
        }
    }
    // The view moved by the lines asked and shows what a full repaint there shows.
    bool Checked()
    {
        if (h.Bar().GetPos() != start + steps * h.Bar().GetLine())
            return false;
        HWND hwnd = h.top.GetHWND();
        std::vector<DWORD> scrolled = ReadWindowPixels(hwnd);
        InvalidateRect(hwnd, nullptr, FALSE);
        UpdateWindow(hwnd);
        return HoldsDrawing(scrolled) && scrolled == ReadWindowPixels(hwnd);
    }
};

// The band paint of a viewer: the document on a page w's width wide, from the top of the band told
// to the paint, at the screen's zoom.
const ZoomRatio zoom(96, 600);
const Size band(300, 40);

void PaintBand(const RichText& text, ImageDraw& w, int pos, bool whole)
{
    w.FillRect(0, 0, band.cx, band.cy, White());
    RichPaintParams pi;
    pi.zoom = zoom;
    if (!whole) {
        pi.top = PagePos(0, pos);
        pi.bottom = PagePos(0, DivideByZoomUp(zoom.Apply(pos) + band.cy, zoom));
    }
    w.MoveOrigin(0, -zoom.Apply(pos));
    SimplePageDraw pw(w);
    text.Paint(pw, Rect(0, 0, DivideByZoom(band.cx, zoom), INT_MAX), pi);
    w.Restore();
}

int BandStart(const RichText& text, int where)
{
    const int height = text.GetHeight(Rect(0, 0, DivideByZoom(band.cx, zoom), INT_MAX)).y;
    const int last = height - DivideByZoom(band.cy, zoom);
    return where == 0 ? 0 : where == 1 ? last / 2 : last;
}

} // namespace

JOV_BENCH(tableViewScroll)
{
    EnsureWindowLayer();
    ViewerHost longView(0), shortView(viewCx + 20);
    longView.view.SetQtf(TableQtf(longRows));
    shortView.view.SetQtf(TableQtf(shortRows));
    longView.Open();
    shortView.Open();

    for (int where = 0; where < 3; where++) {
        ScrollRun runLong = { longView, StartOf(longView.Bar(), where) };
        ScrollRun runShort = { shortView, StartOf(shortView.Bar(), where) };
        RequireWork(runShort.start >= 0, "the short table is longer than the view and its scroll");
        TimedRuns sideLong, sideShort;
        while (!sideLong.Enough(3) || !sideShort.Enough(3)) {
            runLong.Jump();
            sideLong.Run(runLong);
            runShort.Jump();
            sideShort.Run(runShort);
        }
        RequireWork(runLong.Checked() && runShort.Checked(),
                    "both views scrolled the lines asked and show what a full repaint there shows");
        std::string what = std::string("one-line scroll at the ") + places[where] + ", 100,000 rows";
        Report(what.c_str(), sideLong.BestNsPerOp(steps), "100 rows", sideShort.BestNsPerOp(steps));
    }
}

JOV_BENCH(tableBandPaint)
{
    EnsureWindowLayer();
    RichText longText = ParseQtf(TableQtf(longRows));
    RichText shortText = ParseQtf(TableQtf(shortRows));
    ImageDraw wLong(band), wShort(band), whole(band);
    for (int where = 0; where < 3; where++) {
        const int posLong = BandStart(longText, where);
        const int posShort = BandStart(shortText, where);
        const Timing t = NsPerOpPair(1, [&] { PaintBand(longText, wLong, posLong, false); },
                                     [&] { PaintBand(shortText, wShort, posShort, false); });
        std::vector<DWORD> painted = ReadPixels(wLong.GetHandle(), 0, 0, band.cx, band.cy);
        PaintBand(longText, whole, posLong, true);
        RequireWork(HoldsDrawing(painted) && painted == ReadPixels(whole.GetHandle(), 0, 0, band.cx, band.cy),
                    "the band of the long table shows what the whole paint shows there");
        std::string what = std::string("300 x 40 band paint at the ") + places[where] + ", 100,000 rows";
        Report(what.c_str(), t.ns, "100 rows", t.baselineNs);
    }
}
