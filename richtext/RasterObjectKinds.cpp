// The kinds that name their image rather than hold it: "rawimage" (the bytes of an image file in any
// registered format, decoded on every use) and "iml" (a path into the registered image lists).
#include "StdObjectKinds.h"
#include "ObjectImageMaker.h"
#include "ObjectKindData.h"

#include "draw/DrawInterface.h"
#include "draw/ImageListRegistry.h"
#include "draw/PartToPaint.h"
#include "draw/Rescale.h"

namespace Jov {

namespace {

Image ListImage(const Value& data)
{
    return ImageByPath(ObjectDataText(data));
}

Image Resized(const Image& img, Size sz)
{
    return img.IsEmpty() ? img : ResizeImage(img, sz);
}

}

String RichRawImage::GetTypeName(const Value& data)
{
    return "rawimage";
}

// Rescaled straight from the file's rows, and only the part the target shows: the display size comes
// from the document, and the whole of a large one would be an image of that many pixels. A recording
// keeps the whole up to the size the cached paint of an object makes whole.
void RichRawImage::Paint(const Value& data, Draw& w, Size sz, intptr_t context)
{
    ObjectRaster raster(data);
    if (!raster)
        return;
    const Rect whole(Point(0, 0), sz);
    Rect part = CachesObjectImage(sz) ? PartToPaint(w, whole) : whole & w.GetVisibleRect();
    if (part.IsEmpty())
        return;
    Rescaler rescaler;
    rescaler.Create(sz, *raster.raster, Rect(Point(0, 0), raster.GetSize()), part);
    ImageEncoder target;
    target.Start(part.GetSize());
    for (int y = 0; y < part.GetHeight(); y++) {
        rescaler.GetRow(target.CurrentRow());
        target.PutCurrentRow();
    }
    Image img = target;
    if (!img.IsEmpty())
        w.PutImage(part.left, part.top, img);
}

Image RichRawImage::ToImage(const Value& data, Size sz, intptr_t context)
{
    return Resized(ObjectRaster(data).WholeImage(), sz);
}

Size RichRawImage::GetPhysicalSize(const Value& data)
{
    return ObjectRaster(data).GetDots();
}

Size RichRawImage::GetPixelSize(const Value& data)
{
    return ObjectRaster(data).GetSize();
}

String RichImlImage::GetTypeName(const Value& data)
{
    return "iml";
}

bool RichImlImage::IsTextual(const Value& data)
{
    return true;
}

Image RichImlImage::ToImage(const Value& data, Size sz, intptr_t context)
{
    return Resized(ListImage(data), sz);
}

Size RichImlImage::GetPhysicalSize(const Value& data)
{
    return ListImage(data).GetSize();
}

Size RichImlImage::GetPixelSize(const Value& data)
{
    return ListImage(data).GetSize();
}

void RichImlImage::Paint(const Value& data, Draw& w, Size sz)
{
    Image img = ListImage(data);
    if (!img.IsEmpty())
        w.PutImage(0, 0, sz.cx, sz.cy, img);
}

}
