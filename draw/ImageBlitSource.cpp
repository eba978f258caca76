// The memory DCs image painting blits from. Under Wine making a memory DC costs some 7 us and
// selecting a bitmap 2.6 us, against 0.2 us for the blit of an icon, so screen targets share a few
// memory DCs that keep their bitmaps selected until the least recently used DC is needed for another
// or the bitmap is deleted, and one scratch bitmap for mask painting that grows as needed. Other
// targets (printers, whose bitmaps are compatible with them alone) get DCs of their own for each paint.
#include "GdiInternal.h"

#include "ScreenContext.h"

#include <algorithm>

namespace Jov {

namespace {

// A toolbar's worth of icons, with the masks and colours of mask images, stays selected.
const int SHARED_SOURCES = 32;

struct SharedSource {
    HDC     dc;
    HGDIOBJ original;
    HBITMAP selected;
    int64   used;
};

struct SharedSources {
    SharedSource source[SHARED_SOURCES];
    int64        clock = 0;

    SharedSources()
    {
        for (SharedSource& s : source) {
            s.dc = CreateCompatibleDC(ScreenDC());
            s.original = GetCurrentObject(s.dc, OBJ_BITMAP);
            s.selected = nullptr;
            s.used = 0;
        }
    }
    // The DC holding the bitmap, else the least recently used one with the bitmap selected into it.
    HDC Holding(HBITMAP bitmap)
    {
        SharedSource* pick = source;
        for (SharedSource& s : source) {
            if (s.selected == bitmap) {
                pick = &s;
                break;
            }
            if (s.used < pick->used)
                pick = &s;
        }
        if (pick->selected != bitmap)
            pick->selected = SelectObject(pick->dc, bitmap) ? bitmap : nullptr;
        pick->used = ++clock;
        return pick->dc;
    }
};

SharedSources& Shared()
{
    static SharedSources sources;
    return sources;
}

struct SharedScratch {
    HDC     dc = nullptr;
    HGDIOBJ original = nullptr;
    HBITMAP bitmap = nullptr;
    Size    size = Size(0, 0);
};

SharedScratch& Scratch()
{
    static SharedScratch scratch;
    return scratch;
}

}

BlitSource::BlitSource(HDC target, HBITMAP bitmap, bool screen) : old_(nullptr), own_(!screen)
{
    if (own_) {
        dc_ = CreateCompatibleDC(target);
        old_ = SelectObject(dc_, bitmap);
        return;
    }
    dc_ = Shared().Holding(bitmap);
}

BlitSource::~BlitSource()
{
    if (!own_)
        return;
    SelectObject(dc_, old_);
    DeleteDC(dc_);
}

void BlitSource::Select(HBITMAP bitmap)
{
    if (own_)
        SelectObject(dc_, bitmap);
    else
        dc_ = Shared().Holding(bitmap);
}

void ForgetBlitBitmap(HBITMAP bitmap)
{
    for (SharedSource& s : Shared().source)
        if (bitmap && s.selected == bitmap) {
            SelectObject(s.dc, s.original);
            s.selected = nullptr;
        }
}

ScratchSurface::ScratchSurface(HDC target, Size size, bool screen) : bitmap_(nullptr), old_(nullptr), own_(!screen)
{
    if (own_) {
        bitmap_ = CreateCompatibleBitmap(target, size.cx, size.cy);
        dc_ = bitmap_ ? CreateCompatibleDC(target) : nullptr;
        if (dc_)
            old_ = SelectObject(dc_, bitmap_);
        return;
    }
    SharedScratch& s = Scratch();
    if (!s.dc) {
        s.dc = CreateCompatibleDC(ScreenDC());
        s.original = GetCurrentObject(s.dc, OBJ_BITMAP);
    }
    if (size.cx > s.size.cx || size.cy > s.size.cy) {
        Size grown(std::max(size.cx, s.size.cx), std::max(size.cy, s.size.cy));
        HBITMAP bitmap = CreateCompatibleBitmap(ScreenDC(), grown.cx, grown.cy);
        if (bitmap) {
            SelectObject(s.dc, bitmap);
            if (s.bitmap)
                DeleteObject(s.bitmap);
            s.bitmap = bitmap;
            s.size = grown;
        }
    }
    dc_ = size.cx <= s.size.cx && size.cy <= s.size.cy ? s.dc : nullptr;
}

ScratchSurface::~ScratchSurface()
{
    if (!own_ || !dc_)
        return;
    SelectObject(dc_, old_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
}

}
