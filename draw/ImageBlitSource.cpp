// The memory DCs image painting blits from. Under Wine making a memory DC costs some 7 us and
// selecting a bitmap up to 8 us, against 0.2 us for the blit of an icon, so on screen targets each
// cached bitmap keeps a memory DC of its own with the bitmap selected, until the bitmap is deleted.
// The DCs are made as bitmaps first need them and number at most the limit of GDI objects cached on
// images, so an image block's objects all fit: only bitmaps past it (those of paint-only blocks,
// which the limit does not count, or the few a paint adds before the next eviction) take over the
// least recently used DC. One scratch bitmap for mask painting grows as needed. Other targets
// (printers, whose bitmaps are compatible with them alone) get DCs of their own for each paint.
#include "GdiInternal.h"

#include "ImagePaint.h"
#include "ScreenContext.h"

#include "foundation/HashIndex.h"

#include <algorithm>

namespace Jov {

namespace {

struct SharedSource : Moveable<SharedSource> {
    HDC     dc;
    HGDIOBJ original;
    int64   used;
};

// Source i holds held[i]; a source whose key is unlinked holds none and is taken first.
struct SharedSources {
    Vector<SharedSource> source;
    HashIndex<HBITMAP>   held;
    int64                clock = 0;

    HDC Holding(HBITMAP bitmap)
    {
        int i = held.Find(bitmap);
        if (i < 0)
            i = Take(bitmap);
        if (i < 0)
            return nullptr;
        source[i].used = ++clock;
        return source[i].dc;
    }

    // A source with the bitmap selected: a free one, a new one, else the least recently used; -1
    // when GDI gives no DC or refuses the bitmap, and the blit then paints nothing.
    int Take(HBITMAP bitmap)
    {
        int i = -1;
        if (held.GetHashCore().HasUnlinked())
            i = held.Put(bitmap);
        else if (source.GetCount() < GdiObjectLimit() && Add())
            i = held.Put(bitmap);
        else if (source.GetCount()) {
            i = 0;
            for (int j = 1; j < source.GetCount(); j++)
                if (source[j].used < source[i].used)
                    i = j;
            held.Set(i, bitmap);
        }
        if (i >= 0 && !SelectObject(source[i].dc, bitmap)) {
            Free(i);
            return -1;
        }
        return i;
    }

    bool Add()
    {
        HDC dc = CreateCompatibleDC(ScreenDC());
        if (!dc)
            return false;
        SharedSource& s = source.AddNew();
        s.dc = dc;
        s.original = GetCurrentObject(dc, OBJ_BITMAP);
        s.used = 0;
        return true;
    }

    void Free(int i)
    {
        SelectObject(source[i].dc, source[i].original);
        held.Unlink(i);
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
    SharedSources& shared = Shared();
    int i = bitmap ? shared.held.Find(bitmap) : -1;
    if (i >= 0)
        shared.Free(i);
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
