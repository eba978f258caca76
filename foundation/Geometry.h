// The geometry types (Point_, Size_, Rect_) with what works on more than one of them: rectangle lists
// that repainting keeps (appending, disjoint union, subtraction, intersection), fitting a size into a
// box, the vector functions on double points, and the text of the geometry values.
#pragma once

#include "Point.h"
#include "Rect.h"
#include "Vector.h"

namespace Jov {

// Appends Rect(left, top, right, bottom) unless it is empty (top >= bottom or left >= right).
void AddRectToList(Vector<Rect>& list, int left, int right, int top, int bottom);

// Appends the parts of r around its intersection with sub (above: left, over, right; beside: left,
// right; below: left, under, right), each only when not empty; r itself and false when they do not
// overlap.
bool SubtractRect(const Rect& r, const Rect& sub, Vector<Rect>& out);
// Every rectangle of list with sub taken away; changed is set (never cleared) when any overlapped.
Vector<Rect> SubtractRect(const Vector<Rect>& list, const Rect& sub, bool& changed);
// The list minus the area of sub; rectangles that sub misses stay as they were, so a list without
// overlaps stays without overlaps. An empty sub changes nothing.
void SubtractRect(Vector<Rect>& list, const Rect& sub);

// Adds the area of r to a list of non-overlapping rectangles, appending only the parts of r that the
// list does not cover yet.
void AddRectToDisjointList(Vector<Rect>& list, const Rect& r);

// Each rectangle of list cut to r; empty results are dropped. changed is set (never cleared) when a
// rectangle was cut or dropped.
Vector<Rect> IntersectRectList(const Vector<Rect>& list, const Rect& r, bool& changed);

// The largest size with s's aspect ratio that fits in box; (0, 0) when any component is not positive.
Size FitSize(Size s, Size box);
// (cx, cy) completed from ref's aspect ratio when one of them is 0; ref when both are.
Size ScaleToAspect(Size ref, int cx, int cy);

double SquaredLength(Pointf p);
double SquaredDistance(Pointf a, Pointf b);
double SquaredDistance(Sizef a, Sizef b);
double Length(Pointf p);
double Length(Sizef s);
double Distance(Pointf a, Pointf b);
// atan2(y, x) in radians.
double Direction(Pointf p);
Pointf PolarPoint(Pointf centre, double radius, double angle);
Pointf UnitDirection(double angle);
// The vector turned a quarter turn: (-y, x).
inline Pointf PerpendicularOf(const Pointf& p) { return Pointf(-p.y, p.x); }

String ToTextOf(const Rect& r);
String ToTextOf(Point p);
String ToTextOf(Size s);
String ToTextOf(Sizef s);

String& operator<<(String& s, Point p);
String& operator<<(String& s, Size sz);

}
