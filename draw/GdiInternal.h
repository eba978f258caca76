// What the GDI target's files share and the tests reach: the few GDI calls a test can replace (the
// printer's document calls, which need a printer, and text output, whose calls a test counts), the
// device facts a test can impose (a memory DC is never a palette device nor a 600-dpi printer), and
// the list of image blocks that hold GDI objects.
#pragma once

#include "draw/ImageData.h"
#include "foundation/Rect.h"
#include "foundation/Vector.h"

#include <windows.h>

namespace Jov {

// Starts with the real functions; a test swaps one and puts it back.
struct GdiCalls {
    int  (WINAPI* startDoc)(HDC, const DOCINFOA*);
    int  (WINAPI* startPage)(HDC);
    int  (WINAPI* endPage)(HDC);
    int  (WINAPI* endDoc)(HDC);
    int  (WINAPI* abortDoc)(HDC);
    BOOL (WINAPI* extTextOut)(HDC, int, int, UINT, const RECT*, LPCWSTR, UINT, const INT*);
};

GdiCalls& GetGdiCalls();

// The facts SystemDraw::ReadDeviceCaps reads from a device.
struct DeviceCaps {
    Size page;     // (HORZRES, VERTRES)
    Size dpi;      // (LOGPIXELSX, LOGPIXELSY)
    byte flags;    // the device_flags bits of SystemDraw
};

// While set, every ReadDeviceCaps takes these instead of asking the device; null ends it.
void SetDeviceCapsOverride(const DeviceCaps* caps);
const DeviceCaps* GetDeviceCapsOverride();

// The facts a window's device context answered, while the display's facts are kept (ScreenDraw.h);
// null until one was read, and again after ForgetDisplayFacts.
const DeviceCaps* KeptWindowDeviceCaps();
// Stores them when the display's facts are kept; otherwise does nothing.
void KeepWindowDeviceCaps(const DeviceCaps& caps);
// Deletes the bitmap that window back buffers keep between them (BackDraw.cpp).
void ReleaseKeptBackBitmap();

// The head of the circular list of blocks that hold GDI objects, least recently painted first.
ImageData& GdiImageList();
// The listed blocks lose their objects, least recently painted first, until the count is at most
// keep or the list is empty. Painting keeps the count at GdiObjectLimit() this way; 0 empties the list.
void ReleaseImageGdiObjects(int keep);

// A 32-bit top-down DIB section of cx x cy made on dc, or null (bits null too) when GDI refuses.
HBITMAP CreateDib32(HDC dc, int cx, int cy, Pixel*& bits);

// A memory DC holding an image's bitmap for a blit: on screen targets a DC that keeps the bitmap
// selected between paints, elsewhere a DC of the blit's own (ImageBlitSource.cpp).
class BlitSource : NoCopy {
public:
    BlitSource(HDC target, HBITMAP bitmap, bool screen);
    ~BlitSource();

    // Another bitmap for the same blit (the mask, then the colours).
    void Select(HBITMAP bitmap);
    operator HDC() const        { return dc_; }

private:
    HDC     dc_;
    HGDIOBJ old_;
    bool    own_;
};

// Takes the bitmap out of the DC that keeps it; every cached bitmap passes here before it is deleted.
void ForgetBlitBitmap(HBITMAP bitmap);

// A memory DC with a bitmap of at least the size to compose in: shared on screen targets, else its
// own. Converts to null when GDI refuses the bitmap.
class ScratchSurface : NoCopy {
public:
    ScratchSurface(HDC target, Size size, bool screen);
    ~ScratchSurface();

    operator HDC() const        { return dc_; }

private:
    HDC     dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    bool    own_;
};

// GDI of the Windows NT family takes coordinates of 27 bits and refuses others.
const int64 GDI_COORDINATE_LIMIT = int64(1) << 27;

// What of a shape can show in the clip box (GdiShapes.cpp); coordinates and widths in logical units.
// Vertices come as ints or, where a far origin was added to them, in 64 bits; either may lie beyond
// the range GDI takes, and such a shape is cut to what can show before GDI sees it.
// The clip box; false when nothing can be painted.
bool GetPaintableBox(HDC hdc, Rect& box);
// The smallest closed rectangle holding the vertices; n > 0.
Rect64 VertexBounds(const Point* vertices, int n);
Rect64 VertexBounds(const Point64* vertices, int n);
// Whether a shape within the bounds, stroked with a pen of the width, can reach the box.
bool CanReach(const Rect& box, const Rect64& bounds, int width);
// Whether some of the bounds lie beyond the coordinates GDI takes.
bool PassesGdiRange(const Rect64& bounds);
// A point within GDI's range as GDI is handed it.
inline Point ToPoint(Point64 p)     { return Point(int(p.x), int(p.y)); }
inline Point64 ToPoint64(Point p)   { return Point64(p.x, p.y); }
// Whether a round pen of the width stroking the polylines (closed: polygons) covers all of the box.
bool PenCoversBox(const Point* vertices, const int* counts, int count_count, bool closed, const Rect& box,
                  int width);
bool PenCoversBox(const Point64* vertices, const int* counts, int count_count, bool closed, const Rect& box,
                  int width);
// Wider pens are held to this: only a pen wider still whose edge crosses the box draws differently.
// Wine draws arcs and ellipses in time growing with the square of the pen's width: 30 ms at 2048,
// a second at 8192.
enum { MAX_PEN_WIDTH = 2048 };
int  HeldPenWidth(int width);
// The part [t0, t1] of segment ab inside the closed rectangle (Liang-Barsky); false when none is.
bool SegmentInside(Point64 a, Point64 b, double left, double top, double right, double bottom, double& t0,
                   double& t1);
// How far a shape is handed to GDI. Within inner (the box widened by the pen's reach and 2 dots) an exact
// cut leaves every point of the half-dot grid on the side the whole segment leaves it; ends within
// outer (inner widened by a few thousand dots and 16 times the box's size) are kept, the others are
// cut, and GDI gets nothing beyond outer but points a cut finds within wider when none will do within
// outer. Each is a closed rectangle within GDI's range.
struct CutFrame {
    Rect inner, outer, wider;
};
// A shape reaching farther than this beyond the box, and 16 times the box's size more, is cut: Wine
// draws a wide line in time proportional to its rows, 16 ns each, and the points of a cut are
// searched for along this reach (GdiSegmentCut.cpp), at most the longest. Every frame's outer
// rectangle reaches this far beyond its inner one.
const int64 CUT_REACH = 4096;
CutFrame GetCutFrame(const Rect& box, int width);
// Whether a vertex lies beyond the outer rectangle, so that the shape is cut.
bool ReachesBeyond(const Point* vertices, int n, const Rect& outer);
bool ReachesBeyond(const Point64* vertices, int n, const Rect& outer);
// How a segment is cut. Exactly (a thin pen's line, a polygon's edge): what it paints in the box is what
// GDI paints for all of it. A wide pen's stroke is cut so too where GDI could take all of it; past GDI's
// range it is drawn in place, its pixels about the segment as near the origin, where a whole segment
// GDI could paint does not exist.
enum CutKind { CUT_EXACT, CUT_WIDE_STROKE };
// Segment ab cut to whole-dot points, appended to out as a polyline from a's side (GdiSegmentCut.cpp): two
// points, or for a wide stroke drawn in place as many as its chain holds. Returns their count, 0 when
// nothing of it can show.
int  CutSegment(Point64 a, Point64 b, const CutFrame& frame, CutKind kind, Vector<Point>& out);
// A polyline (closed: a polygon) whose parts beyond the outer rectangle are replaced by walks along
// its border, for the drawings that must stay one GDI call: a wide pen's XOR polyline covers each pixel
// once, a styled pen's dashes run on along a polyline, and a polygon's fill depends on all of its edges.
// Appends the vertices to out and returns their count, 0 when nothing comes near the box.
int  CutPath(const Point* vertices, int n, bool closed, const CutFrame& frame, CutKind kind, Vector<Point>& out);
int  CutPath(const Point64* vertices, int n, bool closed, const CutFrame& frame, CutKind kind, Vector<Point>& out);
// Points of an ellipse's outline to measure a pen's reach from: the ends of its axes, or the ends of
// an arc (from the ray through start counter-clockwise to the ray through end).
int  EllipsePathPoints(const Rect64& ellipse, Point64 start, Point64 end, bool arc, Point64* points);
// The offsets t along the baseline from (x, y), in the direction (cos, -sin), at which a glyph whose
// ink reaches at most the distance from its cell corner can show in the box: [lo, hi], or false when
// none can.
bool TextReachAlong(const Rect& box, int x, int y, double cos, double sin, int64 reach, double& lo, double& hi);
// The text's glyphs at (x, y) as ExtTextOutW places them, filled from their outlines with the selected
// brush in the context's fill mode (TextOutlineFill.cpp). A glyph's pixels do not depend on where it
// lies on the device, above or left of its first pixel too.
void FillTextOutlines(HDC hdc, int x, int y, const wchar* text, int n, const int* dx);
// 1 when the box sees only the ellipse's fill, -1 when it sees nothing of it, 0 when the outline
// (with its pen) may cross it.
int  EllipseAndBox(const Rect64& ellipse, int width, const Rect& box);
// Too large for GDI's ellipses: drawn as polygons of their outline.
bool IsLargeEllipse(const Rect64& ellipse);
// The outline as points: the whole ellipse, or the arc from the ray through start counter-clockwise
// to the ray through end. Its chords stay within half a pixel of the curve where they can come near
// the box and a pen of the width on it; beyond, fewer points stand for the rest, their chords as far
// from the box as the curve and winding round it as the curve does, so that a cut path (CutPath) of
// them is a cut path of the whole outline.
void EllipseOutline(const Rect64& ellipse, Point64 start, Point64 end, bool arc, const Rect& box, int width,
                    Vector<Point64>& points);
// A point on the ray from the centre of a small ellipse through p, within GDI's range: a radial point
// of GDI's arcs.
Point RadialPointInRange(const Rect& ellipse, Point64 p);

}
