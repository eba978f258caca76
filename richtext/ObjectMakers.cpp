/*
 * Wraps an image, a drawing or raw bytes in a RichEmbed: the data goes in first, under its kind,
 * and the display size is settled after it. The overloads taking cx and cy turn the request into a
 * Size through Requested and hand it to the Size overloads, which store it through SetDisplaySize.
 */
#include "ObjectMakers.h"

#include "draw/ImageStream.h"
#include "draw/plugin/png/Png.h"
#include "foundation/Geometry.h"
#include "services/ValueRep.h"

namespace Jov {

namespace {

const Size MAKER_MAX(3967, 3967);

Size Requested(Size natural, int cx, int cy)
{
    // For a natural 200 x 100, the request (100, 0) gives (100, 50).
    return cx || cy ? ScaleToAspect(natural, cx, cy) : natural;
}

void SetDisplaySize(RichEmbed& object, Size size)
{
    // Only cx is tested; Null there leaves both size and serial untouched.
    if (IsNull(size.cx))
        return;
    object.size = size;
    object.NewSerial();
}

}

RichEmbed CreateImageObject(const Image& img, int cx, int cy)
{
    RichEmbed object;
    object.SetNamed("image", ImageToPackedString(img), MAKER_MAX);
    if (cx || cy) {
        // Needs the data set above, because pixelSize describes it.
        object.size = ScaleToAspect(object.pixelSize, cx, cy);
        object.NewSerial();
    }
    return object;
}

RichEmbed CreatePNGObject(const Image& img, Size dotSize, Size size)
{
    PNGEncoder png(32);
    RichEmbed object;
    object.SetData(&StandardRichObjectKind<RichObjectTypePNGCls>(), png.EncodeToString(img), MAKER_MAX);
    SetDisplaySize(object, size);
    return object;
}

RichEmbed CreatePNGObject(const Image& img, int cx, int cy)
{
    return CreatePNGObject(img, img.GetSize(), Requested(img.GetSize(), cx, cy));
}

RichEmbed CreateRawImageObject(const String& data, int cx, int cy)
{
    RichEmbed object;
    object.SetNamed("rawimage", data, MAKER_MAX);
    object.LimitSize(cx, cy);
    return object;
}

RichEmbed CreateDrawingObject(const Drawing& d, Size dotSize, Size size)
{
    RichEmbed object;
    object.SetData(&StandardRichObjectKind<RichObjectTypeDrawingCls>(),
                   WrapAsValue(RichObjectTypeDrawingCls::Data{ d, dotSize }), MAKER_MAX);
    SetDisplaySize(object, size);
    return object;
}

RichEmbed CreateDrawingObject(const Drawing& d, int cx, int cy)
{
    return CreateDrawingObject(d, d.size, Requested(d.size, cx, cy));
}

}
