// The back buffer: a compatible bitmap in a memory context, painted and copied whole to its target;
// and the bitmap kept between the buffers of windows.
#include "BackDraw.h"

#include "GdiInternal.h"
#include "ScreenDraw.h"

#include <algorithm>

namespace Jov {

namespace {

// The bitmap a window's buffer left for the next one: every window's context makes the same kind of
// compatible bitmap, so one serves them all. A buffer takes it out while it paints, so a buffer made
// meanwhile (a control painting another control into its own buffer) makes its own.
HBITMAP keptBitmap;
Size    keptExtent(0, 0);

int64 AreaOf(Size sz)
{
    return int64(sz.cx) * sz.cy;
}

}

void ReleaseKeptBackBitmap()
{
    if (keptBitmap)
        DeleteObject(keptBitmap);
    keptBitmap = nullptr;
    keptExtent = Size(0, 0);
}

BackDraw::BackDraw()
    : old_bitmap_(nullptr), bitmap_(nullptr), bitmap_size_(0, 0), bitmap_extent_(0, 0), kept_(false),
      painting_check_(nullptr), painting_offset_(0, 0)
{
}

BackDraw::~BackDraw()
{
    Destroy();
}

// A new bitmap for a window is made as large as the kept one in each direction too, so that buffers
// of alternating shapes soon share one bitmap.
void BackDraw::Create(SystemDraw& compatible, Size size)
{
    Destroy();
    HDC target = compatible.GetHandle();
    kept_ = WindowFromDC(target) && KeptWindowDeviceCaps();
    bitmap_size_ = size;
    bitmap_extent_ = size;
    bool reused = false;
    if (kept_ && keptBitmap) {
        if (keptExtent.cx >= size.cx && keptExtent.cy >= size.cy) {
            bitmap_ = keptBitmap;
            bitmap_extent_ = keptExtent;
            keptBitmap = nullptr;
            keptExtent = Size(0, 0);
            reused = true;
        }
        else {
            bitmap_extent_ = Size(std::max(size.cx, keptExtent.cx), std::max(size.cy, keptExtent.cy));
            ReleaseKeptBackBitmap();
        }
    }
    if (!bitmap_)
        bitmap_ = CreateCompatibleBitmap(target, bitmap_extent_.cx, bitmap_extent_.cy);
    hdc_ = CreateCompatibleDC(target);
    if (UsesPalette()) {
        SelectPalette(hdc_, GetFrameworkPalette(), FALSE);
        RealizePalette(hdc_);
    }
    old_bitmap_ = SelectObject(hdc_, bitmap_);
    if (bitmap_extent_ != size) {
        HRGN bounds = CreateRectRgn(0, 0, size.cx, size.cy);
        SelectClipRgn(hdc_, bounds);
        SetMetaRgn(hdc_);
        DeleteObject(bounds);
    }
    if (reused)
        PatBlt(hdc_, 0, 0, size.cx, size.cy, BLACKNESS);
    // A context compatible with a window's answers what the window's does: the facts kept from it
    // serve, where asking would cost a round trip each on some systems.
    const DeviceCaps* override = GetDeviceCapsOverride();
    if (kept_ && !override)
        SetDeviceCapsOverride(KeptWindowDeviceCaps());
    InitDevice();
    SetDeviceCapsOverride(override);
    SetVisibleRect(Rect(Point(0, 0), size));
}

void BackDraw::Put(SystemDraw& target, Point p)
{
    SetWindowOrgEx(hdc_, 0, 0, nullptr);
    BitBlt(target.GetHandle(), p.x, p.y, bitmap_size_.cx, bitmap_size_.cy, hdc_, 0, 0, SRCCOPY);
}

// A kept bitmap goes back unless a buffer made meanwhile left a larger one.
void BackDraw::Destroy()
{
    if (!hdc_)
        return;
    ReleaseStates();
    SelectObject(hdc_, old_bitmap_);
    DeleteDC(hdc_);
    hdc_ = nullptr;
    if (kept_ && bitmap_ && KeptWindowDeviceCaps() && AreaOf(bitmap_extent_) > AreaOf(keptExtent)) {
        ReleaseKeptBackBitmap();
        keptBitmap = bitmap_;
        keptExtent = bitmap_extent_;
    }
    else
        DeleteObject(bitmap_);
    bitmap_ = nullptr;
}

void BackDraw::SetPaintingCheck(Draw* w, Point offset)
{
    painting_check_ = w;
    painting_offset_ = offset;
}

bool BackDraw::TestRectVisible(const Rect& r) const
{
    // On the device in 64 bits: a rectangle near the end of the int range must not wrap onto the bitmap.
    int64 left = std::max<int64>(int64(r.left) + origin_.x, 0), top = std::max<int64>(int64(r.top) + origin_.y, 0);
    int64 right = std::min<int64>(int64(r.right) + origin_.x, bitmap_size_.cx);
    int64 bottom = std::min<int64>(int64(r.bottom) + origin_.y, bitmap_size_.cy);
    if (left >= right || top >= bottom)
        return false;
    Rect moved = Rect(int(left), int(top), int(right), int(bottom));
    return !painting_check_ || painting_check_->TestRectVisible(moved.Offseted(painting_offset_));
}

}
