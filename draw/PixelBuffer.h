// PixelBuffer: the writable picture that becomes an Image. It owns cx * cy premultiplied pixels, row-
// major from the top row, without padding, with a hot spot, a second spot and the physical size in
// dots (1/600 inch). Unlike a std::vector of pixels it is never copied by value: it hands its pixels
// over to an Image or to another buffer, and copies only when asked (CopyFrom). A buffer made with a
// size starts all zero, that is transparent.
#pragma once

#include "draw/Pixel.h"
#include "foundation/Point.h"
#include "foundation/Types.h"

namespace Jov {

class Image;
class ImageDraw;

// The alpha class of a picture, found by scanning its alpha bytes once.
enum ImageKind {
    IMAGE_UNKNOWN = 0,   // not scanned yet
    IMAGE_EMPTY   = 1,   // every alpha 0, or no pixels
    IMAGE_ALPHA   = 2,   // some alpha strictly between 0 and 255
    IMAGE_MASK    = 3,   // alphas 0 and 255 only, at least one 0
    IMAGE_OPAQUE  = 4,   // every alpha 255
};

class PixelBuffer : NoCopy {
public:
    PixelBuffer();
    PixelBuffer(int cx, int cy);
    PixelBuffer(Size size);
    // Takes the image's pixels (without copying when nothing else shares them); the image is left empty.
    PixelBuffer(Image& img);
    // Takes the image the target has drawn (ImageDraw.cpp).
    PixelBuffer(ImageDraw& w);
    ~PixelBuffer();

    // Zero pixels of the size, kind unknown, spots and dots 0. The sides must not be negative, and a
    // buffer beyond 2 GB is out of memory.
    void Create(int cx, int cy);
    void Create(Size size)                  { Create(size.cx, size.cy); }
    void Clear();

    PixelBuffer& operator=(Image& img);
    // Takes the other buffer's pixels, size, spots and dots; the other is left empty, the kind unknown.
    PixelBuffer& operator=(PixelBuffer& b);
    void TakeOver(Image& img);
    // Takes everything of the other buffer, kind included.
    void MoveFrom(PixelBuffer& b);
    // A deep copy of the other buffer, kind included.
    void CopyFrom(const PixelBuffer& b);
    void CopySpots(const Image& img);

    Size   GetSize() const                  { return Size(cx_, cy_); }
    int    GetWidth() const                 { return cx_; }
    int    GetHeight() const                { return cy_; }
    int    GetPixelCount() const            { return cx_ * cy_; }
    bool   IsEmpty() const                  { return cx_ == 0 || cy_ == 0; }

    Pixel*       Pixels()                   { return pixels_; }
    const Pixel* Pixels() const             { return pixels_; }
    operator Pixel*()                       { return pixels_; }
    operator const Pixel*() const           { return pixels_; }
    Pixel*       operator[](int row)        { return pixels_ + intptr_t(row) * cx_; }
    const Pixel* operator[](int row) const  { return pixels_ + intptr_t(row) * cx_; }
    Pixel*       Begin()                    { return pixels_; }
    Pixel*       End()                      { return pixels_ + GetPixelCount(); }

    int    GetKind() const                  { return kind_; }
    void   SetKind(int kind)                { kind_ = kind; }
    // The kind by the alpha bytes, whatever kind is set.
    ImageKind ScanKind() const;

    Point  GetHotSpot() const               { return hotSpot_; }
    void   SetHotSpot(Point p)              { hotSpot_ = p; }
    Point  GetSecondSpot() const            { return secondSpot_; }
    void   SetSecondSpot(Point p)           { secondSpot_ = p; }
    // The physical size in dots of 1/600 inch; 0 on an axis where it is unknown.
    Size   GetPhysicalSize() const          { return dots_; }
    void   SetPhysicalSize(Size dots)       { dots_ = dots; }
    // Pixels per inch on each axis (size * 600 / dots, truncated); 0 where the dots are unknown.
    Size   GetResolution() const;
    // Dots from pixels per inch; an axis whose dpi is not positive gets 0 (unknown).
    void   SetResolution(Size dpi);

    // Like Create, without the zero fill: only for producers that write every pixel before the buffer
    // is read.
    void   CreateUnfilled(int cx, int cy);
    // Frees the pixel array but keeps the size, spots, dots and kind: what a paint-only image keeps
    // once device bitmaps hold its picture. Pixels() is null afterwards.
    void   DropPixels();

private:
    int    kind_;
    int    cx_, cy_;
    Pixel* pixels_;
    Point  hotSpot_;
    Point  secondSpot_;
    Size   dots_;

    void   Reset();
};

}
