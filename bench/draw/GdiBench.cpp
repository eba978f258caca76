// The GDI target against the raw GDI calls made directly on the same memory DC in the same run:
// rectangles in one colour and in alternating colours (PatBlt with a selected brush), lines of text
// (ExtTextOutW in the same font handle), a mixed run of 10^5 primitives (the calls a programmer would
// make), and a recorded drawing of them replayed against the same direct calls.
#include "Bench.h"
#include "PaintedPixels.h"

#include "draw/DrawingDraw.h"
#include "draw/FontHandle.h"
#include "draw/ImageDraw.h"

#include <initializer_list>

using namespace Jov;

namespace {

const int SIDE = 800;
const int RECTS = 200000;
const int LINES = 100000;
const int PRIMITIVES = 100000;
const Font benchFont(2, 0, 13, 0);
const Point pentagon[] = { Point(0, 0), Point(20, 0), Point(25, 15), Point(10, 25), Point(-5, 15) };

struct RectPlace {
    int x, y;
};

RectPlace PlaceOf(int i)
{
    return { i * 37 % (SIDE - 30), i * 53 % (SIDE - 20) };
}

}

JOV_BENCH(gdi_rect)
{
    ImageDraw w(SIDE, SIDE);
    HDC dc = w.GetHandle();
    const Color colors[2] = { Color(200, 30, 30), Color(30, 30, 200) };
    const RECT area = { 0, 0, SIDE, SIDE };
    for (int alternate : { 0, 1 }) {
        auto ours = [&] {
            for (int i = 0; i < RECTS; i++) {
                RectPlace p = PlaceOf(i);
                w.FillRect(p.x, p.y, 30, 20, colors[alternate & i]);
            }
        };
        HBRUSH brushes[2] = { CreateSolidBrush(colors[0].Packed()), CreateSolidBrush(colors[1].Packed()) };
        // The baseline's brush goes back out after each pass, so the target finds the context as it
        // left it.
        auto raw = [&] {
            HGDIOBJ old = SelectObject(dc, brushes[0]);
            for (int i = 0; i < RECTS; i++) {
                RectPlace p = PlaceOf(i);
                if (alternate)
                    SelectObject(dc, brushes[i & 1]);
                PatBlt(dc, p.x, p.y, 30, 20, PATCOPY);
            }
            SelectObject(dc, old);
        };
        const char* what = alternate ? "FillRect 30 x 20, alternating colours" : "FillRect 30 x 20, one colour";
        JovBench::Timing t = JovBench::NsPerOpPair(RECTS, ours, raw);
        JovBench::RequirePainted(dc, area, ours, what);
        JovBench::RequirePainted(dc, area, raw, what);
        DeleteObject(brushes[0]);
        DeleteObject(brushes[1]);
        JovBench::Report(what, t.ns, "PatBlt", t.baselineNs);
    }
    JovBench::Note("the alternating baseline selects two brushes made once; the target makes each brush anew");
}

JOV_BENCH(gdi_text)
{
    ImageDraw w(SIDE, SIDE);
    HDC dc = w.GetHandle();
    const wchar* line = L"The quick brown fox jumps over the lazy d";
    const int length = 40;
    auto ours = [&] {
        for (int i = 0; i < LINES; i++)
            w.PutText(i % 7, i * 16 % (SIDE - 16), line, benchFont, Black(), length);
    };
    Font f = benchFont;
    RealizeFont(f);
    // The baseline sets the font and the alignment once per pass and puts back what the target set.
    auto raw = [&] {
        HGDIOBJ old = SelectObject(dc, GetFontHandle(f, 0));
        SetTextAlign(dc, TA_TOP);
        COLORREF ink = SetTextColor(dc, 0);
        for (int i = 0; i < LINES; i++)
            ExtTextOutW(dc, i % 7, i * 16 % (SIDE - 16), 0, nullptr, line, length, nullptr);
        SetTextColor(dc, ink);
        SelectObject(dc, old);
        SetTextAlign(dc, TA_BASELINE);
    };
    JovBench::Timing t = JovBench::NsPerOpPair(LINES, ours, raw);
    const RECT area = { 0, 0, SIDE, SIDE };
    JovBench::RequirePainted(dc, area, ours, "PutText");
    JovBench::RequirePainted(dc, area, raw, "ExtTextOutW");
    double select = JovBench::NsPerOp(LINES, [&] {
        for (int i = 0; i < LINES; i++)
            SelectObject(dc, SelectObject(dc, GetFontHandle(f, 0)));
    });
    JovBench::Report("PutText of a 40-character line", t.ns, "ExtTextOutW", t.baselineNs);
    JovBench::Note("Wine realizes the font on every SelectObject: %.0f ns for the pair each run selects (the "
                   "font, then the context's own again); the baseline selects it once", select);
}

namespace {

// Each primitive at its own place, in turn a rectangle (its colour changing), a line, a polygon and a
// text.
void PaintPrimitives(Draw& w)
{
    Point moved[5];
    for (int i = 0; i < PRIMITIVES; i++) {
        RectPlace p = PlaceOf(i);
        switch (i & 3) {
        case 0:
            w.FillRect(p.x, p.y, 30, 20, Color(i & 255, 0, 0));
            break;
        case 1:
            w.PutLine(p.x, p.y, p.x + 40, p.y + 10, 1, Blue());
            break;
        case 2:
            for (int k = 0; k < 5; k++)
                moved[k] = Point(pentagon[k].x + p.x, pentagon[k].y + p.y);
            w.PutPolygon(moved, 5, Green(), 1, Black());
            break;
        default:
            w.PutText(p.x, p.y, L"Hello world", benchFont, Black(), 11);
            break;
        }
    }
}

// The same picture with GDI directly: a brush per rectangle colour, the pens, brush and font made once.
void PaintPrimitivesWithGdi(HDC dc)
{
    Font f = benchFont;
    RealizeFont(f);
    HPEN blue = CreatePen(PS_SOLID, 1, Blue().Packed()), black = CreatePen(PS_SOLID, 1, 0);
    HBRUSH green = CreateSolidBrush(Green().Packed());
    HGDIOBJ oldPen = SelectObject(dc, blue), oldBrush = GetCurrentObject(dc, OBJ_BRUSH);
    HGDIOBJ oldFont = SelectObject(dc, GetFontHandle(f, 0));
    SetTextAlign(dc, TA_TOP);
    SetTextColor(dc, 0);
    SetBkMode(dc, TRANSPARENT);
    POINT moved[5];
    for (int i = 0; i < PRIMITIVES; i++) {
        RectPlace p = PlaceOf(i);
        switch (i & 3) {
        case 0: {
            HBRUSH b = CreateSolidBrush(Color(i & 255, 0, 0).Packed());
            SelectObject(dc, b);
            PatBlt(dc, p.x, p.y, 30, 20, PATCOPY);
            SelectObject(dc, oldBrush);
            DeleteObject(b);
            break;
        }
        case 1:
            SelectObject(dc, blue);
            MoveToEx(dc, p.x, p.y, nullptr);
            LineTo(dc, p.x + 40, p.y + 10);
            break;
        case 2:
            for (int k = 0; k < 5; k++)
                moved[k] = { pentagon[k].x + p.x, pentagon[k].y + p.y };
            SelectObject(dc, black);
            SelectObject(dc, green);
            Polygon(dc, moved, 5);
            SelectObject(dc, oldBrush);
            break;
        default:
            ExtTextOutW(dc, p.x, p.y, 0, nullptr, L"Hello world", 11, nullptr);
            break;
        }
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldFont);
    SetTextAlign(dc, TA_BASELINE);
    DeleteObject(blue);
    DeleteObject(black);
    DeleteObject(green);
}

}

JOV_BENCH(gdi_primitives)
{
    ImageDraw w(SIDE, SIDE);
    auto direct = [&] { PaintPrimitives(w); };
    auto raw = [&] { PaintPrimitivesWithGdi(w.GetHandle()); };
    JovBench::Timing t = JovBench::NsPerOpPair(PRIMITIVES, direct, raw);
    DrawingDraw recorder(SIDE, SIDE);
    PaintPrimitives(recorder);
    Drawing d = recorder.GetResult();
    auto replay = [&] { w.PutDrawing(Rect(0, 0, SIDE, SIDE), d); };
    JovBench::Timing replayed = JovBench::NsPerOpPair(PRIMITIVES, replay, raw);
    const RECT area = { 0, 0, SIDE, SIDE };
    JovBench::RequirePainted(w.GetHandle(), area, direct, "primitives through the target");
    JovBench::RequirePainted(w.GetHandle(), area, raw, "primitives through GDI");
    JovBench::RequirePainted(w.GetHandle(), area, replay, "the replayed recording");
    JovBench::Report("10^5 mixed primitives through the target", t.ns, "GDI calls", t.baselineNs);
    JovBench::Report("replay of their recording into an ImageDraw", replayed.ns, "GDI calls", replayed.baselineNs);
}

