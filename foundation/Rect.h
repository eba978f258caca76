// Rect_<T> {left, top, right, bottom}: a half-open rectangle (right and bottom lie outside), the
// geometry of every window, layout, clip and image area. Unlike a pair of points it is empty whenever
// right <= left or bottom <= top (so an inverted rectangle is empty), and it is Null when left is the
// int or int64 minimum, or, for doubles, when it is inverted. Instances: Rect, Rectf, Rect64, Rect16.
#pragma once

#include "Point.h"

#include <type_traits>

namespace Jov {

template <class T>
struct Rect_ : Moveable<Rect_<T>> {
    T left, top, right, bottom;

    Rect_() : left(0), top(0), right(0), bottom(0) {}
    Rect_(T l, T t, T r, T b) : left(l), top(t), right(r), bottom(b) {}
    Rect_(Point_<T> p, Size_<T> s) : left(p.x), top(p.y), right(p.x + s.cx), bottom(p.y + s.cy) {}

    T         GetWidth() const    { return right - left; }
    T         GetHeight() const   { return bottom - top; }
    Size_<T>  GetSize() const     { return Size_<T>(right - left, bottom - top); }
    Size_<T>  Extent() const      { return GetSize(); }
    Point_<T> TopLeft() const     { return Point_<T>(left, top); }
    Point_<T> BottomRight() const { return Point_<T>(right, bottom); }

    bool IsEmpty() const { return right <= left || bottom <= top; }

    bool Contains(T x, T y) const      { return x >= left && x < right && y >= top && y < bottom; }
    bool Contains(Point_<T> p) const   { return Contains(p.x, p.y); }
    // No emptiness test: an empty r inside the bounds counts as contained.
    bool Contains(const Rect_& r) const
    {
        return r.left >= left && r.top >= top && r.right <= right && r.bottom <= bottom;
    }
    // Rectangles sharing only an edge do not intersect.
    bool Intersects(const Rect_& r) const
    {
        if (IsEmpty() || r.IsEmpty())
            return false;
        return left < r.right && top < r.bottom && r.left < right && r.top < bottom;
    }

    // A Null r changes nothing; a Null rectangle takes r whole; an empty one takes part as it is.
    Rect_& Union(const Rect_& r);
    // The point clamped into the closed extent, each axis on its own.
    Point_<T> Bind(Point_<T> p) const
    {
        return Point_<T>(p.x < left ? left : p.x > right ? right : p.x,
                         p.y < top ? top : p.y > bottom ? bottom : p.y);
    }
    // Neither rectangle reversed, and their closed extents overlap or share an edge or a corner.
    bool Touches(const Rect_& r) const
    {
        if (left > right || top > bottom || r.left > r.right || r.top > r.bottom)
            return false;
        return left <= r.right && top <= r.bottom && right >= r.left && bottom >= r.top;
    }
    // The width and height of the result never go negative: disjoint rectangles give 0.
    Rect_& Intersect(const Rect_& r);

    Rect_& Offset(T dx, T dy)      { left += dx; right += dx; top += dy; bottom += dy; return *this; }
    Rect_& Offset(Point_<T> p)     { return Offset(p.x, p.y); }
    Rect_& Offset(Size_<T> s)      { return Offset(s.cx, s.cy); }
    Rect_& operator+=(Point_<T> p) { return Offset(p.x, p.y); }
    Rect_& operator+=(Size_<T> s)  { return Offset(s.cx, s.cy); }
    Rect_& operator-=(Point_<T> p) { return Offset(-p.x, -p.y); }

    Rect_& Inflate(T dx, T dy)     { left -= dx; right += dx; top -= dy; bottom += dy; return *this; }
    Rect_& Inflate(T n)            { return Inflate(n, n); }
    Rect_& Deflate(T dx, T dy)     { return Inflate(-dx, -dy); }
    Rect_& Deflate(T n)            { return Inflate(-n, -n); }
    Rect_& Deflate(T l, T t, T r, T b) { left += l; top += t; right -= r; bottom -= b; return *this; }
    Rect_& Deflate(const Rect_& m) { return Deflate(m.left, m.top, m.right, m.bottom); }

    Rect_ Offseted(T dx, T dy) const  { return Rect_(*this).Offset(dx, dy); }
    Rect_ Offseted(Point_<T> p) const { return Rect_(*this).Offset(p.x, p.y); }
    Rect_ OffsetedHorz(T dx) const    { return Rect_(left + dx, top, right + dx, bottom); }
    Rect_ Inflated(T n) const         { return Rect_(*this).Inflate(n); }
    Rect_ Inflated(T dx, T dy) const  { return Rect_(*this).Inflate(dx, dy); }
    Rect_ Deflated(T n) const         { return Rect_(*this).Deflate(n); }
    Rect_ Deflated(T dx, T dy) const  { return Rect_(*this).Deflate(dx, dy); }
    Rect_ Deflated(T l, T t, T r, T b) const { return Rect_(*this).Deflate(l, t, r, b); }
    Rect_ Deflated(const Rect_& m) const     { return Rect_(*this).Deflate(m); }

    // Integer forms halve with an arithmetic shift, which rounds toward minus infinity.
    Point_<T> CenterPos(T cx, T cy) const
    {
        return Point_<T>(left + Half(GetWidth() - cx), top + Half(GetHeight() - cy));
    }
    Point_<T> CenterPos(Size_<T> s) const { return CenterPos(s.cx, s.cy); }
    Rect_     CenterRect(Size_<T> s) const { return Rect_(CenterPos(s), s); }

    bool operator==(const Rect_& r) const
    {
        return left == r.left && top == r.top && right == r.right && bottom == r.bottom;
    }
    bool operator!=(const Rect_& r) const { return !(*this == r); }

    // The top-left point text, " - ", the bottom-right point text, " : ", the size text.
    String ToString() const;
    // left, top, right, bottom, each as its scalar (defined with Stream).
    void Serialize(Stream& s);
    // The Value of this type's number, and back: a Null Value or one of another type gives the Null
    // (defined with Value, for the int, double and int64 forms).
    Rect_(const Value& v);
    operator Value() const;

private:
    static T Half(T v)
    {
        if constexpr (std::is_integral<T>::value)
            return T(v >> 1);
        else
            return v / 2;
    }
};

typedef Rect_<int>    Rect;
typedef Rect_<double> Rectf;
typedef Rect_<int64>  Rect64;
typedef Rect_<short>  Rect16;

inline bool IsNull(const Rect_<int>& r)    { return r.left == INT_MIN; }
inline bool IsNull(const Rect_<int64>& r)  { return r.left == INT64_MIN; }
inline bool IsNull(const Rect_<double>& r) { return r.left > r.right || r.top > r.bottom; }
// A short rectangle has no Null.
inline bool IsNull(const Rect_<short>&)    { return false; }

template <class T>
Rect_<T>& Rect_<T>::Union(const Rect_& r)
{
    if (IsNull(r))
        return *this;
    if (IsNull(*this))
        return *this = r;
    if (r.left < left)
        left = r.left;
    if (r.top < top)
        top = r.top;
    if (r.right > right)
        right = r.right;
    if (r.bottom > bottom)
        bottom = r.bottom;
    return *this;
}

template <class T>
Rect_<T>& Rect_<T>::Intersect(const Rect_& r)
{
    if (r.left > left)
        left = r.left;
    if (r.top > top)
        top = r.top;
    if (r.right < right)
        right = r.right;
    if (r.bottom < bottom)
        bottom = r.bottom;
    if (right < left)
        right = left;
    if (bottom < top)
        bottom = top;
    return *this;
}

template <class T> Rect_<T> operator&(Rect_<T> a, const Rect_<T>& b) { return a.Intersect(b); }
template <class T> Rect_<T> operator|(Rect_<T> a, const Rect_<T>& b) { return a.Union(b); }
template <class T> Rect_<T> operator+(Rect_<T> a, Point_<T> p)      { return a += p; }
template <class T> Rect_<T> operator-(Rect_<T> a, Point_<T> p)      { return a -= p; }
template <class T> Rect_<T> operator+(Rect_<T> a, Size_<T> s)       { return a += s; }

// Each field of a that differs from b's becomes INT_MIN; returns a.
inline Rect_<int>& KeepCommonFields(Rect_<int>& a, const Rect_<int>& b)
{
    if (a.left != b.left)
        a.left = INT_MIN;
    if (a.top != b.top)
        a.top = INT_MIN;
    if (a.right != b.right)
        a.right = INT_MIN;
    if (a.bottom != b.bottom)
        a.bottom = INT_MIN;
    return a;
}

}
