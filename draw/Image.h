// Image: the immutable picture value (Value type 150) of every icon, cursor, button face and embedded
// picture. It is one pointer to a shared ImageData block, null for the empty image; copies share the
// block, like a std::shared_ptr to const pixels, but counted without atomics. Pictures are made in a
// PixelBuffer and handed over without copying; the block's serial number identifies the picture.
#pragma once

#include "draw/Color.h"
#include "draw/PixelBuffer.h"
#include "foundation/Rect.h"

namespace Jov {

struct ImageData;
struct ImageListEntry;
class SystemDraw;
class Stream;

class Image : public AssignValueTypeNo<Image, IMAGE_VALUE, Moveable<Image>> {
public:
    Image() : data_(nullptr) {}
    Image(const Image& img);
    // A new block that takes the buffer's pixels over; the empty image when a side is 0.
    Image(PixelBuffer& b);
    // A Null Value gives the empty image; otherwise the Value holds an Image.
    Image(const Value& v);
    Image(Image (*fn)());
    // The packed entry of an image list: its stored rows decoded, the rows after them transparent.
    Image(const ImageListEntry& entry);
    ~Image();

    Image& operator=(const Image& img);
    Image& operator=(PixelBuffer& b);
    void   Clear();

    // All of these are valid on the empty image.
    Size   GetSize() const;
    int    GetWidth() const                 { return GetSize().cx; }
    int    GetHeight() const                { return GetSize().cy; }
    int    GetPixelCount() const;
    bool   IsEmpty() const                  { return !data_; }
    Point  GetHotSpot() const;
    Point  GetSecondSpot() const;
    Size   GetPhysicalSize() const;
    Size   GetResolution() const;

    // Null for the empty image.
    const Pixel* Pixels() const;
    operator const Pixel*() const           { return Pixels(); }
    // The image must not be empty and the row must be in range.
    const Pixel* operator[](int row) const;

    // Scanned on the first request and kept with the pixels; IMAGE_EMPTY for the empty image.
    int    GetAlphaKind() const;
    // What was kept, IMAGE_UNKNOWN when never scanned; IMAGE_EMPTY for the empty image.
    int    GetKindNoScan() const;

    // The serial number of the pixel block; 0 for the empty image.
    int64  GetSerialId() const;
    // The same block (two empty images share).
    bool   SharesData(const Image& img) const { return GetSerialId() == img.GetSerialId(); }
    // The same pixel bytes; size, spots and dots are not compared.
    bool   operator==(const Image& img) const;
    bool   operator!=(const Image& img) const { return !(*this == img); }
    // HashBytes of the pixel bytes.
    unsigned GetHashValue() const;

    // The empty image gives a Null Value.
    operator Value() const;

    // The Win32 stock cursor the image was loaded from (0: none).
    int    GetCursorId() const;
    // The image must not be empty.
    void   SetCursorId(int id);

    // The source rectangle at (x, y) through the back end's paint hook (c not Null: the image as a
    // stencil in that colour); nothing for the empty image. (x, y) is a place as GDI is handed it
    // (SystemDraw::ToGdi): Draw::PutImage is the way for a logical place.
    void   Paint(SystemDraw& w, int x, int y, const Rect& src, Color c) const;

    // The standard cursors of Windows, each loaded once (ImageCursors.cpp).
    static Image ArrowCursor();
    static Image TextCursor();
    static Image WaitCursor();
    static Image CrossCursor();
    static Image ResizeTopLeftCursor();
    static Image ResizeBottomRightCursor();
    static Image ResizeTopRightCursor();
    static Image ResizeBottomLeftCursor();
    static Image ResizeHorzCursor();
    static Image ResizeLeftCursor();
    static Image ResizeRightCursor();
    static Image ResizeVertCursor();
    static Image ResizeTopCursor();
    static Image ResizeBottomCursor();
    static Image MoveCursor();
    static Image NotAllowedCursor();
    static Image HandCursor();

    // Version (packed int), size, hot spot and dots, then the pixel bytes. A load that fails leaves
    // the image as it was and the stream in its error state; the second spot is not stored.
    void   Serialize(Stream& s);

private:
    ImageData* data_;

    friend class PixelBuffer;
    friend struct ImageData;
};

// "Image (cx, cy)".
String ToTextOf(const Image& img);
String AsString(const Image& img);

// A copy of the pixels with new spots; the copy's kind is scanned again on demand.
Image CopyWithHotSpot(const Image& img, int x, int y);
Image CopyWithHotSpots(const Image& img, Point hot, Point second);

template <> struct RichValueTraits<Image> {
    static bool     TestNull(const Image& x)                  { return x.IsEmpty(); }
    static unsigned HashValue(const Image& x)                 { return x.GetHashValue(); }
    static bool     Equal(const Image& a, const Image& b)     { return a == b; }
    static bool     EqualOther(const Image&, const Value&)    { return false; }
    static String   Text(const Image& x)                      { return ToTextOf(x); }
    static void     Serialize(Stream& s, Image& x)            { x.Serialize(s); }
    static Image    NullValue()                               { return Image(); }
    static Image    Initial()                                 { return Image(); }
};

extern template class RichValueRep<Image>;

}
