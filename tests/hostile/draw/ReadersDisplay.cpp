// The value-display reader: mutated stored Values of every drawing type (the draw-value seeds) painted
// through the standard text displays, the image displays, the colour display and the drawing display
// into a recorder, each asked for its preferred size. A display must measure an image value as its
// image and anything as a size with no negative side but a drawing's own. The made-image cache is
// emptied after each input, as the fitted display fills it.
#include "ReadersDrawInternal.h"

#include "draw/DrawingDraw.h"
#include "draw/ImageCache.h"
#include "draw/ImageDisplays.h"
#include "draw/StdDisplay.h"
#include "draw/ValueDisplays.h"

namespace JovHostile {

using namespace Jov;

namespace {

// One recorder per paint: what one paint records is dropped before the next.
void Paint(const Display& d, const Rect& r, const Value& v, dword style)
{
    DrawingDraw w(128, 128);
    d.PaintValue(w, r, v, Black(), White(), style);
    w.GetResult();
}

void PaintAndMeasure(const Value& v)
{
    const Display* text[] = { &DefaultDisplay(), &DefaultCenterDisplay(), &DefaultRightDisplay(),
                              &GetColorDisplayNull() };
    const Display* images[] = { &GetImageDisplay(), &GetFittedImageDisplay(), &GetCenteredImageDisplay(),
                                &GetCenteredHighlightImageDisplay() };
    const Rect rects[] = { Rect(3, 4, 67, 52), Rect(0, 0, 5, 300), Rect(10, 10, 10, 10) };
    for (const Rect& r : rects) {
        for (const Display* d : text) {
            Paint(*d, r, v, Display::FOCUS);
            Size sz = d->PreferredSize(v);
            if (sz.cx < 0 || sz.cy < 0)
                HostileFail("a text display measures a value with a negative side");
        }
        for (const Display* d : images) {
            Paint(*d, r, v, 0);
            if (d->PreferredSize(v) != Image(v).GetSize())
                HostileFail("an image display measures a value other than as its image");
        }
        Paint(GetDrawingDisplay(), r, v, 0);
        GetDrawingDisplay().PreferredSize(v);
        GetDrawingDisplay().ScaledSize(v, r.GetWidth(), r.GetHeight());
    }
}

}

bool RunValueDisplay(const String& input)
{
    StringStream s(input);
    s.SetLoading();
    Value v;
    v.Serialize(s);
    if (s.IsError())
        return false;
    PaintAndMeasure(v);
    ClearImageCache();
    return true;
}

}
