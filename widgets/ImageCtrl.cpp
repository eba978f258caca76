#include "widgets/ImageCtrl.h"

#include "draw/DrawInterface.h"

#include <algorithm>

namespace Jov {

ImageCtrl& ImageCtrl::SetImage(const Image& m)
{
    image_ = m;
    Refresh();
    return *this;
}

void ImageCtrl::Paint(Draw& w)
{
    if (image_.IsEmpty())
        return;
    Size view = GetSize();
    Size sz = GetStdSize();
    w.PutImage((view.cx - sz.cx) / 2, (view.cy - sz.cy) / 2, image_);
}

Size ImageCtrl::GetMinSize() const
{
    return image_.GetSize();
}

Size ImageCtrl::GetStdSize() const
{
    return image_.GetSize();
}

// The products of the view and drawing sides are taken in 64 bits: a drawing read from a stream may
// have any size, and W x dy overflows an int long before either side is absurd. For sides of one sign
// the quotient lies within the view; the clamp keeps a drawing of mixed signs there too.
Rect Picture::GetTargetRect(Size view) const
{
    Rect r(0, 0, view.cx, view.cy);
    if (!keep_ratio)
        return r;
    int64 dx = drawing.size.cx, dy = drawing.size.cy;
    int64 W = view.cx, H = view.cy;
    if (W * dy < H * dx) {
        if (dx != 0) {
            int h = int(std::max<int64>(0, std::min<int64>(H, W * dy / dx)));
            r.top = (view.cy - h) / 2;
            r.bottom = r.top + h;
        }
    }
    else if (dy != 0) {
        int w = int(std::max<int64>(0, std::min<int64>(W, H * dx / dy)));
        r.left = (view.cx - w) / 2;
        r.right = r.left + w;
    }
    return r;
}

void Picture::Paint(Draw& w)
{
    Size view = GetSize();
    w.FillRect(0, 0, view.cx, view.cy, background);
    if (IsNull(drawing))
        return;
    Rect r = GetTargetRect(view);
    w.ClipAndMove(r);
    w.PutDrawing(0, 0, r.GetWidth(), r.GetHeight(), drawing);
    w.Restore();
}

}
