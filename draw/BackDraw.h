// BackDraw: an off-screen bitmap compatible with another target, painted and then copied whole to
// it, so that a window paints without flicker. It can ask another target (the window it will be
// copied to) whether a rectangle is worth painting.
#pragma once

#include "draw/SystemDraw.h"

namespace Jov {

class BackDraw : public SystemDraw {
public:
    BackDraw();
    ~BackDraw() override;

    // A bitmap of the size compatible with the target, black as a new bitmap starts, with a new
    // memory context; the previous one is destroyed first. For a window's context, while the
    // display's facts are kept (ScreenDraw.h), the bitmap of an earlier buffer is used again when it
    // is large enough: painting does not touch fresh memory each time. Its part beyond the size is
    // clipped away, as if the bitmap had the size.
    void Create(SystemDraw& compatible, Size size);
    // Copies the whole buffer to the target at p (the buffer's window origin reset first).
    void Put(SystemDraw& target, Point p);
    void Destroy();

    // Rectangles of this buffer, moved by offset, are asked of w as well by TestRectVisible.
    void SetPaintingCheck(Draw* w, Point offset);

    // Within the bitmap, and visible on the painting check when there is one.
    bool TestRectVisible(const Rect& r) const override;

private:
    HGDIOBJ old_bitmap_;
    HBITMAP bitmap_;
    Size    bitmap_size_;    // the buffer's size; the bitmap may be larger
    Size    bitmap_extent_;
    bool    kept_;           // the bitmap goes back to be used again
    Draw*   painting_check_;
    Point   painting_offset_;
};

}
