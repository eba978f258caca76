// SystemDraw's state stack: origin, clip region and visible rectangle saved and restored, offsets
// and clips pushed. The device context keeps the clip in device coordinates and the origin as its
// window origin.
#include "SystemDraw.h"

#include "foundation/NumericHelpers.h"

namespace Jov {

namespace {

// The visible rectangle seen from an origin moved by p: a side that would pass the int range stays at
// its end, so that a target scrolled near the range's end still shows the rows it has there.
Rect SeenFrom(const Rect& r, Point p)
{
    auto moved = [](int v, int d) { return ClampToInt(double(int64(v) - d)); };
    return Rect(moved(r.left, p.x), moved(r.top, p.y), moved(r.right, p.x), moved(r.bottom, p.y));
}

}

void SystemDraw::ApplyOrigin()
{
    SetWindowOrgEx(hdc_, -origin_.x, -origin_.y, nullptr);
}

void SystemDraw::PushState()
{
    SavedState& s = states_.AddNew();
    s.origin = origin_;
    s.visible = visible_;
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
    visible_ = s.visible;
    SelectClipRgn(hdc_, s.clip);
    ApplyOrigin();
    if (s.clip)
        DeleteObject(s.clip);
    states_.DropLast();
}

void SystemDraw::PushOffset(Point p)
{
    PushState();
    origin_ += p;
    visible_ = SeenFrom(visible_, p);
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
    Point p = r.TopLeft();
    origin_ += p;
    bool result = ClipIntersect(r);
    visible_ = SeenFrom(visible_, p);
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
    if (r.Contains(visible_))
        visible_ = Rect(0, 0, 0, 0);
    return CombineClip(r, RGN_DIFF);
}

bool SystemDraw::ClipIntersect(const Rect& r)
{
    visible_.Intersect(r);
    return CombineClip(r, RGN_AND);
}

bool SystemDraw::TestRectVisible(const Rect& r) const
{
    RECT rect = { r.left, r.top, r.right, r.bottom };
    return RectVisible(hdc_, &rect) != 0;
}

}
