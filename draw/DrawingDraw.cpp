// The writer of the command bytes: ints, colours and points as 4-byte little-endian words, counts and
// pen widths of ellipses as packed ints, objects into the values.
#include "DrawingDraw.h"

#include "foundation/Utf8.h"

namespace Jov {

namespace {

// Only this writer's format 2 exists.
const int POLY_FORMAT = 2;
// Written between the character count and the 16-bit characters of a text command, so it is part
// of the stored format.
const int WIDE_TEXT = 0xFF;

void PutInt(Stream& s, int v)
{
    s.Put32LE(v);
}

void PutPacked(Stream& s, int v)
{
    s.SerializePackedInt(v);
}

// Writes the raw word without a Null test. EmitRect, EmitPolyPolyline and EmitText drop Null
// colours themselves; the other slots record what they are given.
void PutColor(Stream& s, Color c)
{
    s.Put32LE(int(c.GetRaw()));
}

void PutPoint(Stream& s, Point p)
{
    PutInt(s, p.x);
    PutInt(s, p.y);
}

void PutPoints(Stream& s, const Point* p, int count)
{
    for (int i = 0; i < count; i++)
        PutPoint(s, p[i]);
}

void PutInts(Stream& s, const int* v, int count)
{
    for (int i = 0; i < count; i++)
        PutInt(s, v[i]);
}

}

DrawingDraw::DrawingDraw() : flags_(0) {}

DrawingDraw::DrawingDraw(Size size, int flags)
{
    Create(size, flags);
}

DrawingDraw::DrawingDraw(int cx, int cy, int flags)
{
    Create(Size(cx, cy), flags);
}

// Bytes and values have to be reset together: commands take their objects by position, so a
// leftover value would be handed to the first new command that needs one.
void DrawingDraw::Create(Size size, int flags)
{
    stream_.OpenForWriting();
    size_ = size;
    flags_ = flags;
    values_.Clear();
}

// Pushes and pops are not balanced here: a result taken between PushState and PopState holds the
// push alone.
Drawing DrawingDraw::GetResult()
{
    Drawing d;
    d.size = size_;
    d.data = stream_.GetText();
    d.values = values_;
    return d;
}

Vector<DrawingCommand> DrawingDraw::GetCommands()
{
    Vector<DrawingCommand> commands;
    ReadDrawingCommands(GetResult(), commands);
    return commands;
}

// Returns stream_ itself, so operands written through the returned reference and those
// PutRectOperand writes to the member land in one sequence.
Stream& DrawingDraw::PutOpcode(int opcode)
{
    PutPacked(stream_, opcode);
    return stream_;
}

// Stores the four edges, unlike EmitRect and EmitImage, which store a position and a size for
// their target.
void DrawingDraw::PutRectOperand(const Rect& r)
{
    PutInt(stream_, r.left);
    PutInt(stream_, r.top);
    PutInt(stream_, r.right);
    PutInt(stream_, r.bottom);
}

void DrawingDraw::PushState()
{
    PutOpcode(DRAWING_PUSH_STATE);
}

void DrawingDraw::PopState()
{
    PutOpcode(DRAWING_POP_STATE);
}

void DrawingDraw::PushOffset(Point p)
{
    PutPoint(PutOpcode(DRAWING_PUSH_OFFSET), p);
}

// True because nothing is clipped while recording; what the clip hides is settled when the drawing
// is replayed on a real target.
bool DrawingDraw::PushClip(const Rect& r)
{
    PutOpcode(DRAWING_PUSH_CLIP);
    PutRectOperand(r);
    return true;
}

bool DrawingDraw::PushClipOffset(const Rect& r)
{
    PutOpcode(DRAWING_PUSH_CLIP_OFFSET);
    PutRectOperand(r);
    return true;
}

bool DrawingDraw::ClipExclude(const Rect& r)
{
    PutOpcode(DRAWING_CLIP_EXCLUDE);
    PutRectOperand(r);
    return true;
}

bool DrawingDraw::ClipIntersect(const Rect& r)
{
    PutOpcode(DRAWING_CLIP_INTERSECT);
    PutRectOperand(r);
    return true;
}

void DrawingDraw::EmitRect(int x, int y, int cx, int cy, Color color)
{
    // Has to come before PutOpcode: an opcode without its operands would make the reader take the
    // next command's bytes for them.
    if (IsNull(color))
        return;
    Stream& s = PutOpcode(DRAWING_RECT);
    PutInt(s, x);
    PutInt(s, y);
    PutInt(s, cx);
    PutInt(s, cy);
    PutColor(s, color);
}

void DrawingDraw::EmitImage(int x, int y, int cx, int cy, const Image& img, const Rect& src, Color color)
{
    Stream& s = PutOpcode(DRAWING_IMAGE);
    PutInt(s, x);
    PutInt(s, y);
    PutInt(s, cx);
    PutInt(s, cy);
    // The image takes no room in the bytes. Its place among the operands does not matter, but its
    // order relative to the other commands' values does.
    values_.Add(img);
    PutRectOperand(src);
    PutColor(s, color);
}

void DrawingDraw::EmitData(int x, int y, int cx, int cy, const String& data, const char* id)
{
    Stream& s = PutOpcode(DRAWING_DATA);
    PutInt(s, x);
    PutInt(s, y);
    PutInt(s, cx);
    PutInt(s, cy);
    // SerializeString serves loading too and so needs a String it can change; the id goes into the
    // bytes, while the data becomes a value.
    String text = id;
    s.SerializeString(text);
    values_.Add(data);
}

void DrawingDraw::EmitLine(int x1, int y1, int x2, int y2, int width, Color color)
{
    Stream& s = PutOpcode(DRAWING_LINE);
    PutInt(s, x1);
    PutInt(s, y1);
    PutInt(s, x2);
    PutInt(s, y2);
    PutInt(s, width);
    PutColor(s, color);
}

void DrawingDraw::EmitPolyPolyline(const Point* vertices, int vertex_count, const int* counts, int count_count,
                                   int width, Color color, Color doxor)
{
    if (vertex_count < 2 || IsNull(color))
        return;
    Stream& s = PutOpcode(DRAWING_POLY_POLYLINE);
    PutPacked(s, POLY_FORMAT);
    PutInt(s, width);
    PutColor(s, color);
    PutColor(s, doxor);
    // Both counts precede the arrays so that the reader knows their lengths. Polylines of 3 and 2
    // points give 5 and 2, then 40 bytes of points and 8 bytes of counts.
    PutInt(s, vertex_count);
    PutInt(s, count_count);
    PutPoints(s, vertices, vertex_count);
    PutInts(s, counts, count_count);
}

void DrawingDraw::EmitPolyPolyPolygon(const Point* vertices, int vertex_count, const int* subpolygon_counts,
                                      int subpolygon_count_count, const int* disjunct_counts,
                                      int disjunct_count_count, Color fill, int width, Color outline,
                                      uint64 pattern, Color doxor)
{
    // Only a missing vertex list drops the command; a Null fill is still recorded, together with
    // the outline.
    if (vertex_count == 0)
        return;
    Stream& s = PutOpcode(DRAWING_POLY_POLY_POLYGON);
    PutPacked(s, POLY_FORMAT);
    PutColor(s, fill);
    PutInt(s, width);
    PutColor(s, outline);
    s.SerializeScalar(pattern);
    PutColor(s, doxor);
    PutInt(s, vertex_count);
    PutInt(s, subpolygon_count_count);
    PutInt(s, disjunct_count_count);
    PutPoints(s, vertices, vertex_count);
    PutInts(s, subpolygon_counts, subpolygon_count_count);
    PutInts(s, disjunct_counts, disjunct_count_count);
}

void DrawingDraw::EmitArc(const Rect& ellipse, Point start, Point end, int width, Color color)
{
    PutOpcode(DRAWING_ARC);
    PutRectOperand(ellipse);
    PutPoint(stream_, start);
    PutPoint(stream_, end);
    // The colour goes before the width here, the reverse of EmitLine, and the reader depends on
    // that order.
    PutColor(stream_, color);
    PutInt(stream_, width);
}

void DrawingDraw::EmitEllipse(const Rect& r, Color fill, int pen_width, Color pen)
{
    PutOpcode(DRAWING_ELLIPSE);
    PutRectOperand(r);
    PutColor(stream_, fill);
    PutPacked(stream_, pen_width);
    PutColor(stream_, pen);
}

void DrawingDraw::EmitText(int x, int y, int angle, const wchar* text, Font font, Color ink, int n,
                           const int* dx)
{
    if (IsNull(ink) || !text)
        return;
    // The length must be settled before anything is written, because the count precedes the
    // characters.
    if (n < 0)
        n = WideLength(text);
    if (n == 0)
        return;
    Stream& s = PutOpcode(DRAWING_TEXT);
    PutInt(s, x);
    PutInt(s, y);
    PutInt(s, angle);
    font.Serialize(s);
    PutColor(s, ink);
    PutPacked(s, n);
    s.PutByte(WIDE_TEXT);
    s.PutChars16(text, n);
    // This byte tells the reader whether advances follow. There is no second count: dx must hold n
    // entries, one for each character.
    s.PutByte(dx != nullptr);
    if (dx)
        for (int i = 0; i < n; i++)
            PutPacked(s, dx[i]);
}

// The nested drawing is kept whole as one value, so its commands and objects do not mix with those
// of this recording.
void DrawingDraw::EmitDrawing(const Rect& r, const Drawing& drawing)
{
    PutOpcode(DRAWING_DRAWING);
    PutRectOperand(r);
    values_.Add(drawing);
}

// Replaces the default that renders to pixels: the painting itself is kept, and the target of the
// replay decides how to render it.
void DrawingDraw::EmitPainting(const Rect& r, const Painting& painting)
{
    PutOpcode(DRAWING_PAINTING);
    PutRectOperand(r);
    values_.Add(painting);
}

}
