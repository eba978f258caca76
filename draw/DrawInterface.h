// Draw: the abstract target every widget, display and rich-text painter draws on. It has two layers.
// The slots (virtual, the Emit primitives, a stack of clip and offset states and a few queries) are
// what a target implements: the GDI targets, the recorder DrawingDraw, NilDraw. The public layer
// (FillRect, PutImage, PutText, the polygon and clip forms...) normalises its arguments and calls the
// slots; PutText realises the font there and cuts the text into runs of one font, replacing the
// characters the font lacks. Unlike a device context it holds no state of its own: the state stack
// belongs to the target. A Null colour anywhere means that part is not drawn.
#pragma once

#include "draw/Color.h"
#include "draw/Font.h"
#include "draw/Image.h"
#include "foundation/Rect.h"
#include "foundation/Vector.h"
#include "foundation/WString.h"

#include <climits>

namespace Jov {

struct Drawing;
struct Painting;

// The bits of Draw::GetTargetFlags.
enum : int {
    TargetDots        = 0x01,   // logical units are dots of 1/600 inch
    TargetScreen      = 0x02,   // a screen-compatible raster surface
    TargetPrinter     = 0x04,   // images and paintings go out in bands, paintings on white
    TargetNativeUnits = 0x08,   // the coordinates in force are device units
    TargetBandedData  = 0x10,   // EmitData may deliver large renderings in bands
};

class Draw : NoCopy {
public:
    // The reader that replays a drawing's command bytes, mapping recorded coordinates to the
    // rectangle played into (DrawingPos.h).
    class DrawingPos;

    // The slots, in this order.
    virtual int   GetTargetFlags() const = 0;
    virtual Size  GetPageExtent() const;
    virtual void  BeginPage();
    virtual void  FinishPage();
    virtual void  PushState() = 0;
    virtual void  PopState() = 0;
    virtual void  PushOffset(Point p) = 0;
    virtual bool  PushClip(const Rect& r) = 0;
    virtual bool  PushClipOffset(const Rect& r) = 0;
    virtual bool  ClipExclude(const Rect& r) = 0;
    virtual bool  ClipIntersect(const Rect& r) = 0;
    virtual bool  TestRectVisible(const Rect& r) const = 0;
    virtual Rect  GetVisibleRect() const;
    virtual void  EmitRect(int x, int y, int cx, int cy, Color color) = 0;
    virtual void  EmitImage(int x, int y, int cx, int cy, const Image& img, const Rect& src, Color color) = 0;
    // Renders through the DataDrawer registered under id.
    virtual void  EmitData(int x, int y, int cx, int cy, const String& data, const char* id);
    virtual void  EmitLine(int x1, int y1, int x2, int y2, int width, Color color) = 0;
    virtual void  EmitPolyPolyline(const Point* vertices, int vertex_count, const int* counts, int count_count,
                                   int width, Color color, Color doxor) = 0;
    virtual void  EmitPolyPolyPolygon(const Point* vertices, int vertex_count, const int* subpolygon_counts,
                                      int subpolygon_count_count, const int* disjunct_counts,
                                      int disjunct_count_count, Color fill, int width, Color outline,
                                      uint64 pattern, Color doxor) = 0;
    virtual void  EmitArc(const Rect& ellipse, Point start, Point end, int width, Color color) = 0;
    virtual void  EmitEllipse(const Rect& r, Color fill, int pen_width, Color pen) = 0;
    virtual void  EmitText(int x, int y, int angle, const wchar* text, Font font, Color ink, int n,
                           const int* dx) = 0;
    // Replays the drawing scaled into the rectangle (DrawingReplay.cpp).
    virtual void  EmitDrawing(const Rect& r, const Drawing& drawing);
    // Renders through the painting renderer, when one is installed (PaintingRenderer.h).
    virtual void  EmitPainting(const Rect& r, const Painting& painting);
    virtual Size  GetNativeResolution() const;
    virtual void  BeginNativeUnits();
    virtual void  EndNativeUnits();
    virtual int   GetStateDepth() const;
    virtual ~Draw();

    // State and clipping. Save, MoveOrigin, ClipTo and ClipAndMove push exactly one state each, also
    // when they return false; the caller pops it with one Restore. The bool results say whether
    // anything of the target stays paintable.
    void  Save()                                          { PushState(); }
    void  Restore()                                       { PopState(); }
    void  MoveOrigin(Point p)                             { PushOffset(p); }
    void  MoveOrigin(int x, int y)                        { PushOffset(Point(x, y)); }
    bool  ClipTo(const Rect& r)                           { return PushClip(r); }
    bool  ClipTo(int x, int y, int cx, int cy)            { return PushClip(RectOf(x, y, cx, cy)); }
    bool  ClipAndMove(const Rect& r)                      { return PushClipOffset(r); }
    bool  ClipAndMove(int x, int y, int cx, int cy)       { return PushClipOffset(RectOf(x, y, cx, cy)); }
    bool  ExcludeRect(const Rect& r)                      { return ClipExclude(r); }
    bool  ExcludeRect(int x, int y, int cx, int cy)       { return ClipExclude(RectOf(x, y, cx, cy)); }
    bool  IntersectRect(const Rect& r)                    { return ClipIntersect(r); }
    bool  IntersectRect(int x, int y, int cx, int cy)     { return ClipIntersect(RectOf(x, y, cx, cy)); }
    bool  IsVisible(const Rect& r) const                  { return TestRectVisible(r); }
    bool  IsVisible(int x, int y, int cx, int cy) const   { return TestRectVisible(RectOf(x, y, cx, cy)); }

    // Primitives.
    void  FillRect(int x, int y, int cx, int cy, Color color) { EmitRect(x, y, cx, cy, color); }
    void  FillRect(const Rect& r, Color color);
    void  PutLine(int x1, int y1, int x2, int y2, int width, Color color) { EmitLine(x1, y1, x2, y2, width, color); }
    void  PutLine(Point p1, Point p2, int width, Color color)  { EmitLine(p1.x, p1.y, p2.x, p2.y, width, color); }
    void  PutArc(const Rect& ellipse, Point start, Point end, int width, Color color)
    {
        EmitArc(ellipse, start, end, width, color);
    }
    void  PutEllipse(const Rect& r, Color fill, int pen_width, Color pen) { EmitEllipse(r, fill, pen_width, pen); }
    void  PutEllipse(int x, int y, int cx, int cy, Color fill, int pen_width, Color pen)
    {
        EmitEllipse(RectOf(x, y, cx, cy), fill, pen_width, pen);
    }
    void  PutDrawing(const Rect& r, const Drawing& drawing)   { EmitDrawing(r, drawing); }
    void  PutDrawing(int x, int y, int cx, int cy, const Drawing& drawing) { EmitDrawing(RectOf(x, y, cx, cy), drawing); }
    void  PutPainting(const Rect& r, const Painting& painting) { EmitPainting(r, painting); }
    void  PutPainting(int x, int y, int cx, int cy, const Painting& painting)
    {
        EmitPainting(RectOf(x, y, cx, cy), painting);
    }
    void  PutData(const Rect& r, const String& data, const char* id);

    // Polylines and polygons; the vector forms pass the vector's elements and count.
    void  PutPolyline(const Point* vertices, int count, int width, Color color, Color doxor = Null);
    void  PutPolyline(const Vector<Point>& vertices, int width, Color color, Color doxor = Null);
    void  PutPolyPolyline(const Point* vertices, int vertex_count, const int* counts, int count_count, int width,
                          Color color, Color doxor = Null);
    void  PutPolyPolyline(const Vector<Point>& vertices, const Vector<int>& counts, int width, Color color,
                          Color doxor = Null);
    // One polygon: one subpolygon that is one disjunct polygon.
    void  PutPolygon(const Point* vertices, int count, Color fill, int width, Color outline, uint64 pattern = 0,
                     Color doxor = Null);
    void  PutPolygon(const Vector<Point>& vertices, Color fill, int width, Color outline, uint64 pattern = 0,
                     Color doxor = Null);
    // Every polygon filled on its own: the counts are both the subpolygon and the disjunct counts.
    void  PutPolygons(const Point* vertices, int vertex_count, const int* counts, int count_count, Color fill,
                      int width, Color outline, uint64 pattern = 0, Color doxor = Null);
    void  PutPolygons(const Vector<Point>& vertices, const Vector<int>& counts, Color fill, int width,
                      Color outline, uint64 pattern = 0, Color doxor = Null);
    // One disjunct polygon of all subpolygons: the inner ones cut holes.
    void  PutPolygonWithHoles(const Point* vertices, int vertex_count, const int* subpolygon_counts,
                              int count_count, Color fill, int width, Color outline, uint64 pattern = 0,
                              Color doxor = Null);
    void  PutPolygonWithHoles(const Vector<Point>& vertices, const Vector<int>& subpolygon_counts, Color fill,
                              int width, Color outline, uint64 pattern = 0, Color doxor = Null);
    void  PutPolyPolyPolygon(const Point* vertices, int vertex_count, const int* subpolygon_counts,
                             int subpolygon_count_count, const int* disjunct_counts, int disjunct_count_count,
                             Color fill, int width, Color outline, uint64 pattern = 0, Color doxor = Null);
    void  PutPolyPolyPolygon(const Vector<Point>& vertices, const Vector<int>& subpolygon_counts,
                             const Vector<int>& disjunct_counts, Color fill, int width, Color outline,
                             uint64 pattern = 0, Color doxor = Null);

    // Images (DrawImage.cpp). src defaults to the whole image and the target size to src's size. The
    // forms without a colour draw the image; the forms with one draw it as a mask in that colour, and
    // nothing for a Null colour.
    void  PutImage(int x, int y, const Image& img);
    void  PutImage(int x, int y, const Image& img, Color color);
    void  PutImage(int x, int y, const Image& img, const Rect& src);
    void  PutImage(int x, int y, const Image& img, const Rect& src, Color color);
    void  PutImage(int x, int y, int cx, int cy, const Image& img);
    void  PutImage(int x, int y, int cx, int cy, const Image& img, Color color);
    void  PutImage(int x, int y, int cx, int cy, const Image& img, const Rect& src);
    void  PutImage(int x, int y, int cx, int cy, const Image& img, const Rect& src, Color color);
    void  PutImage(const Rect& r, const Image& img);
    void  PutImage(const Rect& r, const Image& img, Color color);
    void  PutImage(const Rect& r, const Image& img, const Rect& src);
    void  PutImage(const Rect& r, const Image& img, const Rect& src, Color color);

    // Text (DrawText.cpp); (x, y) is the top-left corner of the first character's cell, angles are
    // tenths of a degree counter-clockwise, n < 0 means up to the terminating 0, and dx gives each
    // character's advance (null: the font's own). 8-bit text is converted for the font's face and the
    // charset (0: the default) first. A Null ink draws nothing.
    void  PutText(int x, int y, int angle, const wchar* text, Font font, Color ink, int n = -1,
                  const int* dx = nullptr);
    void  PutText(int x, int y, const wchar* text, Font font, Color ink, int n = -1, const int* dx = nullptr);
    void  PutText(int x, int y, const WString& text, Font font, Color ink, const int* dx = nullptr);
    void  PutText(int x, int y, int angle, const WString& text, Font font, Color ink, const int* dx = nullptr);
    void  PutText(int x, int y, const char* text, Font font, Color ink, int n = -1, const int* dx = nullptr);
    void  PutText(int x, int y, const char* text, byte charset, Font font, Color ink, int n = -1,
                  const int* dx = nullptr);
    void  PutText(int x, int y, int angle, const char* text, Font font, Color ink, int n = -1,
                  const int* dx = nullptr);
    void  PutText(int x, int y, int angle, const char* text, byte charset, Font font, Color ink, int n = -1,
                  const int* dx = nullptr);
    void  PutText(int x, int y, const String& text, Font font, Color ink, const int* dx = nullptr);
    void  PutText(int x, int y, int angle, const String& text, Font font, Color ink, const int* dx = nullptr);

    // Queries; each asks GetTargetFlags once.
    bool  IsDotTarget() const       { return GetTargetFlags() & TargetDots; }
    bool  IsPixelTarget() const     { return !IsDotTarget(); }
    bool  IsScreenTarget() const    { return GetTargetFlags() & TargetScreen; }
    bool  HasNativeUnits() const    { return GetTargetFlags() & TargetNativeUnits; }
    bool  IsPrinterTarget() const   { return GetTargetFlags() & TargetPrinter; }

    // The native resolution while native units are in force, else 600 on dot targets and 96 elsewhere.
    Size  GetUnitsPerInch() const;
    // Dots to device units on dot targets (MulDiv by the native resolution over 600); unchanged
    // elsewhere. The Rect form converts left and top, then right and bottom.
    int   ToNativeX(int x) const;
    int   ToNativeY(int y) const;
    void  ToNativeUnits(int& x, int& y) const;
    void  ToNativeUnits(Point& p) const             { ToNativeUnits(p.x, p.y); }
    void  ToNativeUnits(Size& s) const              { ToNativeUnits(s.cx, s.cy); }
    void  ToNativeUnits(Rect& r) const;
    // The page extent in millimetres: extent * 254 / (10 * units per inch), each axis truncated.
    Size  GetPageSizeMM() const;

    static Font StandardFont();
    // The average character width and the bold cell height of the standard font.
    static Size StandardFontSize();
    static int  StandardFontHeight();

private:
    // The far side is found in 64 bits and held to the int range, which every place any target shows
    // lies in: a rectangle reaching past the range's end keeps all that can show of it.
    static int  EndOf(int from, int extent)
    {
        int64 end = int64(from) + extent;
        return end > INT_MAX ? INT_MAX : end < INT_MIN ? INT_MIN : int(end);
    }
    static Rect RectOf(int x, int y, int cx, int cy) { return Rect(x, y, EndOf(x, cx), EndOf(y, cy)); }
};

#if !defined(_WIN64)
static_assert(sizeof(Draw) == 4, "a Draw holds nothing but its table of slots");
#endif

// Exact for 0, 900, 1800 and 2700 (after angle % 3600, which keeps the sign); otherwise the sine and
// cosine of angle * pi / 1800.
void TenthDegreeSinCos(int angle, double& sin, double& cos);

// Draws the image in vertical strips of at most 2000 columns. On dot targets, runs of at least 16
// columns of opaque white are filled with white instead. The last argument is not used.
void PutImageBand(Draw& w, int x, int y, const Image& img, int);

}
