// The default Draw::EmitDrawing: a drawing's commands replayed through a DrawingPos into the
// rectangle, clipped to it and scaled from the drawing's size to the rectangle's. The bytes come from
// outside (stored drawings, rich-text objects), so the replay never trusts them: a command that breaks
// the format ends it, a pop it did not push is ignored, nested replays stop at a fixed depth, and
// every state it pushed is popped at the end, so the target leaves as it came.
#include "DrawingInternal.h"
#include "DrawingPos.h"

#include "foundation/NumericHelpers.h"

#include <algorithm>
#include <cmath>

namespace Jov {

namespace {

// Each level keeps a reader and a command on the stack.
const int MAX_REPLAY_DEPTH = 16;

int replayDepth = 0;

struct ReplayLevel {
    ReplayLevel()  { replayDepth++; }
    ~ReplayLevel() { replayDepth--; }
};

int PenWidth(const Draw::DrawingPos& pos, int width)
{
    return width > 0 ? pos.L(width) : width;
}

int WrapSub(int a, int b)
{
    return int(unsigned(a) - unsigned(b));
}

// Text at identity keeps its recorded position and advances. Scaled, the advances (recorded, else
// the font's own) are scaled by the ratio of the diagonals along a running double position, so that
// their truncation errors do not add up, and the height by the smaller ratio of the sides.
void ReplayText(Draw& w, const Draw::DrawingPos& pos, DrawingCommand& c)
{
    Font font = c.font;
    if (font.PixelHeight() == 0)
        font.height = int16_t(font.CellHeight() - font.InternalLeading());
    int angle = c.angle % 3600;
    int n = c.text.GetLength();
    if (pos.IsIdentity()) {
        w.PutText(c.x, c.y, angle, c.text.Begin(), font, c.color, n, c.dx.IsEmpty() ? nullptr : c.dx.Begin());
        return;
    }
    double q = std::hypot(double(pos.target.cx), double(pos.target.cy)) /
               std::hypot(double(pos.source.cx), double(pos.source.cy));
    Vector<int> advances;
    advances.Resize(n);
    double p = 0;
    for (int i = 0; i < n; i++) {
        int a = c.dx.GetCount() == n ? c.dx[i] : font.CharWidth(c.text[i]);
        double next = q * a + p;
        advances[i] = WrapSub(ClampToInt(next), ClampToInt(p));
        p = next;
    }
    double ratio = std::min(double(pos.target.cx) / pos.source.cx, double(pos.target.cy) / pos.source.cy);
    Font scaled = font(std::max(1, ClampToInt(font.PixelHeight() * ratio)));
    scaled.width = int16_t(Clamp(ClampToInt(font.width * q), -32768, 32767));
    w.PutText(pos.X(c.x), pos.Y(c.y), angle, c.text.Begin(), scaled, c.color, n, advances.Begin());
}

void MapVertices(const Draw::DrawingPos& pos, Vector<Point>& vertices)
{
    if (pos.IsIdentity())
        return;
    for (Point& p : vertices)
        p = pos.Map(p);
}

void ReplayCommand(Draw& w, Draw::DrawingPos& pos, DrawingCommand& c)
{
    switch (c.opcode) {
    case DRAWING_PUSH_STATE:
        w.PushState();
        pos.PushOffsets();
        break;
    case DRAWING_PUSH_OFFSET: {
        Point q = pos.Map(c.point);
        w.PushOffset(q);
        pos.PushOffsets();
        pos.AddOffsets(c.point, q);
        break;
    }
    case DRAWING_PUSH_CLIP:
        w.PushClip(pos.Map(c.rect));
        pos.PushOffsets();
        break;
    case DRAWING_PUSH_CLIP_OFFSET: {
        Rect q = pos.Map(c.rect);
        w.PushClipOffset(q);
        pos.PushOffsets();
        pos.AddOffsets(c.rect.TopLeft(), q.TopLeft());
        break;
    }
    case DRAWING_CLIP_EXCLUDE:
        w.ClipExclude(pos.Map(c.rect));
        break;
    case DRAWING_CLIP_INTERSECT:
        w.ClipIntersect(pos.Map(c.rect));
        break;
    case DRAWING_POP_STATE:
        if (pos.PopOffsets())
            w.PopState();
        break;
    case DRAWING_RECT:
        w.FillRect(pos.MapSized(c.x, c.y, c.cx, c.cy), c.color);
        break;
    case DRAWING_IMAGE:
        w.EmitImage(pos.X(c.x), pos.Y(c.y), pos.W(c.cx), pos.H(c.cy), c.image, c.src, c.color);
        break;
    case DRAWING_DRAWING:
        w.EmitDrawing(pos.Map(c.rect), c.drawing);
        break;
    case DRAWING_LINE:
        w.PutLine(pos.Map(c.from), pos.Map(c.to), PenWidth(pos, c.width), c.color);
        break;
    case DRAWING_ELLIPSE:
        w.PutEllipse(pos.Map(c.rect), c.fill, PenWidth(pos, c.width), c.color);
        break;
    case DRAWING_TEXT:
        ReplayText(w, pos, c);
        break;
    case DRAWING_ARC:
        w.PutArc(pos.Map(c.rect), pos.Map(c.from), pos.Map(c.to), PenWidth(pos, c.width), c.color);
        break;
    case DRAWING_POLY_POLYLINE:
        MapVertices(pos, c.vertices);
        w.PutPolyPolyline(c.vertices, c.counts, PenWidth(pos, c.width), c.color, c.doxor);
        break;
    case DRAWING_POLY_POLY_POLYGON:
        MapVertices(pos, c.vertices);
        w.PutPolyPolyPolygon(c.vertices, c.counts, c.disjunct_counts, c.fill, PenWidth(pos, c.width), c.color,
                             c.pattern, c.doxor);
        break;
    case DRAWING_DATA:
        w.PutData(pos.MapSized(c.x, c.y, c.cx, c.cy), c.data, c.id);
        break;
    case DRAWING_PAINTING:
        w.EmitPainting(pos.Map(c.rect), c.painting);
        break;
    default:
        break;
    }
}

}

void Draw::EmitDrawing(const Rect& r, const Drawing& drawing)
{
    Size target(WrapSub(r.right, r.left), WrapSub(r.bottom, r.top));
    if (target.cx == 0 || target.cy == 0 || drawing.size.cx == 0 || drawing.size.cy == 0 || IsNull(drawing.size))
        return;
    if (replayDepth >= MAX_REPLAY_DEPTH)
        return;
    ReplayLevel level;
    DrawingPos pos(drawing.data, drawing.size, target);
    PushClipOffset(r);
    DrawingCommand c;
    int next = 0;
    while (ReadDrawingCommand(pos, drawing.values, next, c) == DRAWING_READ_COMMAND)
        ReplayCommand(*this, pos, c);
    while (pos.PopOffsets())
        PopState();
    PopState();
}

}
