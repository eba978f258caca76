// The one-line text of a decoded command: the slot's name, then its operands in recorded order.
#include "DrawingCommand.h"

#include "foundation/NumberFormat.h"
#include "foundation/Utf8.h"

#include <initializer_list>

namespace Jov {

namespace {

// In full: the int Null is a recorded value like any other here.
String Number(int v)
{
    return FormatInt64(v);
}

// Puts a space before the first number and a comma with a space before the later ones, so 10 and
// 20 added to "Rect" give "Rect 10, 20".
void Ints(String& s, std::initializer_list<int> v)
{
    const char* separator = " ";
    for (int x : v) {
        s << separator << Number(x);
        separator = ", ";
    }
}

// The brackets keep neighbouring lists apart: 4 and 3 give " [4 3]", and an empty list still shows
// as " []".
void IntList(String& s, const Vector<int>& v)
{
    s << " [";
    for (int i = 0; i < v.GetCount(); i++)
        s << (i ? " " : "") << Number(v[i]);
    s << "]";
}

// Points are written without a count or brackets; the list of counts that the polys print next
// tells how they divide.
void PointList(String& s, const Vector<Point>& v)
{
    for (Point p : v)
        s << " " << p.ToString();
}

void RectText(String& s, const Rect& r)
{
    Ints(s, { r.left, r.top, r.right, r.bottom });
}

// Brings its own leading space, so it can follow a label or a number directly.
String Colour(Color c)
{
    return " " + ToTextOf(c);
}

}

// Each case first assigns the name and then appends operands, and the helpers supply the space in
// front of theirs. Only fields that the opcode sets are printed, since the others hold defaults
// that would mislead a reader of a test message.
String ToTextOf(const DrawingCommand& c)
{
    String s;
    switch (c.opcode) {
    case DRAWING_PUSH_STATE:        s = "PushState"; break;
    case DRAWING_POP_STATE:         s = "PopState"; break;
    case DRAWING_PUSH_OFFSET:       s = "PushOffset"; Ints(s, { c.point.x, c.point.y }); break;
    case DRAWING_PUSH_CLIP:         s = "PushClip"; RectText(s, c.rect); break;
    case DRAWING_PUSH_CLIP_OFFSET:  s = "PushClipOffset"; RectText(s, c.rect); break;
    case DRAWING_CLIP_EXCLUDE:      s = "ClipExclude"; RectText(s, c.rect); break;
    case DRAWING_CLIP_INTERSECT:    s = "ClipIntersect"; RectText(s, c.rect); break;
    case DRAWING_RECT:
        s = "Rect";
        Ints(s, { c.x, c.y, c.cx, c.cy });
        s << Colour(c.color);
        break;
    case DRAWING_IMAGE:
        s = "Image";
        Ints(s, { c.x, c.y, c.cx, c.cy });
        s << " " << ToTextOf(c.image) << " src";
        // The word "src" separates the source rectangle from the target position and size printed
        // before it.
        RectText(s, c.src);
        s << Colour(c.color);
        break;
    case DRAWING_DRAWING:
        s = "Drawing";
        RectText(s, c.rect);
        s << " " << ToTextOf(c.drawing);
        break;
    case DRAWING_LINE:
        s = "Line";
        Ints(s, { c.from.x, c.from.y, c.to.x, c.to.y });
        s << " width " << Number(c.width) << Colour(c.color);
        break;
    case DRAWING_ELLIPSE:
        s = "Ellipse";
        RectText(s, c.rect);
        s << " fill" << Colour(c.fill) << " pen " << Number(c.width) << Colour(c.color);
        break;
    case DRAWING_TEXT:
        s = "Text";
        Ints(s, { c.x, c.y });
        s << " angle " << Number(c.angle) << " " << ToTextOf(c.font) << Colour(c.color) << " \""
          << ToUtf8(c.text) << "\"";
        // An empty list means that no advances were recorded, so the label is left out as well; a
        // text with advances 7 and 8 ends in " dx [7 8]".
        if (!c.dx.IsEmpty()) {
            s << " dx";
            IntList(s, c.dx);
        }
        break;
    case DRAWING_ARC:
        s = "Arc";
        RectText(s, c.rect);
        s << " from " << c.from.ToString() << " to " << c.to.ToString() << " width " << Number(c.width)
          << Colour(c.color);
        break;
    case DRAWING_POLY_POLYLINE:
        s = "PolyPolyline";
        PointList(s, c.vertices);
        IntList(s, c.counts);
        s << " width " << Number(c.width) << Colour(c.color) << " xor" << Colour(c.doxor);
        break;
    case DRAWING_POLY_POLY_POLYGON:
        s = "PolyPolyPolygon";
        PointList(s, c.vertices);
        // The subpolygon counts come first and the disjunct counts second. Both are bracketed
        // lists without a label, so only their order tells them apart.
        IntList(s, c.counts);
        IntList(s, c.disjunct_counts);
        s << " fill" << Colour(c.fill) << " width " << Number(c.width) << " outline" << Colour(c.color)
          << " pattern " << FormatHex64(c.pattern)
          << " xor" << Colour(c.doxor);
        break;
    case DRAWING_DATA:
        s = "Data";
        Ints(s, { c.x, c.y, c.cx, c.cy });
        // The payload may be arbitrary bytes, so just its length goes into the line; two data
        // commands with different contents of equal length read the same.
        s << " \"" << c.id << "\" " << Number(c.data.GetLength()) << " bytes";
        break;
    case DRAWING_PAINTING:
        s = "Painting";
        RectText(s, c.rect);
        s << " " << ToTextOf(c.painting);
        break;
    // The opcode can be any number read from the bytes, so an unknown one is shown by its value:
    // 10 gives "Opcode 10".
    default:
        s = "Opcode " + Number(c.opcode);
        break;
    }
    return s;
}

}
