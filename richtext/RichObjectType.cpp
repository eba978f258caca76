// The base behaviours of an object kind and the unknown kind.
#include "RichObject.h"

#include "foundation/NumericHelpers.h"

namespace Jov {

String RichObjectType::GetCreateLabel() const
{
    return String();
}

Value RichObjectType::ReadData(const String& stored) const
{
    return stored;
}

String RichObjectType::WriteData(const Value& data) const
{
    return data.ToString();
}

bool RichObjectType::IsTextual(const Value& data) const
{
    return false;
}

bool RichObjectType::AcceptsClip(ClipOffer& clip) const
{
    return false;
}

Value RichObjectType::ReadClip(ClipOffer& clip) const
{
    return Value();
}

String RichObjectType::GetClipFormats(const Value& data) const
{
    return String();
}

String RichObjectType::GetClipData(const Value& data, const String& format) const
{
    return String();
}

Size RichObjectType::GetDefaultSize(const Value& data, Size maxsize, intptr_t context) const
{
    return GetDefaultSize(data, maxsize);
}

Size RichObjectType::GetPhysicalSize(const Value& data, intptr_t context) const
{
    return GetPhysicalSize(data);
}

Size RichObjectType::GetPixelSize(const Value& data, intptr_t context) const
{
    return GetPixelSize(data);
}

void RichObjectType::Paint(const Value& data, Draw& w, Size sz, intptr_t context) const
{
    Paint(data, w, sz);
}

Image RichObjectType::ToImage(const Value& data, Size sz, intptr_t context) const
{
    // FIXME: an ImageAnyDraw of sz filled with LookPaper, Paint(data, draw, sz, context) into it, and
    // its image; needs the image targets and the look colours.
    return Image();
}

void RichObjectType::BuildMenu(Bar& menu, RichEmbed& object, Ctrl* host, intptr_t context) const
{
    BuildMenu(menu, object, host);
}

void RichObjectType::DefaultAction(RichEmbed& object, Ctrl* host, intptr_t context) const
{
    DefaultAction(object, host);
}

String RichObjectType::GetLink(const Value& data, Point pt, Size sz, intptr_t context) const
{
    return String();
}

RichObjectType::~RichObjectType() {}

Size RichObjectType::GetDefaultSize(const Value& data, Size maxsize) const
{
    if (data.TypeNumber() == VOID_VALUE)
        return Size(0, 0);
    Size s = GetPhysicalSize(data, 0);
    if (s == Size(0, 0))
        s = MulDiv(GetPixelSize(data, 0), 625, 100);
    // The largest whole fraction of the natural size that fits.
    const int lastDivisor = 9999;
    for (int i = 1; i < lastDivisor; i++) {
        Size t = s / i;
        if (t.cx <= maxsize.cx && t.cy <= maxsize.cy)
            return t;
    }
    return s / lastDivisor;
}

Size RichObjectType::GetPhysicalSize(const Value& data) const
{
    return Size(0, 0);
}

Size RichObjectType::GetPixelSize(const Value& data) const
{
    return Size(1, 1);
}

void RichObjectType::Paint(const Value& data, Draw& w, Size sz) const {}

Image RichObjectType::ToImage(const Value& data, Size sz) const
{
    return ToImage(data, sz, 0);
}

void RichObjectType::BuildMenu(Bar& menu, RichEmbed& object, Ctrl* host) const {}

void RichObjectType::DefaultAction(RichEmbed& object, Ctrl* host) const {}

String RichObjectType::GetLink(const Value& data, Point pt, Size sz) const
{
    return GetLink(data, pt, sz, 0);
}

String UnknownRichObject::GetTypeName(const Value& data) const
{
    return String();
}

UnknownRichObject& GetUnknownRichObject()
{
    static UnknownRichObject kind;
    return kind;
}

}
