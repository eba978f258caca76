#include "PaintBand.h"
#include "ParaPaint.h"

#include "draw/PartToPaint.h"
#include "draw/RichTextImg.h"
#include "foundation/NumericHelpers.h"

#include <algorithm>
#include <cstdlib>

namespace Jov {

namespace {

bool Before(int pageA, int64 a, int pageB, int64 b)
{
    return pageA < pageB || (pageA == pageB && a < b);
}

// Pixels by which a target that keeps its origin in single precision may place what lies up to
// `far` pixels from the origin: half a step of single precision at twice that distance (the origin
// itself may lie that far from the device's), at least 1 and at most PAINT_SLACK. Between 2^23 and
// 2^29 pixels down this is a fraction of PAINT_SLACK, and so is what the band takes in there.
int64 SinglePrecisionSlack(int64 far)
{
    int64 half = 1;
    for (int64 reach = int64(1) << 25; reach <= 2 * far && half < PAINT_SLACK; reach <<= 1)
        half <<= 1;
    return half;
}

}

int PaintSlack(const RichPaintParams& pi)
{
    if (IsNull(pi.codes_color))
        return SMALLEST_TEXT_REACH;
    const int marks = std::max(RichTextImg::Label().GetHeight(), 50 / 8) + std::abs(pi.zoom.Apply(7)) + 1;
    return SMALLEST_TEXT_REACH + marks;
}

PaintBand::PaintBand(const RichPaintParams& pi)
    : zoom_(pi.zoom), top_(pi.top), bottom_(pi.bottom), slack_(PaintSlack(pi)), spare_(0)
{
    // Single precision holds every integer up to 2^24: a band whose zoomed places lie within 2^23
    // of the origin is placed exactly.
    const int64 exact = 1 << 23;
    const int64 far = std::max(std::abs(int64(zoom_.Apply(top_.y))), std::abs(int64(zoom_.Apply(bottom_.y))));
    if (far > exact)
        spare_ = std::abs(int64(DivideByZoomUp(int(SinglePrecisionSlack(far)) + slack_, zoom_)));
}

PaintBand::Edges PaintBand::Widened(int64 reach) const
{
    return Edges{ int64(top_.y) - reach - spare_, int64(bottom_.y) + reach + spare_ };
}

bool PaintBand::Meets(int page, int64 top, int64 bottom, int64 reach) const
{
    const Edges band = Widened(reach);
    return !Before(page, bottom, top_.page, band.top) && Before(page, top, bottom_.page, band.bottom);
}

bool PaintBand::Above(int page, int64 bottom, int64 reach) const
{
    return Before(page, bottom, top_.page, Widened(reach).top);
}

bool PaintBand::Past(int page, int64 y) const
{
    return !Before(page, y, bottom_.page, Widened(0).bottom);
}

bool PaintBand::Shows(const Draw& w, int64 top, int64 bottom, int64 reach) const
{
    const int64 a = zoom_.Apply(ClampToInt(double(top)));
    const int64 b = zoom_.Apply(ClampToInt(double(bottom)));
    const int64 wide = std::abs(int64(zoom_.Apply(ClampToInt(double(reach))))) + slack_;
    return AnyPartToPaint(w, BandAcross(w, a, b, wide));
}

}
