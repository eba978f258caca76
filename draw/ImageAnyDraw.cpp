// The back-end-free image target: a target made by the installed factory, to which every drawing
// slot is passed.
#include "ImageAnyDraw.h"

#include "NilDraw.h"

namespace Jov {

// Both constructors do no more than make the target. From then on target_ is non-null until the
// destructor, so the slots below call through it without a check.
ImageAnyDraw::ImageAnyDraw(Size size)
{
    CreateTarget(size);
}

ImageAnyDraw::ImageAnyDraw(int cx, int cy)
{
    CreateTarget(Size(cx, cy));
}

// Without a factory (a program that links no back end) the target draws nothing.
void ImageAnyDraw::CreateTarget(Size size)
{
    // The hook is read once, here, so a factory installed later does not change an object that
    // already exists.
    ImageAnyDrawMaker make = GetImageAnyDrawMaker();
    target_ = make ? make(size) : nullptr;
    // One test covers both a missing factory and a factory that returned null.
    if (!target_)
        target_ = new NilDraw;
}

ImageAnyDraw::~ImageAnyDraw()
{
    // Draw's destructor is virtual, which the override in this class relies on, so deleting
    // through the base pointer also runs the back end's own destructor.
    delete target_;
}

ImageAnyDraw::operator Image() const
{
    ImageAnyDrawGetter get = GetImageAnyDrawGetter();
    // target_ is lent to the extractor and not reset. The destructor still deletes it, so an
    // extractor must not.
    return get ? get(target_) : Image();
}

void SetImageDrawFactory(ImageAnyDrawMaker factory, ImageAnyDrawGetter extractor)
{
    // Only the maker is tested, and both hooks are passed on in one call, so a later caller cannot
    // replace just the extractor of the pair in force.
    if (!GetImageAnyDrawMaker())
        SetImageAnyDrawHooks(factory, extractor);
}

int  ImageAnyDraw::GetTargetFlags() const                  { return target_->GetTargetFlags(); }
Size ImageAnyDraw::GetPageExtent() const                   { return target_->GetPageExtent(); }
// Nothing about state, offset or clip is recorded in this class. Pushes and pops must reach the
// target in the caller's order, and coordinates are passed on unshifted, so an offset is not
// applied twice.
void ImageAnyDraw::PushState()                             { target_->PushState(); }
void ImageAnyDraw::PopState()                              { target_->PopState(); }
void ImageAnyDraw::PushOffset(Point p)                     { target_->PushOffset(p); }
bool ImageAnyDraw::PushClip(const Rect& r)                 { return target_->PushClip(r); }
bool ImageAnyDraw::PushClipOffset(const Rect& r)           { return target_->PushClipOffset(r); }
bool ImageAnyDraw::ClipExclude(const Rect& r)              { return target_->ClipExclude(r); }
bool ImageAnyDraw::ClipIntersect(const Rect& r)            { return target_->ClipIntersect(r); }
bool ImageAnyDraw::TestRectVisible(const Rect& r) const    { return target_->TestRectVisible(r); }
Rect ImageAnyDraw::GetVisibleRect() const                  { return target_->GetVisibleRect(); }

void ImageAnyDraw::EmitRect(int x, int y, int cx, int cy, Color color)
{
    target_->EmitRect(x, y, cx, cy, color);
}

void ImageAnyDraw::EmitImage(int x, int y, int cx, int cy, const Image& img, const Rect& src, Color color)
{
    target_->EmitImage(x, y, cx, cy, img, src, color);
}

void ImageAnyDraw::EmitData(int x, int y, int cx, int cy, const String& data, const char* id)
{
    target_->EmitData(x, y, cx, cy, data, id);
}

void ImageAnyDraw::EmitLine(int x1, int y1, int x2, int y2, int width, Color color)
{
    target_->EmitLine(x1, y1, x2, y2, width, color);
}

// The arrays go on as bare pointers with their counts and are not copied here, so the caller must
// keep them alive for the whole call.
void ImageAnyDraw::EmitPolyPolyline(const Point* vertices, int vertex_count, const int* counts, int count_count,
                                    int width, Color color, Color doxor)
{
    target_->EmitPolyPolyline(vertices, vertex_count, counts, count_count, width, color, doxor);
}

void ImageAnyDraw::EmitPolyPolyPolygon(const Point* vertices, int vertex_count, const int* subpolygon_counts,
                                       int subpolygon_count_count, const int* disjunct_counts,
                                       int disjunct_count_count, Color fill, int width, Color outline,
                                       uint64 pattern, Color doxor)
{
    target_->EmitPolyPolyPolygon(vertices, vertex_count, subpolygon_counts, subpolygon_count_count, disjunct_counts,
                                 disjunct_count_count, fill, width, outline, pattern, doxor);
}

void ImageAnyDraw::EmitArc(const Rect& ellipse, Point start, Point end, int width, Color color)
{
    target_->EmitArc(ellipse, start, end, width, color);
}

void ImageAnyDraw::EmitEllipse(const Rect& r, Color fill, int pen_width, Color pen)
{
    target_->EmitEllipse(r, fill, pen_width, pen);
}

void ImageAnyDraw::EmitText(int x, int y, int angle, const wchar* text, Font font, Color ink, int n,
                            const int* dx)
{
    target_->EmitText(x, y, angle, text, font, ink, n, dx);
}

// The drawing is handed over whole instead of being played back through the slots above, which
// leaves its rendering to the target.
void ImageAnyDraw::EmitDrawing(const Rect& r, const Drawing& drawing)
{
    target_->EmitDrawing(r, drawing);
}

void ImageAnyDraw::EmitPainting(const Rect& r, const Painting& painting)
{
    target_->EmitPainting(r, painting);
}

}
