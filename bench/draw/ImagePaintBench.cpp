// Painting images on a DIB: 1, 10 and 100 distinct 16 x 16 images of each kind, each painted many
// times, against BitBlt (opaque), the mask pair of BitBlts (mask) and AlphaBlend (alpha) of bitmaps
// prepared once; then all 300 together, whose 400 cached objects pass the limit of 250 and evict;
// then one opaque and one alpha image scaled to 40 x 30 at each paint, against StretchBlt and a
// stretching AlphaBlend of a bitmap prepared once. Each side paints a target filled with a colour no
// image has: it must change pixels, and where the images have no partial alpha both sides must leave
// the same pixels. Last, ResizeImage against StretchBlt in HALFTONE mode.
#include "Bench.h"
#include "BenchImages.h"
#include "PaintedPixels.h"
#include "RescaleCheck.h"

#include "draw/GdiInternal.h"
#include "draw/ImageDraw.h"
#include "draw/ImagePaint.h"
#include "draw/Rescale.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

using namespace Jov;

namespace {

const int SIDE = 512;
const int PAINTS = 30000;
const int ICON = 16;

enum Kind { KIND_OPAQUE, KIND_MASK, KIND_ALPHA };
const char* const kindNames[] = { "opaque", "mask", "alpha" };

Image MakeIcon(Kind kind, int seed)
{
    PixelBuffer b(ICON, ICON);
    for (int y = 0; y < ICON; y++)
        for (int x = 0; x < ICON; x++) {
            Color c(seed * 40 + x * 8, y * 15, seed * 3);
            int a = kind == KIND_OPAQUE ? 255 : kind == KIND_MASK ? ((x + y) % 5 ? 255 : 0) : 64 + (x * 12);
            b[y][x] = a * c;
        }
    return Image(b);
}

// The bitmaps a program would prepare once for the same picture: a compatible colour bitmap, and for
// masks a monochrome mask with black under transparent pixels, for alpha a premultiplied DIB section.
struct Prepared {
    HDC     color = nullptr;
    HDC     mask = nullptr;
    HBITMAP bitmaps[2] = {};

    Prepared(HDC dc, const Image& img, Kind kind)
    {
        color = CreateCompatibleDC(dc);
        if (kind == KIND_ALPHA) {
            Pixel* bits;
            bitmaps[0] = CreateDib32(dc, ICON, ICON, bits);
            memcpy(bits, img.Pixels(), ICON * ICON * sizeof(Pixel));
            SelectObject(color, bitmaps[0]);
            return;
        }
        Pixel masked[ICON * ICON];
        if (kind == KIND_MASK) {
            bitmaps[1] = CreateMaskBitmap(img.Pixels(), Size(ICON, ICON), Size(ICON, ICON), Size(ICON, ICON), masked);
            mask = CreateCompatibleDC(dc);
            SelectObject(mask, bitmaps[1]);
        }
        bitmaps[0] = CreateCompatibleBitmap(dc, ICON, ICON);
        BitmapInfo32 info = MakeBitmapInfo32(ICON, ICON);
        SetDIBits(color, bitmaps[0], 0, ICON, kind == KIND_MASK ? masked : img.Pixels(), info.Get(), DIB_RGB_COLORS);
        SelectObject(color, bitmaps[0]);
    }
    ~Prepared()
    {
        DeleteDC(color);
        if (mask)
            DeleteDC(mask);
        DeleteObject(bitmaps[0]);
        if (bitmaps[1])
            DeleteObject(bitmaps[1]);
    }
};

// The target the sides paint into, filled with the unpainted colour before each side's passes.
const RECT Target = { 0, 0, SIDE, SIDE };

}

JOV_BENCH(image_paint)
{
    ImageDraw w(SIDE, SIDE);
    HDC dc = w.GetHandle();
    AlphaBlendFunction alphaBlend = GetAlphaBlendFunction();
    BLENDFUNCTION blend = { AC_SRC_OVER, 0, 255, AC_SRC_ALPHA };
    for (Kind kind : { KIND_OPAQUE, KIND_MASK, KIND_ALPHA })
        for (int n : { 1, 10, 100 }) {
            std::vector<Image> images;
            for (int i = 0; i < n; i++)
                images.push_back(MakeIcon(kind, i));
            double ours, raw;
            std::vector<DWORD> oursPainted = JovBench::TimedPaint(dc, Target, PAINTS, [&] {
                for (int i = 0; i < PAINTS; i++)
                    w.PutImage(i * 7 % (SIDE - ICON), i * 13 % (SIDE - ICON), images[i % n]);
            }, ours);
            std::vector<Prepared*> prepared;
            for (int i = 0; i < n; i++)
                prepared.push_back(new Prepared(dc, images[i], kind));
            std::vector<DWORD> rawPainted = JovBench::TimedPaint(dc, Target, PAINTS, [&] {
                for (int i = 0; i < PAINTS; i++) {
                    int x = i * 7 % (SIDE - ICON), y = i * 13 % (SIDE - ICON);
                    Prepared& p = *prepared[i % n];
                    if (kind == KIND_OPAQUE)
                        BitBlt(dc, x, y, ICON, ICON, p.color, 0, 0, SRCCOPY);
                    else if (kind == KIND_MASK) {
                        BitBlt(dc, x, y, ICON, ICON, p.mask, 0, 0, SRCAND);
                        BitBlt(dc, x, y, ICON, ICON, p.color, 0, 0, SRCPAINT);
                    }
                    else
                        alphaBlend(dc, x, y, ICON, ICON, p.color, 0, 0, ICON, ICON, blend);
                }
            }, raw);
            for (Prepared* p : prepared)
                delete p;
            JovBench::RequireWork(JovBench::AnyPainted(oursPainted) && JovBench::AnyPainted(rawPainted),
                                  "both sides painted their images");
            // Partial alpha blends again on every run, and the sides make different numbers of runs.
            JovBench::RequireWork(kind == KIND_ALPHA || oursPainted == rawPainted,
                                  "PutImage left the pixels the bitmaps left");
            char what[80];
            snprintf(what, sizeof(what), "PutImage of %d distinct %s images", n, kindNames[kind]);
            JovBench::Report(what, ours, kind == KIND_ALPHA ? "AlphaBlend" : "BitBlt", raw);
        }

    std::vector<Image> all;
    for (Kind kind : { KIND_OPAQUE, KIND_MASK, KIND_ALPHA })
        for (int i = 0; i < 100; i++)
            all.push_back(MakeIcon(kind, i));
    double mixed;
    std::vector<DWORD> mixedPainted = JovBench::TimedPaint(dc, Target, PAINTS, [&] {
        for (int i = 0; i < PAINTS; i++)
            w.PutImage(i * 7 % (SIDE - ICON), i * 13 % (SIDE - ICON), all[i % 300]);
    }, mixed);
    JovBench::RequireWork(JovBench::AnyPainted(mixedPainted), "the images of all kinds were painted");
    JovBench::Note("PutImage of 300 images of all kinds in turn (400 objects, limit %d): %.0f ns, %d objects held",
                   GdiObjectLimit(), mixed, GdiObjectCount);

    // A scaled paint rescales the image anew and paints the result each time.
    const int scaledPaints = PAINTS / 10, cx = 40, cy = 30;
    for (Kind kind : { KIND_OPAQUE, KIND_ALPHA }) {
        Image img = MakeIcon(kind, 7);
        double ours, raw;
        std::vector<DWORD> oursPainted = JovBench::TimedPaint(dc, Target, scaledPaints, [&] {
            for (int i = 0; i < scaledPaints; i++)
                w.PutImage(i * 7 % (SIDE - cx), i * 13 % (SIDE - cy), cx, cy, img);
        }, ours);
        Prepared p(dc, img, kind);
        std::vector<DWORD> rawPainted = JovBench::TimedPaint(dc, Target, scaledPaints, [&] {
            for (int i = 0; i < scaledPaints; i++) {
                int x = i * 7 % (SIDE - cx), y = i * 13 % (SIDE - cy);
                if (kind == KIND_OPAQUE)
                    StretchBlt(dc, x, y, cx, cy, p.color, 0, 0, ICON, ICON, SRCCOPY);
                else
                    alphaBlend(dc, x, y, cx, cy, p.color, 0, 0, ICON, ICON, blend);
            }
        }, raw);
        JovBench::RequireWork(JovBench::AnyPainted(oursPainted) && JovBench::AnyPainted(rawPainted),
                              "both sides painted the scaled image");
        char what[80];
        snprintf(what, sizeof(what), "PutImage of a 16 x 16 %s image scaled to %d x %d", kindNames[kind], cx, cy);
        JovBench::Report(what, ours, kind == KIND_ALPHA ? "AlphaBlend stretching" : "StretchBlt", raw);
    }
}

namespace {

// StretchBlt in HALFTONE mode between DIB sections holding the source and the target.
Image StretchHalftone(const Image& src, int cx, int cy)
{
    ImageDraw target(cx, cy);
    HDC from = CreateCompatibleDC(target.GetHandle());
    Pixel* bits;
    HBITMAP dib = CreateDib32(from, src.GetWidth(), src.GetHeight(), bits);
    memcpy(bits, src.Pixels(), size_t(src.GetPixelCount()) * sizeof(Pixel));
    HGDIOBJ old = SelectObject(from, dib);
    SetStretchBltMode(target.GetHandle(), HALFTONE);
    SetBrushOrgEx(target.GetHandle(), 0, 0, nullptr);
    StretchBlt(target.GetHandle(), 0, 0, cx, cy, from, 0, 0, src.GetWidth(), src.GetHeight(), SRCCOPY);
    SelectObject(from, old);
    DeleteObject(dib);
    DeleteDC(from);
    return target;
}

void CompareResize(const char* what, const Image& src, int cx, int cy)
{
    Image ours, halftone;
    // Each result is dropped before the next is made, as a result dropped at once would be.
    double oursNs = JovBench::NsPerOp(1, [&] {
        ours.Clear();
        ours = ResizeImage(src, cx, cy);
    });
    double halftoneNs = JovBench::NsPerOp(1, [&] {
        halftone.Clear();
        halftone = StretchHalftone(src, cx, cy);
    });
    JovBench::RequireWork(JovBench::RescaledFrom(src, ours, Size(cx, cy)),
                          "the rescaled picture keeps the colours of its source");
    JovBench::RequireWork(JovBench::RescaledFrom(src, halftone, Size(cx, cy)),
                          "the stretched picture keeps the colours of its source");
    JovBench::Report(what, oursNs, "Wine's HALFTONE StretchBlt", halftoneNs);
}

}

JOV_BENCH(rescale_halftone)
{
    JovBench::Note("per image; StretchBlt HALFTONE between DIB sections, the copies in and out included");
    CompareResize("ResizeImage 4000 x 3000 to 1000 x 750", JovBench::PhotoImage(4000, 3000), 1000, 750);
    CompareResize("ResizeImage 100 x 100 to 800 x 800", JovBench::PhotoImage(100, 100), 800, 800);
}
