// The base behaviours of an object kind and the unknown kind.
#include "RichObject.h"

#include "draw/ImageAnyDraw.h"
#include "draw/LookVars.h"
#include "foundation/NumericHelpers.h"

namespace Jov {

String RichObjectType::GetCreateLabel()
{
    return String();
}

Value RichObjectType::ReadData(const String& stored)
{
    // The stored text itself becomes the value, with no parsing.
    return stored;
}

String RichObjectType::WriteData(const Value& data)
{
    return data.ToString();
}

bool RichObjectType::IsTextual(const Value& data)
{
    return false;
}

bool RichObjectType::AcceptsClip(ClipOffer& clip)
{
    return false;
}

Value RichObjectType::ReadClip(ClipOffer& clip)
{
    return Value();
}

String RichObjectType::GetClipFormats(const Value& data)
{
    return String();
}

String RichObjectType::GetClipData(const Value& data, const String& format)
{
    return String();
}

Size RichObjectType::GetDefaultSize(const Value& data, Size maxsize, intptr_t context)
{
    // The context is dropped here: the overload without it asks for the physical and pixel sizes
    // with context 0.
    return GetDefaultSize(data, maxsize);
}

Size RichObjectType::GetPhysicalSize(const Value& data, intptr_t context)
{
    return GetPhysicalSize(data);
}

Size RichObjectType::GetPixelSize(const Value& data, intptr_t context)
{
    return GetPixelSize(data);
}

void RichObjectType::Paint(const Value& data, Draw& w, Size sz, intptr_t context)
{
    Paint(data, w, sz);
}

Image RichObjectType::ToImage(const Value& data, Size sz, intptr_t context)
{
    ImageAnyDraw w(sz);
    // Paint need not cover the whole area, and the base Paint draws nothing, so the paper colour
    // is laid down first.
    w.FillRect(0, 0, sz.cx, sz.cy, LookPaper());
    Paint(data, w, sz, context);
    return w;
}

void RichObjectType::BuildMenu(Bar& menu, RichEmbed& object, Ctrl* host, intptr_t context)
{
    BuildMenu(menu, object, host);
}

void RichObjectType::DefaultAction(RichEmbed& object, Ctrl* host, intptr_t context)
{
    DefaultAction(object, host);
}

String RichObjectType::GetLink(const Value& data, Point pt, Size sz, intptr_t context)
{
    return String();
}

RichObjectType::~RichObjectType() {}

// Takes the physical size, or the pixel size times 6.25 when the physical one is 0 by 0, and
// divides it until it fits. With no physical size, 100 by 40 pixels become 625 by 250; for a
// maximum of 300 by 300 the divisors 1 and 2 fail and 3 gives 208 by 83.
Size RichObjectType::GetDefaultSize(const Value& data, Size maxsize)
{
    if (data.TypeNumber() == VOID_VALUE)
        return Size(0, 0);
    Size s = GetPhysicalSize(data, 0);
    if (s == Size(0, 0))
        s = MulDiv(GetPixelSize(data, 0), 625, 100);
    // The largest whole fraction of the natural size that fits.
    const int lastDivisor = 9999;
    // Both sides share one divisor, so the proportions hold up to rounding; starting at 1 means
    // the size is never enlarged.
    for (int i = 1; i < lastDivisor; i++) {
        Size t = s / i;
        if (t.cx <= maxsize.cx && t.cy <= maxsize.cy)
            return t;
    }
    // The last divisor is applied without a test, so this result may still exceed maxsize.
    return s / lastDivisor;
}

Size RichObjectType::GetPhysicalSize(const Value& data)
{
    return Size(0, 0);
}

Size RichObjectType::GetPixelSize(const Value& data)
{
    return Size(1, 1);
}

void RichObjectType::Paint(const Value& data, Draw& w, Size sz) {}

Image RichObjectType::ToImage(const Value& data, Size sz)
{
    // Forwarding runs the other way here and in GetLink: the form with a context does the work, so
    // it must not call back to this one.
    return ToImage(data, sz, 0);
}

void RichObjectType::BuildMenu(Bar& menu, RichEmbed& object, Ctrl* host) {}

void RichObjectType::DefaultAction(RichEmbed& object, Ctrl* host) {}

String RichObjectType::GetLink(const Value& data, Point pt, Size sz)
{
    return GetLink(data, pt, sz, 0);
}

String UnknownRichObject::GetTypeName(const Value& data)
{
    return String();
}

UnknownRichObject& GetUnknownRichObject()
{
    // Built on the first call and shared by all callers for the rest of the run.
    static UnknownRichObject kind;
    return kind;
}

}
