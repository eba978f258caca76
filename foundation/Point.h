// Point_<T> (x, y) and Size_<T> (cx, cy): plain two-field value types for positions and extents, with
// componentwise arithmetic. Unlike a std::pair they carry the system's Null rules: the int and int64
// forms are Null when the first field is the type's minimum, the double forms when it is below -1e307.
// Instances: int (Point, Size), double (Pointf, Sizef), int64 (Point64, Size64) and short (Size16).
#pragma once

#include "Types.h"

#include <climits>

namespace Jov {

class String;
class Stream;
class Value;

// Keeps the scalar operand of the geometry operators out of template deduction, so that
// Sizef(1, 2) * 2 and Size16(1, 2) + 1 take the int as the pair's own type.
template <class T> struct GeometryScalar { typedef T Type; };
template <class T> using GeometryScalarOf = typename GeometryScalar<T>::Type;

template <class T>
struct Size_ : Moveable<Size_<T>> {
    T cx, cy;

    Size_() : cx(0), cy(0) {}
    Size_(T cx, T cy) : cx(cx), cy(cy) {}

    // A zero extent on either axis; a negative size is not empty.
    bool IsEmpty() const { return cx == 0 || cy == 0; }

    Size_& operator+=(Size_ s) { cx += s.cx; cy += s.cy; return *this; }
    Size_& operator-=(Size_ s) { cx -= s.cx; cy -= s.cy; return *this; }
    Size_& operator+=(T n)     { cx += n; cy += n; return *this; }
    Size_& operator-=(T n)     { cx -= n; cy -= n; return *this; }
    Size_& operator*=(T n)     { cx *= n; cy *= n; return *this; }
    Size_& operator/=(T n)     { cx /= n; cy /= n; return *this; }

    // "(" cx ", " cy ")".
    String ToString() const;
    // cx, then cy, each as its scalar (defined with Stream).
    void Serialize(Stream& s);
    // The Value of this type's number, and back: a Null Value or one of another type gives the Null
    // (defined with Value, for the int, double and int64 forms).
    Size_(const Value& v);
    operator Value() const;
};

template <class T>
struct Point_ : Moveable<Point_<T>> {
    T x, y;

    Point_() : x(0), y(0) {}
    Point_(T x, T y) : x(x), y(y) {}

    Point_& operator+=(Point_ p) { x += p.x; y += p.y; return *this; }
    Point_& operator-=(Point_ p) { x -= p.x; y -= p.y; return *this; }
    Point_& operator+=(Size_<T> s) { x += s.cx; y += s.cy; return *this; }
    Point_& operator-=(Size_<T> s) { x -= s.cx; y -= s.cy; return *this; }
    Point_& operator+=(T n)      { x += n; y += n; return *this; }
    Point_& operator-=(T n)      { x -= n; y -= n; return *this; }
    Point_& operator*=(T n)      { x *= n; y *= n; return *this; }
    Point_& operator/=(T n)      { x /= n; y /= n; return *this; }

    static Point_ Midpoint(Point_ a, Point_ b) { return Point_((a.x + b.x) / 2, (a.y + b.y) / 2); }

    // "[" x ", " y "]".
    String ToString() const;
    // x, then y, each as its scalar (defined with Stream).
    void Serialize(Stream& s);
    // The Value of this type's number, and back: a Null Value or one of another type gives the Null
    // (defined with Value, for the int, double and int64 forms).
    Point_(const Value& v);
    operator Value() const;
};

typedef Point_<int>    Point;
typedef Point_<double> Pointf;
typedef Point_<int64>  Point64;
typedef Size_<int>     Size;
typedef Size_<double>  Sizef;
typedef Size_<int64>   Size64;
typedef Size_<short>   Size16;

template <class T> bool operator==(Point_<T> a, Point_<T> b) { return a.x == b.x && a.y == b.y; }
template <class T> bool operator!=(Point_<T> a, Point_<T> b) { return !(a == b); }
// A NaN field makes two double sizes unequal.
template <class T> bool operator==(Size_<T> a, Size_<T> b)   { return a.cx == b.cx && a.cy == b.cy; }
template <class T> bool operator!=(Size_<T> a, Size_<T> b)   { return !(a == b); }

template <class T> Point_<T> operator+(Point_<T> a, Point_<T> b) { return a += b; }
template <class T> Point_<T> operator-(Point_<T> a, Point_<T> b) { return a -= b; }
template <class T> Point_<T> operator+(Point_<T> a, Size_<T> b)  { return a += b; }
template <class T> Point_<T> operator-(Point_<T> a, Size_<T> b)  { return a -= b; }
template <class T> Size_<T>  operator+(Size_<T> a, Size_<T> b)   { return a += b; }
template <class T> Size_<T>  operator-(Size_<T> a, Size_<T> b)   { return a -= b; }
template <class T> Point_<T> operator+(Point_<T> a, GeometryScalarOf<T> n) { return a += n; }
template <class T> Point_<T> operator-(Point_<T> a, GeometryScalarOf<T> n) { return a -= n; }
template <class T> Size_<T>  operator+(Size_<T> a, GeometryScalarOf<T> n)  { return a += n; }
template <class T> Size_<T>  operator-(Size_<T> a, GeometryScalarOf<T> n)  { return a -= n; }

template <class T> Point_<T> operator-(Point_<T> p) { return Point_<T>(-p.x, -p.y); }

template <class T> Size_<T>  operator*(Size_<T> a, GeometryScalarOf<T> n)  { return a *= n; }
template <class T> Size_<T>  operator*(GeometryScalarOf<T> n, Size_<T> a)  { return a *= n; }
template <class T> Point_<T> operator*(Point_<T> a, GeometryScalarOf<T> n) { return a *= n; }
template <class T> Point_<T> operator*(GeometryScalarOf<T> n, Point_<T> a) { return a *= n; }

// Integer division truncates toward zero.
template <class T> Size_<T>  operator/(Size_<T> a, GeometryScalarOf<T> n)  { return a /= n; }
template <class T> Point_<T> operator/(Point_<T> a, GeometryScalarOf<T> n) { return a /= n; }
template <class T> Size_<T>  operator/(Size_<T> a, Size_<T> b) { return Size_<T>(a.cx / b.cx, a.cy / b.cy); }

// The Null tests the value system applies.
inline bool IsNull(Point_<int> p)    { return p.x == INT_MIN; }
inline bool IsNull(Size_<int> s)     { return s.cx == INT_MIN; }
inline bool IsNull(Point_<int64> p)  { return p.x == INT64_MIN; }
inline bool IsNull(Size_<int64> s)   { return s.cx == INT64_MIN; }
inline bool IsNull(Point_<double> p) { return p.x < -1e307; }
inline bool IsNull(Size_<double> s)  { return s.cx < -1e307; }

}
