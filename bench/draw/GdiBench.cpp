// The GDI target against the raw GDI calls made directly on the same memory DC in the same run:
// rectangles in one colour and in alternating colours (PatBlt with a selected brush), lines of text
// (ExtTextOutW in the same font handle), a mixed run of 10^5 primitives (the calls a programmer would
// make), and a recorded drawing of them replayed against the same direct calls.
#include "Bench.h"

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
    for (int alternate : { 0, 1 }) {
        double ours = JovBench::NsPerOp(RECTS, [&] {
            for (int i = 0; i < RECTS; i++) {
                RectPlace p = PlaceOf(i);
                w.FillRect(p.x, p.y, 30, 20, colors[alternate & i]);
            }
        });
        w.ReleaseGdiObjects();
        HBRUSH brushes[2] = { CreateSolidBrush(colors[0].Packed()), CreateSolidBrush(colors[1].Packed()) };
        HGDIOBJ old = SelectObject(dc, brushes[0]);
        double raw = JovBench::NsPerOp(RECTS, [&] {
            for (int i = 0; i < RECTS; i++) {
                RectPlace p = PlaceOf(i);
                if (alternate)
                    SelectObject(dc, brushes[i & 1]);
                PatBlt(dc, p.x, p.y, 30, 20, PATCOPY);
            }
        });
        SelectObject(dc, old);
        DeleteObject(brushes[0]);
        DeleteObject(brushes[1]);
        JovBench::Report(alternate ? "FillRect 30 x 20, alternating colours" : "FillRect 30 x 20, one colour", ours,
                         "PatBlt", raw);
    }
    JovBench::Note("the alternating baseline selects two brushes made once; the target makes each brush anew");
}

JOV_BENCH(gdi_text)
{
    ImageDraw w(SIDE, SIDE);
    HDC dc = w.GetHandle();
    const wchar* line = L"The quick brown fox jumps over the lazy d";
    const int length = 40;
    double ours = JovBench::NsPerOp(LINES, [&] {
        for (int i = 0; i < LINES; i++)
            w.PutText(i % 7, i * 16 % (SIDE - 16), line, benchFont, Black(), length);
    });
    Font f = benchFont;
    RealizeFont(f);
    HGDIOBJ old = SelectObject(dc, GetFontHandle(f, 0));
    SetTextAlign(dc, TA_TOP);
    SetTextColor(dc, 0);
    double raw = JovBench::NsPerOp(LINES, [&] {
        for (int i = 0; i < LINES; i++)
            ExtTextOutW(dc, i % 7, i * 16 % (SIDE - 16), 0, nullptr, line, length, nullptr);
    });
    SelectObject(dc, old);
    SetTextAlign(dc, TA_BASELINE);
    double select = JovBench::NsPerOp(LINES, [&] {
        for (int i = 0; i < LINES; i++)
            SelectObject(dc, SelectObject(dc, GetFontHandle(f, 0)));
    });
    JovBench::Report("PutText of a 40-character line", ours, "ExtTextOutW", raw);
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
    double direct = JovBench::NsPerOp(PRIMITIVES, [&] { PaintPrimitives(w); });
    double raw = JovBench::NsPerOp(PRIMITIVES, [&] { PaintPrimitivesWithGdi(w.GetHandle()); });
    DrawingDraw recorder(SIDE, SIDE);
    PaintPrimitives(recorder);
    Drawing d = recorder.GetResult();
    double replay = JovBench::NsPerOp(PRIMITIVES, [&] { w.PutDrawing(Rect(0, 0, SIDE, SIDE), d); });
    JovBench::Report("10^5 mixed primitives through the target", direct, "GDI calls", raw);
    JovBench::Report("replay of their recording into an ImageDraw", replay, "GDI calls", raw);
}

