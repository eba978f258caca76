// A Draw on a 32-bit DIB section, for the rich-text benchmarks: text through the cached font handles
// and ExtTextOutW, rectangles as DC-brush fills and inversions, offsets kept here, clips ignored
// (the benchmarks paint inside the buffer). It stands in for the back buffer of the GDI target.
// FIXME: paint into the GDI target's back buffer once the drawing library has it, and drop this.
#pragma once

#include "draw/DrawInterface.h"
#include "draw/FontHandle.h"
#include "foundation/Vector.h"

#include <windows.h>

namespace JovBench {

// Owns its device context and bitmap. The offset is the only state that is saved, and every push,
// a clip's included, puts one entry on the same stack, so each needs its own PopState.
class BufferDraw : public Jov::Draw {
public:
    BufferDraw(int cx, int cy);
    ~BufferDraw();

    // The handle stays the object's own. Raw calls on it use buffer pixels, without offset_.
    HDC  GetDC() const { return dc_; }
    void Clear();

    int        GetTargetFlags() const override                 { return Jov::TargetScreen | Jov::TargetNativeUnits; }
    Jov::Size  GetPageExtent() const override                  { return size_; }
    // The buffer in the caller's coordinates, hence the subtraction: with an offset of (10, 20),
    // an 800 x 600 buffer runs from (-10, -20) to (790, 580).
    Jov::Rect  GetVisibleRect() const override                 { return Jov::Rect(Jov::Point(0, 0), size_) - offset_; }
    bool       TestRectVisible(const Jov::Rect& r) const override { return r.Intersects(GetVisibleRect()); }
    void  PushState() override                                 { states_.Add(offset_); }
    // Needs an earlier push that has not been popped yet.
    void  PopState() override                                  { offset_ = states_.Pop(); }
    void  PushOffset(Jov::Point p) override                    { PushState(); offset_ += p; }
    // Pushes although it clips nothing, because the caller pops after it; ClipExclude and
    // ClipIntersect push nothing and take no pop.
    bool  PushClip(const Jov::Rect&) override                  { PushState(); return true; }
    bool  PushClipOffset(const Jov::Rect& r) override          { PushOffset(r.TopLeft()); return true; }
    bool  ClipExclude(const Jov::Rect&) override               { return true; }
    bool  ClipIntersect(const Jov::Rect&) override             { return true; }
    void  EmitRect(int x, int y, int cx, int cy, Jov::Color color) override;
    // This and the other empty Emit methods draw nothing, so a measured time holds no GDI work for
    // images, lines or shapes.
    void  EmitImage(int, int, int, int, const Jov::Image&, const Jov::Rect&, Jov::Color) override {}
    void  EmitLine(int, int, int, int, int, Jov::Color) override {}
    void  EmitPolyPolyline(const Jov::Point*, int, const int*, int, int, Jov::Color, Jov::Color) override {}
    void  EmitPolyPolyPolygon(const Jov::Point*, int, const int*, int, const int*, int, Jov::Color, int, Jov::Color,
                              Jov::uint64, Jov::Color) override {}
    void  EmitArc(const Jov::Rect&, Jov::Point, Jov::Point, int, Jov::Color) override {}
    void  EmitEllipse(const Jov::Rect&, Jov::Color, int, Jov::Color) override {}
    void  EmitText(int x, int y, int angle, const Jov::wchar* text, Jov::Font font, Jov::Color ink, int n,
                   const int* dx) override;

private:
    Jov::Size               size_;
    HDC                     dc_;
    HBITMAP                 bitmap_;
    // The bitmap the device context came with, selected again before the destructor frees
    // anything.
    HGDIOBJ                 old_;
    // The sum of the offsets in force, added to the position in EmitRect and EmitText.
    Jov::Point              offset_;
    Jov::Vector<Jov::Point> states_;
};

inline BufferDraw::BufferDraw(int cx, int cy) : size_(cx, cy), offset_(0, 0)
{
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = cx;
    // A negative height makes the bitmap top-down, with its first row in memory at the top.
    bi.bmiHeader.biHeight = -cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    // Text leaves the pixels between its strokes as they are.
    SetBkMode(dc_, TRANSPARENT);
    SetTextAlign(dc_, TA_TOP | TA_LEFT);
    // A stock brush whose colour EmitRect sets, so no brush is created or deleted per fill. It
    // must stay selected, as PATCOPY paints with whatever brush the context holds.
    SelectObject(dc_, GetStockObject(DC_BRUSH));
}

inline BufferDraw::~BufferDraw()
{
    // GDI does not delete a bitmap while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

inline void BufferDraw::Clear()
{
    // Covers the whole buffer whatever the offset is, and WHITENESS uses no brush.
    PatBlt(dc_, 0, 0, size_.cx, size_.cy, WHITENESS);
}

inline void BufferDraw::EmitRect(int x, int y, int cx, int cy, Jov::Color color)
{
    if (Jov::IsNull(color))
        return;
    x += offset_.x;
    y += offset_.y;
    // The invert colour is a marker and no ink, so it is caught before the brush is set. Inverting
    // the same rectangle twice restores its pixels.
    if (color == Jov::InvertColor()) {
        PatBlt(dc_, x, y, cx, cy, DSTINVERT);
        return;
    }
    SetDCBrushColor(dc_, color.Packed());
    PatBlt(dc_, x, y, cx, cy, PATCOPY);
}

inline void BufferDraw::EmitText(int x, int y, int angle, const Jov::wchar* text, Jov::Font font, Jov::Color ink,
                                 int n, const int* dx)
{
    // The angle only picks the font handle; the position is not turned. The font stays selected
    // afterwards.
    SelectObject(dc_, Jov::GetFontHandle(font, angle));
    SetTextColor(dc_, ink.Packed());
    // n counts the characters, so the text needs no terminator. With a null dx GDI uses the font's
    // own advances; otherwise dx holds one for each character.
    ExtTextOutW(dc_, x + offset_.x, y + offset_.y, 0, nullptr, reinterpret_cast<const WCHAR*>(text), n, dx);
}

}
