// SystemDraw: the Draw that paints on a Win32 device context with GDI, and the base of every GDI
// target (screen, back buffer, printer, image, and the widget core's window target). It keeps its
// own stack of origin, clip region and visible rectangle, caches the pen, brush and text colour it
// selected, maps colours onto the framework palette on 256-colour screens, and switches printers
// between dots of 1/600 inch and device pixels. It does not own its device context; the derived
// targets own theirs. Destruction gives the context back in the state it came in.
#pragma once

#include "draw/DrawInterface.h"

#include <windows.h>

namespace Jov {

class SystemDraw : public Draw {
public:
    // No device context yet; a derived target attaches one and calls InitDevice.
    SystemDraw();
    // Attached to the context and initialised with InitDevice.
    explicit SystemDraw(HDC hdc);
    ~SystemDraw() override;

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
    Size  GetNativeResolution() const override;
    void  BeginNativeUnits() override;
    void  EndNativeUnits() override;
    int   GetStateDepth() const override;

    // Attaches a device context without initialising it (null detaches); nothing is released.
    void  Attach(HDC hdc)                   { hdc_ = hdc; }
    HDC   GetHandle() const                 { return hdc_; }
    // The offset of logical (0, 0) that the state operations set, held to the int range.
    Point GetOffset() const;
    // A logical place as GDI is handed it (SystemDrawPlace.cpp): the two differ on an axis whose origin
    // lies too far for GDI to hold exactly. A place whose device place passes the int range saturates
    // at its end.
    Point ToGdi(Point p) const;
    // Fills a rectangle already placed as GDI is handed it, for the image painting (InvertColor
    // inverts it).
    void  FillGdiRect(const Rect& r, Color color);

    // Unclipped visible rectangle, caches reset, transparent background, baseline text, the origin
    // taken from the viewport, the device's capabilities read.
    void  InitDevice();
    // Forgets the cached objects without deleting or re-selecting anything.
    void  ResetObjectCaches();
    // The context's own pen and brush selected again, ours deleted, the caches reset.
    void  ReleaseGdiObjects();
    // Every saved state popped, then ReleaseGdiObjects.
    void  ReleaseStates();
    // For code that draws with GDI directly: a state is pushed around it, and the objects it selects
    // are released at the end.
    HDC   BeginGdiAccess();
    void  EndGdiAccess();
    void  FlushGdi();

    void  SetVisibleRect(const Rect& r);
    void  ResetTargetFlags();
    Size  GetDeviceCapsSize(int index_x, int index_y) const;
    Point LogicalToDevice(Point p) const;
    Rect  LogicalToDevice(const Rect& r) const;
    Point DeviceToLogical(Point p) const;

    // The packed colour, or on a palette device its nearest or framework-palette colour.
    COLORREF ToDeviceColor(Color c) const;
    // Pen widths >= 0 are solid pens; -1 to -6 a 1-pixel pen of no, solid, dashed, dotted, dash-dot
    // and dash-dot-dot lines; the Null width counts as -1. Nothing is made when the cache matches.
    void  SelectPen(int width, Color c);
    // The Null colour selects the stock null brush.
    void  SelectBrushColor(Color c);
    // One logical unit becomes one dot of 1/600 inch.
    void  SetDotsMapping();
    // The page, resolution and palette and monochrome flags of the device.
    void  ReadDeviceCaps();

    // Process-wide, on at start: screens and back buffers select the framework palette, and colours
    // on 256-colour palette devices map onto it.
    static bool UsesPalette();
    static void SetUsePalette(bool use);
    static bool IsScreenTargetOnNT(const Draw& w);
    // Each disjunct polygon as one Polygon, or as one PolyPolygon of the subpolygons that make it.
    static void DrawPolygonGroups(HDC hdc, const Point* vertices, const int* subpolygon_counts,
                                  int subpolygon_count_count, const int* disjunct_counts,
                                  int disjunct_count_count);

protected:
    struct SavedState : Moveable<SavedState> {
        Point64 origin;
        HRGN    clip;      // null: the context had no clip region
        Rect    visible;   // on the device
    };

    enum : byte {
        PALETTE_DEVICE   = 0x01,
        ODD_PALETTE_SIZE = 0x02,   // a palette device whose palette is not 256 colours
        MONOCHROME       = 0x04,
    };

    Size               page_;          // the extent reported outside native units
    Size               native_page_;   // (HORZRES, VERTRES)
    Size               native_dpi_;    // (LOGPIXELSX, LOGPIXELSY)
    byte               device_flags_;
    int                native_level_;
    Point64            saved_origin_;  // the origin before native units began
    Vector<SavedState> states_;
    // The visible rectangle on the device: the logical one plus the origin, which moving the origin
    // leaves as it is. Held to the int range; GetVisibleRect gives it seen from the origin.
    Rect               device_visible_;
    COLORREF           text_color_;    // -1: none set
    Color              brush_color_;   // -1 after construction, -5 after a reset: no caller's colour
    HGDIOBJ            initial_brush_;
    HBRUSH             brush_;
    HGDIOBJ            initial_pen_;
    HPEN               pen_;
    int                pen_width_;
    Color              pen_color_;
    int                base_flags_;
    HDC                hdc_;
    // In 64 bits: offsets pushed near the end of the int range carry it past the range, where logical
    // places on the other side of 0 still reach the device.
    Point64            origin_;
    Point64            gdi_shift_;     // added to a logical coordinate to give the one GDI is handed

    // Sets GDI's window origin for the origin; every change of the origin ends with it. GDI keeps the
    // origin in single precision: an axis whose origin lies beyond what that holds exactly gets a window
    // origin of 0, and the origin is added to every coordinate handed to GDI instead (gdi_shift_).
    void  ApplyOrigin();
    // The part of the logical rectangle, given in 64 bits, that lies in the visible rectangle and
    // within GDI's coordinate range, as GDI is handed it; false when nothing is left. Every primitive
    // places what it draws through this or through ToGdi before any int arithmetic or GDI call.
    bool  PlaceOnGdi(int64 left, int64 top, int64 right, int64 bottom, Rect& placed) const;
    // A place GDI gave back, as a logical place (saturating).
    Point FromGdi(Point p) const;
    // A rectangle as GDI is handed it, each side held to GDI's coordinate range: for clips and queries.
    Rect  ToGdiHeld(const Rect& r) const;
    // A shape's places as GDI would be handed them, exactly, in 64 bits: a shape may reach beyond the
    // range GDI takes, and is then cut to what can show before GDI sees it (GdiShapes.cpp).
    Point64 Placed(Point p) const;
    Rect64  Placed(const Rect& r) const;
    // The vertices placed, in buffer.
    const Point64* Placed(const Point* vertices, int n, Vector<Point64>& buffer) const;
    bool  CombineClip(const Rect& r, int mode);
    // The origin the logical visible rectangle is seen from: in native units on a dot target, the
    // origin in dots from before they began.
    Point64 VisibleOrigin() const;
    void  CoverBox(const Rect& box, Color color, bool xored);
    // The shapes of the slots of the same names, placed as GDI would be handed them: as ints where no
    // far origin is added, else in 64 bits (SystemDrawPrimitives.cpp).
    template <class P>
    void  PolylinesOnGdi(const P* vertices, int vertex_count, const int* counts, int count_count, int width,
                         Color color, Color doxor);
    template <class P>
    void  PolygonsOnGdi(const P* vertices, int vertex_count, const int* subpolygon_counts,
                        int subpolygon_count_count, const int* disjunct_counts, int disjunct_count_count,
                        Color fill, int width, Color outline, uint64 pattern, Color doxor);
    void  PaintPolygons(const Point* vertices, const int* subpolygon_counts, int subpolygon_count_count,
                        const int* disjunct_counts, int disjunct_count_count, Color fill, int width, Color outline,
                        uint64 pattern, Color doxor);
    void  DrawPatternPolygons(const Point* vertices, const int* subpolygon_counts, int subpolygon_count_count,
                              const int* disjunct_counts, int disjunct_count_count, Color fill, Color doxor,
                              uint64 pattern);
    void  PaintRescaled(Point gdi, Size size, const Image& img, const Rect& src, const Rect& part, Color color,
                        bool banded);

    friend bool IsScreenPaletted();
};

}
