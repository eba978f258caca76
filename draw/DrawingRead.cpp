// The reader of the command bytes. Points and count arrays are read as blocks of little-endian
// words, the layout of Point and int on every target of this system.
#include "DrawingInternal.h"

#include "foundation/Charset.h"
#include "foundation/Utf8.h"
#include "services/MemStream.h"

namespace Jov {

namespace {

// The charset byte that marks text stored as 16-bit units instead of bytes in a charset.
const int WIDE_TEXT = 0xFF;

Color GetColor(Stream& s)
{
    return Color::FromRaw(dword(s.Get32()));
}

Point GetPoint(Stream& s)
{
    // x is read in a statement of its own: C++ leaves the order of a call's arguments open, so two
    // reads inside one call could swap the coordinates.
    int x = s.Get32();
    return Point(x, s.Get32());
}

Rect GetRect(Stream& s)
{
    int left = s.Get32();
    int top = s.Get32();
    int right = s.Get32();
    return Rect(left, top, right, s.Get32());
}

int GetPacked(Stream& s)
{
    int v = 0;
    s.SerializePackedInt(v);
    return v;
}

// Whether count items of size bytes each fit in what the stream has left.
bool Fits(Stream& s, int64 count, int size)
{
    // The 64-bit count keeps the product from overflowing: 0x40000000 items of 4 bytes give
    // 4294967296 here, where 32 bits would wrap to 0 and pass.
    return count >= 0 && count * size <= s.GetRemaining();
}

// Allocates before it reads, so the caller must have passed count through Fits. A zero count
// empties the vector, dropping an earlier command's items, and reads nothing.
template <class T>
bool GetBlock(Stream& s, Vector<T>& v, int count)
{
    v.Resize(count);
    return count == 0 || s.GetExact(v.Begin(), int(count * sizeof(T)));
}

// Each count non-negative, and all of them together at most total.
bool CountsFit(const Vector<int>& counts, int total)
{
    // Summed in 64 bits, as a few large counts would overflow an int. The sum may fall short of
    // total: counts 3 and 4 pass with 8 vertices and fail with 6.
    int64 sum = 0;
    for (int n : counts) {
        if (n < 0)
            return false;
        sum += n;
    }
    return sum <= total;
}

// Each disjunct count the sum of the next subpolygon counts.
bool DisjunctCountsFit(const Vector<int>& subpolygon, const Vector<int>& disjunct)
{
    // next runs on from one disjunct to the following one. Subpolygon counts 3, 4, 5 match
    // disjunct counts 7, 5, since 3 + 4 = 7 and then 5; with 6, 6 the first sum overshoots to 7
    // and is refused. A zero disjunct takes no entries, a negative one fails, and subpolygons left
    // over are accepted.
    int next = 0;
    for (int d : disjunct) {
        int64 sum = 0;
        while (sum < d && next < subpolygon.GetCount())
            sum += subpolygon[next++];
        if (sum != d)
            return false;
    }
    return true;
}

// The objects of IMAGE, DRAWING, DATA and PAINTING: the next value, or inline in the stream. A
// value of another type reads as the empty object.
class ObjectSource {
public:
    // next is held by reference, so the caller's index moves on from command to command although
    // an ObjectSource lives for one command.
    ObjectSource(Stream& s, const ValueArray& values, int& next) : s_(s), values_(values), next_(next) {}

    bool Inline() const         { return values_.IsEmpty(); }

    template <class T>
    bool Get(T& x)
    {
        if (Inline()) {
            x.Serialize(s_);
            return s_.IsOK();
        }
        if (next_ >= values_.GetCount())
            return false;
        x = T(values_[next_++]);
        return true;
    }

    bool Get(String& x)
    {
        if (Inline()) {
            s_.SerializeString(x);
            return s_.IsOK();
        }
        if (next_ >= values_.GetCount())
            return false;
        x = values_[next_++].ToString();
        return true;
    }

private:
    Stream&           s_;
    const ValueArray& values_;
    int&              next_;
};

bool ReadText(Stream& s, DrawingCommand& c)
{
    c.x = s.Get32();
    c.y = s.Get32();
    c.angle = s.Get32();
    c.font.Serialize(s);
    c.color = GetColor(s);
    int n = GetPacked(s);
    int charset = s.GetByte();
    // Checked before the text is allocated. Fits also refuses a negative n, and keeps the 2 * n
    // below within the bytes the stream has left.
    if (s.IsError() || charset < 0 || !Fits(s, n, charset == WIDE_TEXT ? 2 : 1))
        return false;
    if (charset == WIDE_TEXT) {
        c.text = WString(' ', n);
        if (n && !s.GetExact(c.text.Unshare(), 2 * n))
            return false;
    }
    else {
        String bytes = s.ReadString(n);
        c.text = ToUnicode(bytes.Begin(), bytes.GetLength(), byte(charset));
    }
    int hasDx = s.GetByte();
    // The replay reads its commands into one object, so the advances of an earlier text would
    // otherwise stay when this one has none.
    c.dx.Clear();
    if (hasDx > 0) {
        // A packed int takes at least one byte.
        if (!Fits(s, n, 1))
            return false;
        c.dx.Resize(n);
        for (int i = 0; i < n && s.IsOK(); i++)
            c.dx[i] = GetPacked(s);
    }
    return hasDx >= 0 && s.IsOK();
}

bool ReadPolyPolyline(Stream& s, DrawingCommand& c)
{
    c.format = GetPacked(s);
    c.width = s.Get32();
    c.color = GetColor(s);
    c.doxor = GetColor(s);
    int vertexCount = s.Get32();
    int countCount = s.Get32();
    // A vertex takes two words and a count one: 3 vertices with 1 count need 7 words, 28 bytes.
    // One check covers both blocks before either is allocated.
    if (s.IsError() || vertexCount < 0 || countCount < 0 ||
        !Fits(s, int64(vertexCount) * 2 + countCount, 4))
        return false;
    return GetBlock(s, c.vertices, vertexCount) && GetBlock(s, c.counts, countCount) &&
           CountsFit(c.counts, vertexCount);
}

bool ReadPolyPolyPolygon(Stream& s, DrawingCommand& c)
{
    c.format = GetPacked(s);
    c.fill = GetColor(s);
    c.width = s.Get32();
    c.color = GetColor(s);
    c.pattern = uint64(s.Get64LE());
    c.doxor = GetColor(s);
    int vertexCount = s.Get32();
    int subpolygonCount = s.Get32();
    int disjunctCount = s.Get32();
    if (s.IsError() || vertexCount < 0 || subpolygonCount < 0 || disjunctCount < 0 ||
        !Fits(s, int64(vertexCount) * 2 + subpolygonCount + disjunctCount, 4))
        return false;
    // The blocks are read in their stored order, and CountsFit refuses negative counts before
    // DisjunctCountsFit adds them up.
    return GetBlock(s, c.vertices, vertexCount) && GetBlock(s, c.counts, subpolygonCount) &&
           GetBlock(s, c.disjunct_counts, disjunctCount) && CountsFit(c.counts, vertexCount) &&
           DisjunctCountsFit(c.counts, c.disjunct_counts);
}

bool ReadSized(Stream& s, DrawingCommand& c)
{
    c.x = s.Get32();
    c.y = s.Get32();
    c.cx = s.Get32();
    c.cy = s.Get32();
    return s.IsOK();
}

// The rectangle and the object of DRAWING and PAINTING; inline, the object comes first.
template <class T>
bool ReadRectAndObject(Stream& s, ObjectSource& objects, DrawingCommand& c, T& object)
{
    if (objects.Inline() && !objects.Get(object))
        return false;
    c.rect = GetRect(s);
    if (s.IsError())
        return false;
    // A value is taken only after the rectangle has been read whole, so a cut-off command does not
    // move the index.
    return objects.Inline() || objects.Get(object);
}

bool ReadOperands(Stream& s, ObjectSource& objects, DrawingCommand& c)
{
    // Fields the opcode does not use are left alone, so in a reused command they still hold an
    // earlier command's operands.
    switch (c.opcode) {
    case DRAWING_PUSH_STATE:
    case DRAWING_POP_STATE:
        return true;
    case DRAWING_PUSH_OFFSET:
        c.point = GetPoint(s);
        return s.IsOK();
    case DRAWING_PUSH_CLIP:
    case DRAWING_PUSH_CLIP_OFFSET:
    case DRAWING_CLIP_EXCLUDE:
    case DRAWING_CLIP_INTERSECT:
        c.rect = GetRect(s);
        return s.IsOK();
    case DRAWING_RECT:
        ReadSized(s, c);
        c.color = GetColor(s);
        return s.IsOK();
    case DRAWING_IMAGE:
        // The image stands between the placement and the source rectangle, so an inline one must
        // be taken here to keep the stream in step.
        if (!ReadSized(s, c) || !objects.Get(c.image))
            return false;
        c.src = GetRect(s);
        c.color = GetColor(s);
        return s.IsOK();
    case DRAWING_DRAWING:
        return ReadRectAndObject(s, objects, c, c.drawing);
    case DRAWING_PAINTING:
        return ReadRectAndObject(s, objects, c, c.painting);
    case DRAWING_LINE:
        c.from = GetPoint(s);
        c.to = GetPoint(s);
        c.width = s.Get32();
        c.color = GetColor(s);
        return s.IsOK();
    case DRAWING_ELLIPSE:
        c.rect = GetRect(s);
        c.fill = GetColor(s);
        c.width = GetPacked(s);
        c.color = GetColor(s);
        return s.IsOK();
    case DRAWING_TEXT:
        return ReadText(s, c);
    case DRAWING_ARC:
        c.rect = GetRect(s);
        c.from = GetPoint(s);
        c.to = GetPoint(s);
        c.color = GetColor(s);
        c.width = s.Get32();
        return s.IsOK();
    case DRAWING_POLY_POLYLINE:
        return ReadPolyPolyline(s, c);
    case DRAWING_POLY_POLY_POLYGON:
        return ReadPolyPolyPolygon(s, c);
    case DRAWING_DATA:
        if (!ReadSized(s, c))
            return false;
        s.SerializeString(c.id);
        return s.IsOK() && objects.Get(c.data);
    default:
        return true;
    }
}

}

DrawingReadResult ReadDrawingCommand(Stream& s, const ValueArray& values, int& next_value, DrawingCommand& c)
{
    // The end is looked for only ahead of an opcode; data that stops inside a command's operands
    // gives DRAWING_READ_BROKEN instead.
    if (s.IsError() || s.IsEof())
        return DRAWING_READ_END;
    c.opcode = GetPacked(s);
    if (s.IsError())
        return DRAWING_READ_BROKEN;
    ObjectSource objects(s, values, next_value);
    return ReadOperands(s, objects, c) ? DRAWING_READ_COMMAND : DRAWING_READ_BROKEN;
}

// Collects the commands without drawing them. On false, out still holds the commands that came
// before the broken one.
bool ReadDrawingCommands(const Drawing& drawing, Vector<DrawingCommand>& out)
{
    out.Clear();
    StringStream s(drawing.data);
    s.SetLoading();
    int next = 0;
    for (;;) {
        DrawingCommand& c = out.AddNew();
        DrawingReadResult r = ReadDrawingCommand(s, drawing.values, next, c);
        if (r != DRAWING_READ_COMMAND) {
            out.DropLast();
            return r == DRAWING_READ_END;
        }
    }
}

// Copies field by field, so a field added to DrawingCommand must be added here too, or the
// assigned object keeps its old value.
DrawingCommand& DrawingCommand::operator=(const DrawingCommand& c)
{
    if (&c == this)
        return *this;
    opcode = c.opcode;
    x = c.x;
    y = c.y;
    cx = c.cx;
    cy = c.cy;
    rect = c.rect;
    point = c.point;
    from = c.from;
    to = c.to;
    width = c.width;
    angle = c.angle;
    color = c.color;
    fill = c.fill;
    doxor = c.doxor;
    pattern = c.pattern;
    format = c.format;
    font = c.font;
    text = c.text;
    dx = Vector<int>(c.dx, 1);
    vertices = Vector<Point>(c.vertices, 1);
    counts = Vector<int>(c.counts, 1);
    disjunct_counts = Vector<int>(c.disjunct_counts, 1);
    src = c.src;
    image = c.image;
    drawing = c.drawing;
    painting = c.painting;
    id = c.id;
    data = c.data;
    return *this;
}

}
