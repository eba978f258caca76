// SystemDraw's state stack: origin, clip region and visible rectangle saved and restored, offsets
// and clips pushed. The device context keeps the clip in device coordinates and the origin as its
// window origin (SystemDrawPlace.cpp); the visible rectangle is kept on the device too.
#include "SystemDraw.h"

#include "foundation/NumericHelpers.h"

namespace Jov {

namespace {

// r moved by p in 64 bits, each side held to the int range: a target whose origin lies near the range's
// end keeps its visible rows there.
Rect Moved(const Rect& r, Point64 p, int sign)
{
    auto moved = [&](int v, int64 d) { return ClampToInt(double(int64(v) + sign * d)); };
    return Rect(moved(r.left, p.x), moved(r.top, p.y), moved(r.right, p.x), moved(r.bottom, p.y));
}

}

Point64 SystemDraw::VisibleOrigin() const
{
    return native_level_ ? saved_origin_ : origin_;
}

void SystemDraw::SetVisibleRect(const Rect& r)
{
    device_visible_ = Moved(r, VisibleOrigin(), 1);
}

Rect SystemDraw::GetVisibleRect() const
{
    return Moved(device_visible_, VisibleOrigin(), -1);
}

void SystemDraw::PushState()
{
    SavedState& s = states_.AddNew();
    s.origin = origin_;
    s.visible = device_visible_;
    s.clip = CreateRectRgn(0, 0, 0, 0);
    if (GetClipRgn(hdc_, s.clip) <= 0) {
        DeleteObject(s.clip);
        s.clip = nullptr;
    }
}

// A pop without its push finds nothing to restore and does nothing.
void SystemDraw::PopState()
{
    if (states_.IsEmpty())
        return;
    SavedState& s = states_.Top();
    origin_ = s.origin;
    device_visible_ = s.visible;
    SelectClipRgn(hdc_, s.clip);
    ApplyOrigin();
    if (s.clip)
        DeleteObject(s.clip);
    states_.DropLast();
}

void SystemDraw::PushOffset(Point p)
{
    PushState();
    origin_.x += p.x;
    origin_.y += p.y;
    ApplyOrigin();
}

bool SystemDraw::PushClip(const Rect& r)
{
    PushState();
    return ClipIntersect(r);
}

bool SystemDraw::PushClipOffset(const Rect& r)
{
    PushState();
    bool result = ClipIntersect(r);
    origin_.x += r.left;
    origin_.y += r.top;
    ApplyOrigin();
    return result;
}

// A rectangle given backwards is empty; the platform's region of it would be the rectangle turned
// round, which a clip to it would let paint and an exclusion of it would cut away.
bool SystemDraw::CombineClip(const Rect& r, int mode)
{
    Rect d = r.IsEmpty() ? Rect(0, 0, 0, 0) : LogicalToDevice(r);
    HRGN rgn = CreateRectRgn(d.left, d.top, d.right, d.bottom);
    int kind = ExtSelectClipRgn(hdc_, rgn, mode);
    DeleteObject(rgn);
    return kind == SIMPLEREGION || kind == COMPLEXREGION;
}

bool SystemDraw::ClipExclude(const Rect& r)
{
    if (Moved(r, VisibleOrigin(), 1).Contains(device_visible_))
        SetVisibleRect(Rect(0, 0, 0, 0));
    return CombineClip(r, RGN_DIFF);
}

bool SystemDraw::ClipIntersect(const Rect& r)
{
    device_visible_.Intersect(Moved(r, VisibleOrigin(), 1));
    return CombineClip(r, RGN_AND);
}

bool SystemDraw::TestRectVisible(const Rect& r) const
{
    Rect g = ToGdiHeld(r);
    RECT rect = { g.left, g.top, g.right, g.bottom };
    return RectVisible(hdc_, &rect) != 0;
}

}
