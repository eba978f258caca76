// Draw::DrawingPos: the reader a replay plays a drawing's bytes through. It maps recorded coordinates
// into the rectangle played into, scaling by target over source and keeping the offsets that the
// replayed offset and clip-offset commands have added on each side. The sums wrap at 32 bits, as
// int arithmetic would, rather than being undefined for recorded values near the int limits.
#pragma once

#include "draw/DrawInterface.h"
#include "services/MemStream.h"

namespace Jov {

class Draw::DrawingPos : public StringStream {
public:
    Size          source;           // the drawing's size
    Size          target;           // the size of the rectangle played into
    Point         source_offset;    // the offsets pushed by the commands so far, recorded and mapped
    Point         target_offset;
    Vector<Point> offset_stack;     // both offsets per open state, source first

    // Reads the data, offsets (0, 0).
    DrawingPos(const String& data, Size source, Size target);

    bool  IsIdentity() const                  { return source == target; }

    // MulDiv(x + source_offset.x, target.cx, source.cx) - target_offset.x; Y likewise.
    int   X(int x) const;
    int   Y(int y) const;
    int   W(int cx) const;
    int   H(int cy) const;
    // A pen width: MulDiv(w, target.cx + target.cy, source.cx + source.cy); w itself when the
    // source's sum is 0.
    int   L(int w) const;
    Point Map(Point p) const                  { return Point(X(p.x), Y(p.y)); }
    Rect  Map(const Rect& r) const            { return Rect(X(r.left), Y(r.top), X(r.right), Y(r.bottom)); }
    // The rectangle (x, y, x + cx, y + cy) mapped.
    Rect  MapSized(int x, int y, int cx, int cy) const;

    // Saves both offsets for the state just opened.
    void  PushOffsets();
    // Restores the offsets of the last open state; false when none is open.
    bool  PopOffsets();
    // The offset command's recorded and mapped offsets added.
    void  AddOffsets(Point recorded, Point mapped);
};

}
