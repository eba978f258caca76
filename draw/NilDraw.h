// NilDraw: the target that draws nothing, for code that needs a Draw only to measure or to run a look
// operation. It reports the flag TargetDots, an empty page and visible rectangle, answers every clip
// operation with false, and keeps no state.
#pragma once

#include "draw/DrawInterface.h"

namespace Jov {

// Query in Look.cpp makes one on the stack for every margin or opacity question. A look function
// that paints during such a query leaves no trace, and one that reads sizes or clips from the
// target gets the fixed answers below, not those of the widget's real target.
class NilDraw : public Draw {
public:
    int   GetTargetFlags() const override                            { return TargetDots; }
    // Both sides are 0, so code run on this target must not divide by the page size.
    Size  GetPageExtent() const override                             { return Size(0, 0); }
    void  BeginPage() override                                       {}
    void  FinishPage() override                                      {}
    void  PushState() override                                       {}
    void  PopState() override                                        {}
    void  PushOffset(Point) override                                 {}
    // False agrees with the empty visible rectangle, so a caller that skips its painting on false
    // does no work here. No clip is recorded, and PopState has nothing to undo.
    bool  PushClip(const Rect&) override                             { return false; }
    bool  PushClipOffset(const Rect&) override                       { return false; }
    bool  ClipExclude(const Rect&) override                          { return false; }
    bool  ClipIntersect(const Rect&) override                        { return false; }
    bool  TestRectVisible(const Rect&) const override                { return false; }
    Rect  GetVisibleRect() const override                            { return Rect(0, 0, 0, 0); }
    void  EmitRect(int, int, int, int, Color) override               {}
    void  EmitImage(int, int, int, int, const Image&, const Rect&, Color) override {}
    void  EmitData(int, int, int, int, const String&, const char*) override {}
    void  EmitLine(int, int, int, int, int, Color) override          {}
    void  EmitPolyPolyline(const Point*, int, const int*, int, int, Color, Color) override {}
    void  EmitPolyPolyPolygon(const Point*, int, const int*, int, const int*, int, Color, int, Color, uint64,
                              Color) override {}
    void  EmitArc(const Rect&, Point, Point, int, Color) override    {}
    void  EmitEllipse(const Rect&, Color, int, Color) override       {}
    void  EmitText(int, int, int, const wchar*, Font, Color, int, const int*) override {}
    void  EmitDrawing(const Rect&, const Drawing&) override          {}
    void  EmitPainting(const Rect&, const Painting&) override        {}
    // Unlike the page extent this is not 0, so a conversion that divides by the resolution still
    // works.
    Size  GetNativeResolution() const override                       { return Size(600, 600); }
    void  BeginNativeUnits() override                                {}
    void  EndNativeUnits() override                                  {}
    // Stays 0 between PushState and PopState too, so it cannot be used to check that they are
    // balanced.
    int   GetStateDepth() const override                             { return 0; }
};

}
