// RectTracker: drags a rectangle, one of its edges or a splitter line in a master control, under a
// local loop, showing it as an XOR frame on the master's window (static or marching) until a button
// is released. Each axis has its own mode; limits, a fixed ratio and a rounder shape the result.
// The fields are set directly by the caller before Track; coordinates are the master's view
// coordinates, except start, which is on the screen.
#pragma once

#include "widgetcore/LocalLoop.h"

namespace Jov {

class RectTracker : public LocalLoop {
public:
    // Adjusts each new rectangle (to a grid, to whole cells) before it is drawn.
    class Rounder {
    public:
        virtual Rect Round(Rect r) = 0;

    protected:
        ~Rounder() {}
    };

    // Axis modes: -1 not tracked (with ty -1 the frame is a vertical 1-pixel line at the right edge,
    // with tx -1 a horizontal line at the bottom edge), 0 free (the far edge follows the mouse and
    // may pass the near one, which flips the rectangle), 1 the near edge (left or top), 2 the far
    // edge (right or bottom), 3 both; 3 on both axes moves the rectangle.
    enum { NONE = -1, FREE = 0, NEAR_EDGE = 1, FAR_EDGE = 2, BOTH = 3 };

    explicit RectTracker(Ctrl& master);

    // The final rectangle; the frame is on the master's window from the start until the return.
    Rect         Track(const Rect& r, int horz, int vert);
    // A horizontal line at y0 + line over (x0, x0 + cx): the line's final y.
    int          TrackHorzLine(int x0, int y0, int cx, int line);
    // A vertical line at x0 + line over (y0, y0 + cy): the line's final x.
    int          TrackVertLine(int x0, int y0, int cy, int line);

    RectTracker& SolidPattern();
    RectTracker& DottedPattern();

    // Changes the frame on the screen from old to now; empty rectangles stand for no frame.
    virtual void DrawRect(Rect old, Rect now);

    void  MouseMove(Point p, dword keyflags) override;
    void  LeftUp(Point p, dword keyflags) override;
    void  RightUp(Point p, dword keyflags) override;
    Image CursorImage(Point p, dword keyflags) override;

    Rect            rect;
    int             tx, ty;
    Rect            maxrect;      // the edges stay inside
    Size            minsize;      // limits of the size while an edge moves
    Size            maxsize;
    bool            keepratio;    // the width to height ratio of the starting rectangle
    Rect            clip;         // of the frame, within the master's view
    Color           color;        // what the pattern's 0 bits invert against
    Image           cursorimage;
    int             width;        // of the frame
    uint64          pattern;      // 8 x 8, row y in byte 7 - y
    int             animation;    // ms per phase of a marching frame; 0 static
    int             phase;        // the phase the frame on the screen was drawn with
    Rounder*        rounder;
    Rect            org;          // at the start
    Rect            last;         // on the screen
    Point           start;        // the mouse on the screen at the start
    Callback1<Rect> sync;         // each new rectangle, after it is drawn
};

}
