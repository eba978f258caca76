// ImageAnyDraw: drawing into an image without naming the back end. Its target comes from the factory
// hook that the back end installs at start-up and the result from its extractor; every slot but the
// page, native-unit and state-depth ones is passed to that target.
#pragma once

#include "draw/DrawInterface.h"
#include "services/ProcessHooks.h"

namespace Jov {

class ImageAnyDraw : public Draw {
public:
    ImageAnyDraw(Size size);
    ImageAnyDraw(int cx, int cy);
    ~ImageAnyDraw() override;

    // The extractor's image of the target; the empty image when no extractor is installed.
    operator Image() const;

    int   GetTargetFlags() const override;
    Size  GetPageExtent() const override;
    void  PushState() override;
    void  PopState() override;
    void  PushOffset(Point p) override;
    bool  PushClip(const Rect& r) override;
    bool  PushClipOffset(const Rect& r) override;
    bool  ClipExclude(const Rect& r) override;
    bool  ClipIntersect(const Rect& r) override;
    bool  TestRectVisible(const Rect& r) const override;
    Rect  GetVisibleRect() const override;
    void  EmitRect(int x, int y, int cx, int cy, Color color) override;
    void  EmitImage(int x, int y, int cx, int cy, const Image& img, const Rect& src, Color color) override;
    void  EmitData(int x, int y, int cx, int cy, const String& data, const char* id) override;
    void  EmitLine(int x1, int y1, int x2, int y2, int width, Color color) override;
    void  EmitPolyPolyline(const Point* vertices, int vertex_count, const int* counts, int count_count,
                           int width, Color color, Color doxor) override;
    void  EmitPolyPolyPolygon(const Point* vertices, int vertex_count, const int* subpolygon_counts,
                              int subpolygon_count_count, const int* disjunct_counts, int disjunct_count_count,
                              Color fill, int width, Color outline, uint64 pattern, Color doxor) override;
    void  EmitArc(const Rect& ellipse, Point start, Point end, int width, Color color) override;
    void  EmitEllipse(const Rect& r, Color fill, int pen_width, Color pen) override;
    void  EmitText(int x, int y, int angle, const wchar* text, Font font, Color ink, int n,
                   const int* dx) override;
    void  EmitDrawing(const Rect& r, const Drawing& drawing) override;
    void  EmitPainting(const Rect& r, const Painting& painting) override;

private:
    Draw* target_;   // owned; a NilDraw when no factory is installed

    void  CreateTarget(Size size);
};

// Installs the factory and the extractor, only while no factory is installed: a second call is
// ignored.
void SetImageDrawFactory(ImageAnyDrawMaker factory, ImageAnyDrawGetter extractor);

}
