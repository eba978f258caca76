// SystemDraw's life on a device context: construction and release, the device's capabilities, the
// target queries and the switch between dots and device units on dot targets.
#include "SystemDraw.h"

#include "GdiInternal.h"

#include "foundation/NumericHelpers.h"
#include "services/SystemInfo.h"

namespace Jov {

namespace {

// The width from -UNBOUNDED to UNBOUNDED is 2 * 1073741823 = 2147483646, one below the largest
// int, so the size of the unclipped rectangle does not overflow.
const int UNBOUNDED = 0x3FFFFFFF;
const Rect unclipped(-UNBOUNDED, -UNBOUNDED, UNBOUNDED, UNBOUNDED);

const DeviceCaps* deviceCapsOverride;

}

GdiCalls& GetGdiCalls()
{
    static GdiCalls calls = { StartDocA, StartPage, EndPage, EndDoc, AbortDoc, ExtTextOutW };
    return calls;
}

void SetDeviceCapsOverride(const DeviceCaps* caps)
{
    // Only the pointer is kept, so the caps must outlive their use here; null returns to the
    // device's own answers.
    deviceCapsOverride = caps;
}

const DeviceCaps* GetDeviceCapsOverride()
{
    return deviceCapsOverride;
}

SystemDraw::SystemDraw()
    : page_(0, 0), native_page_(0, 0), native_dpi_(0, 0), device_flags_(0), native_level_(0),
      saved_origin_(0, 0), device_visible_(unclipped), text_color_(COLORREF(-1)),
      brush_color_(Color::FromRaw(dword(-1))), initial_brush_(nullptr), brush_(nullptr), initial_pen_(nullptr), pen_(nullptr), pen_width_(0),
      pen_color_(Color::FromRaw(dword(-1))), base_flags_(TargetScreen), hdc_(nullptr), origin_(0, 0),
      gdi_shift_(0, 0)
{
}

SystemDraw::SystemDraw(HDC hdc) : SystemDraw()
{
    hdc_ = hdc;
    InitDevice();
}

SystemDraw::~SystemDraw()
{
    if (hdc_)
        ReleaseStates();
}

void SystemDraw::InitDevice()
{
    // The handles are forgotten, not deleted: a pen or brush still held must go through
    // ReleaseGdiObjects first.
    ResetObjectCaches();
    SetBkMode(hdc_, TRANSPARENT);
    SetTextAlign(hdc_, TA_BASELINE);
    POINT p = { 0, 0 };
    GetViewportOrgEx(hdc_, &p);
    origin_ = Point64(p.x, p.y);
    gdi_shift_ = Point64(0, 0);
    SetVisibleRect(unclipped);
    ReadDeviceCaps();
}

// Every window's context answers the display's facts, so those of the first one serve the others
// while the display's facts are kept (ScreenDraw.h).
void SystemDraw::ReadDeviceCaps()
{
    // An override wins and leaves the kept window caps alone. A context without a window, such as
    // a printer's or a memory bitmap's, is asked each time.
    const DeviceCaps* caps = GetDeviceCapsOverride();
    bool window = !caps && WindowFromDC(hdc_);
    if (window)
        caps = KeptWindowDeviceCaps();
    if (caps) {
        page_ = native_page_ = caps->page;
        native_dpi_ = caps->dpi;
        device_flags_ = caps->flags;
        return;
    }
    native_page_ = page_ = GetDeviceCapsSize(HORZRES, VERTRES);
    native_dpi_ = GetDeviceCapsSize(LOGPIXELSX, LOGPIXELSY);
    device_flags_ = 0;
    if (GetDeviceCaps(hdc_, RASTERCAPS) & RC_PALETTE) {
        device_flags_ |= PALETTE_DEVICE;
        if (GetDeviceCaps(hdc_, SIZEPALETTE) != 256)
            device_flags_ |= ODD_PALETTE_SIZE;
    }
    // Both must be 1: a device with 1 bit per pixel in 4 planes shows 16 colours.
    if (GetDeviceCaps(hdc_, BITSPIXEL) == 1 && GetDeviceCaps(hdc_, PLANES) == 1)
        device_flags_ |= MONOCHROME;
    if (window)
        KeepWindowDeviceCaps(DeviceCaps{native_page_, native_dpi_, device_flags_});
}

void SystemDraw::ReleaseStates()
{
    // Popping to the bottom brings back the clip and origin from before the first push and deletes
    // each saved region.
    while (!states_.IsEmpty())
        PopState();
    ReleaseGdiObjects();
}

// Code that draws with GDI directly gives it logical coordinates: GDI gets the whole origin for it.
HDC SystemDraw::BeginGdiAccess()
{
    PushState();
    if (gdi_shift_ != Point64(0, 0)) {
        Point o = GetOffset();
        // GDI subtracts the window origin, so an offset of 100 is set as -100. The PopState in
        // EndGdiAccess calls ApplyOrigin, which divides the origin between GDI and gdi_shift_
        // again.
        SetWindowOrgEx(hdc_, -o.x, -o.y, nullptr);
    }
    return hdc_;
}

void SystemDraw::EndGdiAccess()
{
    ReleaseGdiObjects();
    PopState();
}

void SystemDraw::FlushGdi()
{
    GdiFlush();
}

void SystemDraw::ResetTargetFlags()
{
    base_flags_ = TargetScreen;
}

Size SystemDraw::GetDeviceCapsSize(int index_x, int index_y) const
{
    return Size(GetDeviceCaps(hdc_, index_x), GetDeviceCaps(hdc_, index_y));
}

Point SystemDraw::LogicalToDevice(Point p) const
{
    // The shift must be added before LPtoDP, because the context's window origin does not include
    // it.
    p = ToGdi(p);
    POINT q = { p.x, p.y };
    LPtoDP(hdc_, &q, 1);
    return Point(q.x, q.y);
}

Rect SystemDraw::LogicalToDevice(const Rect& r) const
{
    Rect g = ToGdiHeld(r);
    POINT q[2] = { { g.left, g.top }, { g.right, g.bottom } };
    LPtoDP(hdc_, q, 2);
    return Rect(q[0].x, q[0].y, q[1].x, q[1].y);
}

Point SystemDraw::DeviceToLogical(Point p) const
{
    POINT q = { p.x, p.y };
    DPtoLP(hdc_, &q, 1);
    return FromGdi(Point(q.x, q.y));
}

Point SystemDraw::GetOffset() const
{
    return Point(ClampToInt(double(origin_.x)), ClampToInt(double(origin_.y)));
}

int SystemDraw::GetTargetFlags() const
{
    // A dot target reports native units only while native_level_ is above 0; other targets always
    // do.
    if (native_level_ == 0 && (base_flags_ & TargetDots))
        return base_flags_ | TargetBandedData;
    return base_flags_ | TargetBandedData | TargetNativeUnits;
}

Size SystemDraw::GetPageExtent() const
{
    return native_level_ && (base_flags_ & TargetDots) ? native_page_ : page_;
}

Size SystemDraw::GetNativeResolution() const
{
    return IsDotTarget() ? native_dpi_ : Size(96, 96);
}

int SystemDraw::GetStateDepth() const
{
    return states_.GetCount();
}

void SystemDraw::BeginNativeUnits()
{
    if (GetUnitsPerInch() == native_dpi_)
        return;
    if (++native_level_ == 1) {
        // MM_TEXT makes a unit one device pixel, so the origin is converted too: at 300 dpi, 600
        // dots become 300 pixels. The origin in dots is kept for VisibleOrigin and EndNativeUnits.
        SetMapMode(hdc_, MM_TEXT);
        saved_origin_ = origin_;
        Point o = GetOffset();
        ToNativeUnits(o);
        origin_ = Point64(o.x, o.y);
        ApplyOrigin();
    }
}

// A device whose resolution is 600 dpi is in native units already, and its BeginNativeUnits counts
// nothing: the level must not go below 0 on the End that follows.
void SystemDraw::EndNativeUnits()
{
    if (native_level_ <= 0 || GetUnitsPerInch() != native_dpi_)
        return;
    if (--native_level_ == 0) {
        // SetDotsMapping sets the window origin to 0, so ApplyOrigin must come after it. Putting
        // the saved origin back, instead of converting the current one, avoids rounding.
        SetDotsMapping();
        origin_ = saved_origin_;
        ApplyOrigin();
    }
}

void SystemDraw::SetDotsMapping()
{
    // The mode comes first because GDI ignores extents under MM_TEXT. With 600 window units to
    // native_dpi_ viewport units, dot 100 lands on pixel 50 at 300 dpi.
    SetMapMode(hdc_, MM_ANISOTROPIC);
    SetViewportExtEx(hdc_, native_dpi_.cx, native_dpi_.cy, nullptr);
    SetViewportOrgEx(hdc_, 0, 0, nullptr);
    SetWindowExtEx(hdc_, 600, 600, nullptr);
    SetWindowOrgEx(hdc_, 0, 0, nullptr);
}

bool SystemDraw::IsScreenTargetOnNT(const Draw& w)
{
    return w.IsScreenTarget() && IsWindowsNT();
}

}
