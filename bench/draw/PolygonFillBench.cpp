// One self-intersecting polygon of n random vertices inside 100 x 100, recorded as a drawing and
// replayed into a 100 x 100 ImageDraw, against GDI's Polygon called with the same vertices on a DIB
// section of that size. The fill is the platform's: under Wine it grows about as n^2, so the drawing
// sizes (8 bytes a vertex) show how a stored drawing of a given size stalls a paint. A note gives the
// replay into a target that draws nothing, the decoding alone.
#include "Bench.h"

#include "draw/DrawingDraw.h"
#include "draw/GdiInternal.h"
#include "draw/ImageDraw.h"
#include "draw/NilDraw.h"

#include <cstdio>
#include <initializer_list>

using namespace Jov;

namespace {

const int SIDE = 100;

Vector<Point> RandomVertices(int n)
{
    Vector<Point> vertices;
    unsigned seed = 12345;
    for (int i = 0; i < n; i++) {
        seed = seed * 1103515245 + 12345;
        int x = (seed >> 8) % SIDE;
        seed = seed * 1103515245 + 12345;
        vertices.Add(Point(x, (seed >> 8) % SIDE));
    }
    return vertices;
}

// Decodes a drawing and hands its commands to nothing.
class ReplayOnlyDraw : public NilDraw {
public:
    int polygons = 0;

    bool TestRectVisible(const Rect&) const override { return true; }
    Rect GetVisibleRect() const override             { return Rect(0, 0, SIDE, SIDE); }
    void EmitPolyPolyPolygon(const Point*, int, const int*, int, const int*, int, Color, int, Color, uint64,
                             Color) override         { polygons++; }
    void EmitDrawing(const Rect& r, const Drawing& drawing) override { Draw::EmitDrawing(r, drawing); }
};

int CountBlack(const Pixel* pixels, int count)
{
    int black = 0;
    for (int i = 0; i < count; i++)
        black += pixels[i].r == 0 && pixels[i].g == 0 && pixels[i].b == 0;
    return black;
}

}

JOV_BENCH(polygonfill)
{
    using namespace JovBench;
    for (int kb : { 10, 30, 100 }) {
        Vector<Point> vertices = RandomVertices(kb * 1024 / 8);
        DrawingDraw recorder(SIDE, SIDE);
        recorder.PutPolygon(vertices, Black(), 0, Null);
        Drawing drawing = recorder.GetResult();
        int runs = kb < 100 ? 3 : 1;

        int framework_black = 0;
        double framework = NsPerOp(1, [&] {
            ImageDraw w(SIDE, SIDE);
            w.FillRect(0, 0, SIDE, SIDE, White());
            w.PutDrawing(0, 0, SIDE, SIDE, drawing);
            Image img = w.ExtractStraight();
            framework_black = CountBlack(img.Pixels(), SIDE * SIDE);
        }, runs);

        int raw_black = 0;
        double raw = NsPerOp(1, [&] {
            HDC dc = CreateCompatibleDC(nullptr);
            Pixel* bits = nullptr;
            HBITMAP dib = CreateDib32(dc, SIDE, SIDE, bits);
            HGDIOBJ old = SelectObject(dc, dib);
            PatBlt(dc, 0, 0, SIDE, SIDE, WHITENESS);
            HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
            HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
            Polygon(dc, reinterpret_cast<const POINT*>(vertices.Begin()), vertices.GetCount());
            GdiFlush();
            raw_black = CountBlack(bits, SIDE * SIDE);
            SelectObject(dc, oldPen);
            SelectObject(dc, oldBrush);
            SelectObject(dc, old);
            DeleteObject(dib);
            DeleteDC(dc);
        }, runs);
        RequireWork(framework_black > 0 && raw_black > 0, "the polygon filled no pixel");

        int replayed = 0;
        double decode = NsPerOp(1, [&] {
            ReplayOnlyDraw nil;
            nil.PutDrawing(0, 0, SIDE, SIDE, drawing);
            replayed = nil.polygons;
        }, runs);
        RequireWork(replayed == 1, "the replay handed on no polygon");

        char row[96];
        snprintf(row, sizeof row, "replay %d KB polygon (%d vertices) into ImageDraw", kb, vertices.GetCount());
        Report(row, framework, "GDI Polygon on a DIB", raw);
        Note("  the same replay into a target that draws nothing: %.3f ms; filled pixels %d (GDI %d)", decode / 1e6, framework_black,
             raw_black);
    }
}
