// The two kinds of PNG data: "PNG" decodes its bytes once when read and keeps an Image; "PING" keeps the
// file bytes and decodes them on every paint.
#include "StdObjectKinds.h"
#include "ObjectKindData.h"

#include "draw/DrawFrames.h"
#include "draw/DrawInterface.h"
#include "draw/ImageAnyDraw.h"
#include "draw/ImageStream.h"
#include "draw/LookVars.h"
#include "draw/Rescale.h"

#include <algorithm>

namespace Jov {

namespace {

// A PNG object is never drawn larger than this many times its image.
const int MAX_ENLARGE = 4;

bool HoldsImage(const Value& data)
{
    return data.TypeNumber() == IMAGE_VALUE;
}

Size BoundedSize(const Image& img, Size sz)
{
    return Size(std::min(sz.cx, MAX_ENLARGE * img.GetWidth()), std::min(sz.cy, MAX_ENLARGE * img.GetHeight()));
}

// Bytes no reader took: shown for what they are, kept for whoever can read them later.
void PaintMissingPlugin(Draw& w, Size sz)
{
    w.FillRect(0, 0, sz.cx, sz.cy, LookFace());
    DrawOutline(w, 0, 0, sz.cx, sz.cy, LookText());
    w.PutText(2, 2, "plugin/png missing!", DefaultFont(), Black());
}

}

String RichPNG::GetTypeName(const Value& data)
{
    return HoldsImage(data) ? "image" : "PNG";
}

Value RichPNG::ReadData(const String& stored)
{
    Image img = StreamRaster::ReadImageString(stored);
    if (img.IsEmpty())
        return stored;
    return img;
}

// A wholly transparent image too: the empty packed form would be read back as an object without data,
// which is no object.
String RichPNG::WriteData(const Value& data)
{
    return HoldsImage(data) ? ImagePixelsToPackedString(data) : ObjectDataText(data);
}

Image RichPNG::ToImage(const Value& data, Size sz, intptr_t context)
{
    if (HoldsImage(data)) {
        Image img = data;
        return ResizeImage(img, BoundedSize(img, sz));
    }
    ImageAnyDraw w(sz);
    PaintMissingPlugin(w, sz);
    return w;
}

Size RichPNG::GetPhysicalSize(const Value& data)
{
    return HoldsImage(data) ? Image(data).GetPhysicalSize() : Size(0, 0);
}

Size RichPNG::GetPixelSize(const Value& data)
{
    return HoldsImage(data) ? Image(data).GetSize() : Size(0, 0);
}

void RichPNG::Paint(const Value& data, Draw& w, Size sz)
{
    if (!HoldsImage(data)) {
        PaintMissingPlugin(w, sz);
        return;
    }
    Image img = data;
    Size bounded = BoundedSize(img, sz);
    w.PutImage(0, 0, bounded.cx, bounded.cy, img);
}

String RichObjectTypePNGCls::GetTypeName(const Value& data)
{
    return "PING";
}

Size RichObjectTypePNGCls::GetPhysicalSize(const Value& data)
{
    return ObjectRaster(data).GetDots();
}

Size RichObjectTypePNGCls::GetPixelSize(const Value& data)
{
    return ObjectRaster(data).GetSize();
}

void RichObjectTypePNGCls::Paint(const Value& data, Draw& w, Size sz)
{
    ObjectRaster raster(data);
    if (!raster) {
        w.FillRect(0, 0, sz.cx, sz.cy, Red());
        return;
    }
    w.FillRect(0, 0, sz.cx, sz.cy, White());
    Image img = raster.WholeImage();
    if (!img.IsEmpty())
        w.PutImage(0, 0, sz.cx, sz.cy, img);
}

}
