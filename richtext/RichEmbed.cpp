// Embedded objects: the kind registry, building and changing an object, its queries.
#include "RichObject.h"
#include "StdObjectKinds.h"

#include "draw/DrawFrames.h"
#include "draw/ImageAnyDraw.h"
#include "draw/LookVars.h"
#include "foundation/Geometry.h"

namespace Jov {

namespace {

// One process-wide counter for every object change: a serial never repeats in a run.
uint64& LastSerial()
{
    static uint64 serial;
    // Returned by reference so that NewSerial can advance it. It starts at 0 and is incremented
    // before use, so the first serial given out is 1.
    return serial;
}

const int LIMIT_SIDE = 2000;

}

HashMap<String, RichObjectType*>& RichObjectTypeRegistry()
{
    static HashMap<String, RichObjectType*> registry;
    // Entered here, not only by a static initialiser, so that no order of start-up and no static link
    // loses them; the flag is set first because the registration comes back through this function.
    static bool standardKinds;
    if (!standardKinds) {
        standardKinds = true;
        RegisterStandardRichObjectKinds();
    }
    return registry;
}

void RichEmbed::RegisterType(const char* name, RichObjectType& type)
{
    // The registry call enters the standard kinds before this assignment, so a kind registered
    // under a standard name replaces the standard one. Only the address is stored, so the object
    // must outlive its use.
    RichObjectTypeRegistry().GetAdd(name) = &type;
}

RichEmbed::RichEmbed()
{
    // The plain members have no initialisers of their own; Clear gives them their first values.
    Clear();
}

RichEmbed::RichEmbed(RichObjectType* type, const Value& data, Size maxsize)
{
    SetData(type, data, maxsize);
}

RichEmbed::RichEmbed(const String& name, const Value& data, Size maxsize)
{
    SetNamed(name, data, maxsize);
}

void RichEmbed::NewSerial()
{
    serial = ++LastSerial();
}

void RichEmbed::Clear()
{
    keepRatio = true;
    type = nullptr;
    data = Value();
    size = physicalSize = pixelSize = Size(0, 0);
    yDelta = 0;
    typeName.Clear();
    NewSerial();
}

void RichEmbed::SetData(RichObjectType* t, const Value& v, Size maxsize, intptr_t context)
{
    // Resets everything first, so with a null kind the object ends up empty and v is dropped.
    Clear();
    type = t;
    if (type) {
        data = v;
        physicalSize = type->GetPhysicalSize(data, context);
        pixelSize = type->GetPixelSize(data, context);
        size = type->GetDefaultSize(data, maxsize, context);
    }
    NewSerial();
}

bool RichEmbed::SetNamed(const String& name, const Value& v, Size maxsize, intptr_t context)
{
    // Lookup gives a pointer to the stored kind pointer, or null for an unknown name.
    RichObjectType* const* t = RichObjectTypeRegistry().Lookup(name);
    if (t) {
        SetData(*t, v, maxsize, context);
        return true;
    }
    Clear();
    typeName = name;
    data = v;
    size = physicalSize = pixelSize = Size(64, 64);
    NewSerial();
    return false;
}

bool RichEmbed::ReadNamed(const String& name, const String& stored, Size sz, intptr_t context)
{
    typeName = name;
    RichObjectType* const* t = RichObjectTypeRegistry().Lookup(name);
    if (t) {
        // Also empties the typeName set above, since a registered kind supplies its own name.
        Clear();
        type = *t;
        // The data must be read before the size queries, which take it as their argument.
        data = type->ReadData(stored);
        physicalSize = type->GetPhysicalSize(data, context);
        pixelSize = type->GetPixelSize(data, context);
        // The display size comes from the caller, not from the kind's default as in SetData.
        size = sz;
        NewSerial();
        return true;
    }
    // A kind held before would claim data it never read.
    type = nullptr;
    data = stored;
    size = physicalSize = pixelSize = sz;
    NewSerial();
    return false;
}

void RichEmbed::SetValue(const Value& v)
{
    // Kind and sizes stay as they were; the sizes are not worked out again from the new data.
    data = v;
    NewSerial();
}

void RichEmbed::LimitSize(int cx, int cy)
{
    Size p = pixelSize;
    // With both arguments 0 the pixel size itself is the request. A 4000 x 1000 object then
    // exceeds the limit in width and becomes 2000 x 500, while a side of exactly 2000 passes
    // unchanged.
    Size f = cx == 0 && cy == 0 ? p : ScaleToAspect(p, cx, cy);
    if (f.cx > LIMIT_SIDE)
        size = f.cy < f.cx ? ScaleToAspect(p, LIMIT_SIDE, 0) : ScaleToAspect(p, 0, LIMIT_SIDE);
    else if (f.cy > LIMIT_SIDE)
        size = ScaleToAspect(p, 0, LIMIT_SIDE);
    else
        size = f;
    NewSerial();
}

String RichEmbed::GetTypeName() const
{
    return type ? type->GetTypeName(data) : typeName;
}

RichObjectType& RichEmbed::GetType() const
{
    // Callers can use the result without a null test, as the shared fallback kind stands in.
    return type ? *type : GetUnknownRichObject();
}

void RichEmbed::Paint(Draw& w, Size sz, intptr_t context) const
{
    if (type) {
        type->Paint(data, w, sz, context);
        return;
    }
    w.FillRect(0, 0, sz.cx, sz.cy, LookFace());
    DrawOutline(w, 0, 0, sz.cx, sz.cy, LookText());
    w.PutText(2, 2, typeName, DefaultFont(), Black());
}

Image RichEmbed::ToImage(Size sz, intptr_t context) const
{
    if (type)
        return type->ToImage(data, sz, context);
    ImageAnyDraw w(sz);
    // With no kind, Paint takes its placeholder branch, so the image shows the same named box as
    // the screen.
    Paint(w, sz, context);
    return w;
}

String RichEmbed::GetLink(Point pt, Size sz, intptr_t context) const
{
    return type ? type->GetLink(data, pt, sz, context) : String();
}

}
