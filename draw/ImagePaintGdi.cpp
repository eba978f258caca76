// The image blocks' GDI side: the hooks, the paint that chooses a way by the image's kind, and the
// list and count of the GDI objects cached on blocks, evicted least recently painted first.
#include "ImagePaint.h"

#include "GdiInternal.h"
#include "ScreenContext.h"
#include "SystemDraw.h"

#include "services/SystemInfo.h"

#include <cstring>
#include <initializer_list>

namespace Jov {

int GdiObjectCount;

namespace {

bool noAlphaBlend;

void HookInit(ImageData& data)                  { data.PlatformInit(); }
void HookRelease(ImageData& data)               { data.PlatformRelease(); }
int  HookObjectCount(const ImageData& data)     { return data.GetGdiObjectCount(); }
void HookPaint(ImageData& data, SystemDraw& w, int x, int y, const Rect& src, Color c)
{
    data.PaintGdi(w, x, y, src, c);
}

// The mask clears the opaque pixels of a copy of the background, the colours (black where
// transparent) are ORed in, and the copy goes back: GDI turns the mask's 0 bits into black and its 1
// bits into white when it blits them into colour.
void PaintMasked(const ImageData& data, HDC dc, int x, int y, const Rect& sr, Color c, bool screen)
{
    Size size = data.buffer.GetSize();
    Size ssz = sr.GetSize();
    ScratchSurface mem(dc, size, screen);
    if (!mem)
        return;
    BitBlt(mem, 0, 0, ssz.cx, ssz.cy, dc, x, y, SRCCOPY);
    BlitSource mem2(dc, data.platform.maskBitmap, screen);
    BitBlt(mem, 0, 0, ssz.cx, ssz.cy, mem2, sr.left, sr.top, SRCAND);
    if (IsNull(c)) {
        mem2.Select(data.platform.colorBitmap);
        BitBlt(mem, 0, 0, ssz.cx, ssz.cy, mem2, sr.left, sr.top, SRCPAINT);
    }
    else {
        HBRUSH brush = CreateSolidBrush(c.Packed());
        HGDIOBJ oldBrush = SelectObject(mem, brush);
        // Destination OR (brush AND NOT source): the brush colour where the mask is 0.
        BitBlt(mem, 0, 0, ssz.cx, ssz.cy, mem2, sr.left, sr.top, 0xBA0B09);
        SelectObject(mem, oldBrush);
        DeleteObject(brush);
    }
    BitBlt(dc, x, y, ssz.cx, ssz.cy, mem, 0, 0, SRCCOPY);
}

// No objects are made: the source rows are blended into a copy of the target area.
void PaintBlended(const ImageData& data, SystemDraw& w, int x, int y, const Rect& sr, Color c, const Pixel* pixels)
{
    if (!pixels)
        return;
    Size ssz = sr.GetSize();
    DIBSurface surface(w, x, y, ssz.cx, ssz.cy);
    Pixel* to = surface.GetPixels();
    if (!to)
        return;
    int width = data.buffer.GetWidth();
    for (int row = sr.top; row < sr.bottom; row++, to += ssz.cx) {
        const Pixel* from = pixels + intptr_t(row) * width + sr.left;
        if (IsNull(c))
            AlphaBlendRow(to, from, ssz.cx);
        else
            AlphaBlendColorRow(to, from, ssz.cx, c);
    }
}

}

int GdiObjectLimit()
{
    static const int limit = IsWindowsNT() ? 250 : 100;
    return limit;
}

void SetNoAlphaBlend(bool off)
{
    noAlphaBlend = off;
}

bool IsNoAlphaBlend()
{
    return noAlphaBlend;
}

ImageData& GdiImageList()
{
    static ImageData head;
    return head;
}

// The least recently painted blocks lose their objects while the count is past keep; a count that
// no listed block explains stops the loop rather than spinning on an empty list.
void ReleaseImageGdiObjects(int keep)
{
    ImageData& head = GdiImageList();
    while (GdiObjectCount > keep && !head.IsSelfLinked()) {
        ImageData* first = head.GetNext();
        first->PlatformRelease();
        first->Unlink();
    }
}

void RegisterGdiImageHooks()
{
    ImageDataHooks hooks = { HookInit, HookRelease, HookObjectCount, HookPaint };
    InstallImageDataHooks(hooks);
}

void ImageData::PlatformInit()
{
    platform.cursorId = 0;
    platform.colorBitmap = nullptr;
    platform.maskBitmap = nullptr;
    platform.alphaDib = nullptr;
    platform.alphaDibBits = nullptr;
}

// The objects of a paint-only block whose pixels were dropped left the count at the drop.
void ImageData::PlatformRelease()
{
    bool counted = !(paintOnly && !buffer.Pixels());
    for (HBITMAP__* h : { platform.colorBitmap, platform.maskBitmap, platform.alphaDib })
        if (h) {
            ForgetBlitBitmap(h);
            DeleteObject(h);
            if (counted)
                GdiObjectCount--;
        }
    platform.colorBitmap = nullptr;
    platform.maskBitmap = nullptr;
    platform.alphaDib = nullptr;
    platform.alphaDibBits = nullptr;
}

int ImageData::GetGdiObjectCount() const
{
    return !!platform.colorBitmap + !!platform.maskBitmap + !!platform.alphaDib;
}

void ImageData::DropPaintOnlyPixels()
{
    buffer.DropPixels();
    Unlink();
    GdiObjectCount -= GetGdiObjectCount();
}

void ImageData::CreateColorBitmap(HDC dc, const Pixel* pixels)
{
    Size size = buffer.GetSize();
    HDC dibDc = CreateCompatibleDC(dc);
    Pixel* bits;
    HBITMAP dib = CreateDib32(dibDc, size.cx, size.cy, bits);
    if (dib) {
        memcpy(bits, pixels, size_t(size.cx) * size.cy * sizeof(Pixel));
        HGDIOBJ oldDib = SelectObject(dibDc, dib);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, size.cx, size.cy);
        if (bitmap) {
            HDC bitmapDc = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(bitmapDc, bitmap);
            BitBlt(bitmapDc, 0, 0, size.cx, size.cy, dibDc, 0, 0, SRCCOPY);
            SelectObject(bitmapDc, old);
            DeleteDC(bitmapDc);
            platform.colorBitmap = bitmap;
            GdiObjectCount++;
        }
        SelectObject(dibDc, oldDib);
        DeleteObject(dib);
    }
    DeleteDC(dibDc);
}

// Each way returns whether the block's objects for it exist (and painted); a failed creation counts
// nothing and paints nothing. A paint-only block whose pixels were dropped paints only from the
// objects it kept.
void ImageData::PaintGdi(SystemDraw& w, int x, int y, const Rect& src, Color c)
{
    ReleaseImageGdiObjects(GdiObjectLimit());
    HDC dc = w.GetHandle();
    Size size = buffer.GetSize();
    Rect sr = src;
    sr.Intersect(Rect(Point(0, 0), size));
    if (sr.IsEmpty())
        return;
    Size ssz = sr.GetSize();
    int kind = GetKind();
    if (kind == IMAGE_EMPTY)
        return;
    if (kind == IMAGE_OPAQUE && !IsNull(c)) {
        w.FillGdiRect(Rect(Point(x, y), ssz), c);
        return;
    }
    const Pixel* pixels = buffer.Pixels();
    if (kind == IMAGE_OPAQUE && pixels && paintCount == 0 && sr.GetSize() == size && IsWindowsNT() &&
        (w.GetTargetFlags() & TargetScreen)) {
        SetSurface(dc, x, y, size.cx, size.cy, pixels);
        paintCount++;
        return;
    }
    bool dropped = !pixels;
    if (!dropped) {
        Unlink();
        LinkBefore(&GdiImageList());
    }
    bool held = false;
    bool screen = w.GetTargetFlags() & TargetScreen;
    if (kind == IMAGE_OPAQUE) {
        if (!platform.colorBitmap && pixels)
            CreateColorBitmap(dc, pixels);
        if (platform.colorBitmap) {
            BlitSource mem(dc, platform.colorBitmap, screen);
            BitBlt(dc, x, y, ssz.cx, ssz.cy, mem, sr.left, sr.top, SRCCOPY);
            held = true;
        }
    }
    else if (kind == IMAGE_MASK) {
        if (!platform.maskBitmap && pixels) {
            Vector<Pixel> masked;
            masked.Resize(size.cx * size.cy);
            platform.maskBitmap = CreateMaskBitmap(pixels, size, size, size, masked.Begin());
            if (platform.maskBitmap)
                GdiObjectCount++;
            if (!platform.colorBitmap)
                CreateColorBitmap(dc, masked.Begin());
        }
        held = platform.maskBitmap && platform.colorBitmap;
        if (platform.maskBitmap && (held || !IsNull(c)))
            PaintMasked(*this, dc, x, y, sr, c, screen);
    }
    else if (GetAlphaBlendFunction() && IsNull(c) && !IsNoAlphaBlend()) {
        if (!platform.alphaDib && pixels) {
            Pixel* bits;
            platform.alphaDib = CreateDib32(ScreenDC(), size.cx, size.cy, bits);
            if (platform.alphaDib) {
                GdiObjectCount++;
                platform.alphaDibBits = bits;
                memcpy(bits, pixels, size_t(size.cx) * size.cy * sizeof(Pixel));
            }
        }
        if (platform.alphaDib) {
            BlitSource mem(dc, platform.alphaDib, screen);
            BLENDFUNCTION blend = { AC_SRC_OVER, 0, 255, AC_SRC_ALPHA };
            GetAlphaBlendFunction()(dc, x, y, ssz.cx, ssz.cy, mem, sr.left, sr.top, ssz.cx, ssz.cy, blend);
            held = true;
        }
    }
    else {
        PaintBlended(*this, w, x, y, sr, c, pixels ? pixels : platform.alphaDibBits);
        return;
    }
    if (paintOnly && held && !dropped)
        DropPaintOnlyPixels();
}

}
