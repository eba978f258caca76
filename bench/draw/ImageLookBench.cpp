// PaintLook of an image look at a size already painted (every stretched piece comes from the cache)
// into an ImageDraw, against nine BitBlts of bitmaps prepared once (four corners, four stretched edges
// and the stretched centre) on the same DC.
#include "Bench.h"
#include "BenchImages.h"
#include "PaintedPixels.h"

#include "draw/ImageCompose.h"
#include "draw/ImageDraw.h"
#include "draw/ImageLook.h"
#include "draw/ImagePaint.h"
#include "draw/Rescale.h"

#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

const int PAINTS = 20000;

// A prepared piece: a compatible bitmap selected into a memory DC.
struct Piece {
    HDC     dc;
    HBITMAP bitmap;
    Rect    at;
};

Piece Prepare(HDC target, const Image& img, const Rect& at)
{
    Piece p;
    p.at = at;
    p.dc = CreateCompatibleDC(target);
    p.bitmap = CreateCompatibleBitmap(target, img.GetWidth(), img.GetHeight());
    BitmapInfo32 info = MakeBitmapInfo32(img.GetWidth(), img.GetHeight());
    SetDIBits(p.dc, p.bitmap, 0, img.GetHeight(), img.Pixels(), info.Get(), DIB_RGB_COLORS);
    SelectObject(p.dc, p.bitmap);
    return p;
}

}

JOV_BENCH(image_look)
{
    RegisterLookFunction(StandardLookFunction);
    Image face = CopyWithHotSpot(PhotoImage(20, 20), 4, 4);
    Rect r(10, 10, 210, 110);
    ImageDraw w(256, 256);
    PaintLook(w, r, face);
    auto ours = [&] {
        for (int i = 0; i < PAINTS; i++)
            PaintLook(w, r, face);
    };

    HDC dc = w.GetHandle();
    // The nine pieces of a 200 x 100 look with 4-pixel borders.
    const struct { Rect src, at; } cut[] = {
        { Rect(0, 0, 4, 4), Rect(10, 10, 14, 14) },       { Rect(16, 0, 20, 4), Rect(206, 10, 210, 14) },
        { Rect(0, 16, 4, 20), Rect(10, 106, 14, 110) },   { Rect(16, 16, 20, 20), Rect(206, 106, 210, 110) },
        { Rect(4, 0, 16, 4), Rect(14, 10, 206, 14) },     { Rect(4, 16, 16, 20), Rect(14, 106, 206, 110) },
        { Rect(0, 4, 4, 16), Rect(10, 14, 14, 106) },     { Rect(16, 4, 20, 16), Rect(206, 14, 210, 106) },
        { Rect(4, 4, 16, 16), Rect(14, 14, 206, 106) },
    };
    std::vector<Piece> pieces;
    for (const auto& c : cut)
        pieces.push_back(Prepare(dc, ResizeImage(face, c.at.GetSize(), c.src), c.at));
    auto plain = [&] {
        for (int i = 0; i < PAINTS; i++)
            for (const Piece& p : pieces)
                BitBlt(dc, p.at.left, p.at.top, p.at.GetWidth(), p.at.GetHeight(), p.dc, 0, 0, SRCCOPY);
    };
    Timing t = NsPerOpPair(PAINTS, ours, plain);
    const RECT area = { r.left, r.top, r.right, r.bottom };
    RequirePainted(dc, area, ours, "PaintLook");
    RequirePainted(dc, area, plain, "the nine BitBlts");
    for (const Piece& p : pieces) {
        DeleteDC(p.dc);
        DeleteObject(p.bitmap);
    }
    Report("PaintLook of a 20 x 20 image look at 200 x 100", t.ns, "nine BitBlts of prepared bitmaps", t.baselineNs);
}
