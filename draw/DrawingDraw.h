// DrawingDraw: the target that records. Every slot it receives is written as an opcode with its
// operands into a byte stream, and the objects (images, drawings, paintings, data) go into a
// ValueArray beside it; GetResult gives the Drawing. It is also the seam tests paint into:
// GetCommands decodes what was recorded so far into DrawingCommand records (DrawingCommand.h).
// Unlike a device context it clips nothing and reports everything visible.
#pragma once

#include "draw/DrawInterface.h"
#include "draw/Drawing.h"
#include "draw/DrawingCommand.h"
#include "services/MemStream.h"

namespace Jov {

class DrawingDraw : public Draw {
public:
    // Records nothing until Create.
    DrawingDraw();
    DrawingDraw(Size size, int flags = 0);
    DrawingDraw(int cx, int cy, int flags = 0);

    // Starts an empty recording of the size; flags are the target flags it reports.
    void    Create(Size size, int flags = 0);
    void    Create(int cx, int cy, int flags = 0)   { Create(Size(cx, cy), flags); }

    // The size, the bytes written so far and a copy of the values; the recording goes on.
    Drawing GetResult();
    // The commands recorded so far, decoded.
    Vector<DrawingCommand> GetCommands();
    // Writes the opcode as a packed int; the operands follow on the stream returned.
    Stream& PutOpcode(int opcode);

    int   GetTargetFlags() const override                 { return flags_; }
    Size  GetPageExtent() const override                  { return size_; }
    Rect  GetVisibleRect() const override                 { return Rect(Point(0, 0), size_); }
    bool  TestRectVisible(const Rect& /*r*/) const override   { return true; }
    void  PushState() override;
    void  PopState() override;
    void  PushOffset(Point p) override;
    bool  PushClip(const Rect& r) override;
    bool  PushClipOffset(const Rect& r) override;
    bool  ClipExclude(const Rect& r) override;
    bool  ClipIntersect(const Rect& r) override;
    // Not recorded for a Null colour.
    void  EmitRect(int x, int y, int cx, int cy, Color color) override;
    void  EmitImage(int x, int y, int cx, int cy, const Image& img, const Rect& src, Color color) override;
    void  EmitData(int x, int y, int cx, int cy, const String& data, const char* id) override;
    void  EmitLine(int x1, int y1, int x2, int y2, int width, Color color) override;
    // Not recorded for fewer than 2 vertices or a Null colour.
    void  EmitPolyPolyline(const Point* vertices, int vertex_count, const int* counts, int count_count, int width,
                           Color color, Color doxor) override;
    // Not recorded without vertices.
    void  EmitPolyPolyPolygon(const Point* vertices, int vertex_count, const int* subpolygon_counts,
                              int subpolygon_count_count, const int* disjunct_counts, int disjunct_count_count,
                              Color fill, int width, Color outline, uint64 pattern, Color doxor) override;
    void  EmitArc(const Rect& ellipse, Point start, Point end, int width, Color color) override;
    void  EmitEllipse(const Rect& r, Color fill, int pen_width, Color pen) override;
    // Not recorded for a Null ink or no characters (n < 0: up to the terminating 0).
    void  EmitText(int x, int y, int angle, const wchar* text, Font font, Color ink, int n,
                   const int* dx) override;
    void  EmitDrawing(const Rect& r, const Drawing& drawing) override;
    void  EmitPainting(const Rect& r, const Painting& painting) override;

private:
    Size         size_;
    int          flags_;
    StringStream stream_;
    ValueArray   values_;

    void PutRectOperand(const Rect& r);
};

}
