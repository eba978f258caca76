// The back buffer: a compatible bitmap in a memory context, painted and copied whole to its target.
#include "BackDraw.h"

#include "ScreenDraw.h"

namespace Jov {

BackDraw::BackDraw()
    : old_bitmap_(nullptr), bitmap_(nullptr), bitmap_size_(0, 0), painting_check_(nullptr), painting_offset_(0, 0)
{
}

BackDraw::~BackDraw()
{
    Destroy();
}

void BackDraw::Create(SystemDraw& compatible, Size size)
{
    Destroy();
    bitmap_size_ = size;
    bitmap_ = CreateCompatibleBitmap(compatible.GetHandle(), size.cx, size.cy);
    hdc_ = CreateCompatibleDC(compatible.GetHandle());
    if (UsesPalette()) {
        SelectPalette(hdc_, GetFrameworkPalette(), FALSE);
        RealizePalette(hdc_);
    }
    old_bitmap_ = SelectObject(hdc_, bitmap_);
    InitDevice();
    visible_ = Rect(Point(0, 0), size);
}

void BackDraw::Put(SystemDraw& target, Point p)
{
    SetWindowOrgEx(hdc_, 0, 0, nullptr);
    BitBlt(target.GetHandle(), p.x, p.y, bitmap_size_.cx, bitmap_size_.cy, hdc_, 0, 0, SRCCOPY);
}

void BackDraw::Destroy()
{
    if (!hdc_)
        return;
    ReleaseStates();
    SelectObject(hdc_, old_bitmap_);
    DeleteDC(hdc_);
    DeleteObject(bitmap_);
    hdc_ = nullptr;
    bitmap_ = nullptr;
}

void BackDraw::SetPaintingCheck(Draw* w, Point offset)
{
    painting_check_ = w;
    painting_offset_ = offset;
}

bool BackDraw::TestRectVisible(const Rect& r) const
{
    Rect moved = r.Offseted(origin_);
    if (!moved.Intersects(Rect(Point(0, 0), bitmap_size_)))
        return false;
    return !painting_check_ || painting_check_->TestRectVisible(moved.Offseted(painting_offset_));
}

}
