// The text forms of the geometry values: "[x, y]" for points, "(cx, cy)" for sizes and
// "[l, t] - [r, b] : (w, h)" for rectangles. A Null number gives no digits.
#include "Geometry.h"
#include "NumberFormat.h"

namespace Jov {

// Turns geometry values into text by composing small pieces. The NumberText overloads pick the
// formatter from the component type, and PairText puts two of those numbers between the brackets
// its caller passes. Points and sizes differ only in these brackets, and a rectangle joins the
// texts of its corners and its size. The ToTextOf functions and stream operators just forward to
// ToString.
static String NumberText(int v)    { return FormatInt(v); }
static String NumberText(short v)  { return FormatInt(v); }
static String NumberText(int64 v)  { return FormatInt64(v); }
static String NumberText(double v) { return FormatDouble(v); }

template <class T>
static String PairText(char open, T a, T b, char close)
{
    String s;
    s.AppendChar(open);
    s << NumberText(a) << ", " << NumberText(b);
    s.AppendChar(close);
    return s;
}

template <class T>
String Point_<T>::ToString() const
{
    return PairText('[', x, y, ']');
}

template <class T>
String Size_<T>::ToString() const
{
    return PairText('(', cx, cy, ')');
}

// The rectangle 1, 2, 11, 22 gives "[1, 2] - [11, 22] : (10, 20)".
template <class T>
String Rect_<T>::ToString() const
{
    String s = TopLeft().ToString();
    s << " - " << BottomRight().ToString() << " : " << GetSize().ToString();
    return s;
}

// The template bodies are defined here, so other source files link against these instantiations; a
// further component type needs its own line.
template String Point_<int>::ToString() const;
template String Point_<double>::ToString() const;
template String Point_<int64>::ToString() const;
template String Size_<int>::ToString() const;
template String Size_<double>::ToString() const;
template String Size_<int64>::ToString() const;
template String Size_<short>::ToString() const;
template String Rect_<int>::ToString() const;
template String Rect_<double>::ToString() const;
template String Rect_<int64>::ToString() const;
template String Rect_<short>::ToString() const;

String ToTextOf(const Rect& r) { return r.ToString(); }
String ToTextOf(Point p)       { return p.ToString(); }
String ToTextOf(Size s)        { return s.ToString(); }
String ToTextOf(Sizef s)       { return s.ToString(); }

String& operator<<(String& s, Point p)
{
    return s << p.ToString();
}

String& operator<<(String& s, Size sz)
{
    return s << sz.ToString();
}

}
