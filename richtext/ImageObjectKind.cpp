// The "image" kind: packed image strings, sized from their header and decoded only to paint.
#include "StdObjectKinds.h"
#include "ImageClipHooks.h"
#include "ObjectKindData.h"

#include "draw/DrawInterface.h"
#include "draw/ImageStream.h"
#include "draw/Rescale.h"
#include "services/MemStream.h"

namespace Jov {

namespace {

// The packed header: a byte, then 16-bit width and height, hot spot, and dots from byte 9 on.
const int HEADER_TEXT = 12;
const int DOTS_AT = 9;

// The widest side the packed form's 16-bit header can hold.
const int PACKED_SIDE = 65535;

Size HeaderSize(const Value& data, int at)
{
    String text = ObjectDataText(data);
    if (text.GetLength() <= HEADER_TEXT)
        return Size(0, 0);
    StringStream in(text);
    in.Seek(at);
    int cx = in.Get16LE();
    int cy = in.Get16LE();
    return Size(cx, cy);
}

Image Decode(const Value& data)
{
    return ImageFromPackedString(ObjectDataText(data));
}

}

String RichImage::GetTypeName(const Value& data)
{
    return "image";
}

bool RichImage::AcceptsClip(ClipOffer& clip)
{
    ImageClipAccept accept = GetImageClipHooks().accept;
    return accept && accept(clip);
}

Value RichImage::ReadClip(ClipOffer& clip)
{
    ImageClipGet get = GetImageClipHooks().get;
    if (!get)
        return Value();
    Image img = get(clip);
    // A larger side would be cut to its low 16 bits in the header and describe another image.
    if (img.GetWidth() > PACKED_SIDE || img.GetHeight() > PACKED_SIDE)
        return Value();
    return ImageToPackedString(img);
}

String RichImage::GetClipFormats(const Value& data)
{
    ImageClipFormatList formats = GetImageClipHooks().formats;
    return formats ? formats() : String();
}

String RichImage::GetClipData(const Value& data, const String& format)
{
    ImageClipRender render = GetImageClipHooks().render;
    return render ? render(Decode(data), format) : String();
}

void RichImage::Paint(const Value& data, Draw& w, Size sz, intptr_t context)
{
    Image img = Decode(data);
    if (!img.IsEmpty())
        w.PutImage(0, 0, sz.cx, sz.cy, img);
}

Image RichImage::ToImage(const Value& data, Size sz, intptr_t context)
{
    Image img = Decode(data);
    return img.IsEmpty() ? img : ResizeImage(img, sz);
}

Size RichImage::GetPhysicalSize(const Value& data)
{
    Size dots = HeaderSize(data, DOTS_AT);
    if (dots.cx && dots.cy)
        return dots;
    Size pixels = GetPixelSize(data);
    return Size(pixels.cx * 600 / 96, pixels.cy * 600 / 96);
}

Size RichImage::GetPixelSize(const Value& data)
{
    return HeaderSize(data, 1);
}

}
