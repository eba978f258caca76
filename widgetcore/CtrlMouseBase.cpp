// The base mouse slots: MouseEvent hands each event code to its handler slot, the handlers do
// nothing, and the double and triple clicks of the left and right buttons fall back to their press.
#include "InputState.h"

namespace Jov {

// Pairs a complete event code, action and button together, with the handler that receives it.
struct MouseButtonRoute {
    int event;
    void (Ctrl::*handler)(Point p, dword keyflags);
};

// Event code = action | button (left 1, right 2, middle 0).
static const MouseButtonRoute mouseButtonRoutes[] = {
    {0x81, &Ctrl::LeftDown},   {0xA1, &Ctrl::LeftDouble},   {0xE1, &Ctrl::LeftTriple},
    {0xB1, &Ctrl::LeftRepeat}, {0xC1, &Ctrl::LeftDrag},     {0xD1, &Ctrl::LeftHold},
    {0x91, &Ctrl::LeftUp},
    {0x82, &Ctrl::RightDown},  {0xA2, &Ctrl::RightDouble},  {0xE2, &Ctrl::RightTriple},
    {0xB2, &Ctrl::RightRepeat},{0xC2, &Ctrl::RightDrag},    {0xD2, &Ctrl::RightHold},
    {0x92, &Ctrl::RightUp},
    {0x80, &Ctrl::MiddleDown}, {0xA0, &Ctrl::MiddleDouble}, {0xE0, &Ctrl::MiddleTriple},
    {0xB0, &Ctrl::MiddleRepeat},{0xC0, &Ctrl::MiddleDrag},  {0xD0, &Ctrl::MiddleHold},
    {0x90, &Ctrl::MiddleUp},
};

// Only the cursor query 0x40 returns what a handler chose; every other code, known or not, ends
// with the arrow. The wheel handler alone receives zdelta.
Image Ctrl::MouseEvent(int event, Point p, int zdelta, dword keyflags)
{
    switch (event) {
    case 0x10: MouseEnter(p, keyflags); break;
    case 0x20: MouseMove(p, keyflags); break;
    case 0x30: MouseLeave(); break;
    case 0x40: return CursorImage(p, keyflags);
    case 0x50: MouseWheel(p, zdelta, keyflags); break;
    default:
        // The code must match an entry exactly: 0xA2 is action 0xA0 with button 2 and calls
        // RightDouble, while a code that is not listed calls nothing.
        for (const MouseButtonRoute& r : mouseButtonRoutes)
            if (r.event == event) {
                (this->*r.handler)(p, keyflags);
                // Leaves the loop, not the switch. No code is listed twice, so the first match is
                // the only one.
                break;
            }
    }
    return Image::ArrowCursor();
}

// Ignores its arguments and passes nothing on to the handlers below, unlike MouseEvent.
Image Ctrl::FrameMouseEvent(int, Point, int, dword)
{
    return Image::ArrowCursor();
}

Image Ctrl::CursorImage(Point, dword)
{
    return Image::ArrowCursor();
}

void Ctrl::MouseEnter(Point, dword) {}
void Ctrl::MouseMove(Point, dword) {}
void Ctrl::MouseWheel(Point, int, dword) {}
void Ctrl::MouseLeave() {}

void Ctrl::LeftDown(Point, dword) {}
// With these defaults, 0xA1 reaches LeftDown through LeftDouble, so quick repeated clicks count as
// further presses.
void Ctrl::LeftDouble(Point p, dword keyflags) { LeftDown(p, keyflags); }
// Goes straight to LeftDown, so changing what a double click does leaves the triple click as it
// is.
void Ctrl::LeftTriple(Point p, dword keyflags) { LeftDown(p, keyflags); }
void Ctrl::LeftRepeat(Point, dword) {}
void Ctrl::LeftDrag(Point, dword) {}
void Ctrl::LeftHold(Point, dword) {}
void Ctrl::LeftUp(Point, dword) {}

void Ctrl::RightDown(Point, dword) {}
void Ctrl::RightDouble(Point p, dword keyflags) { RightDown(p, keyflags); }
void Ctrl::RightTriple(Point p, dword keyflags) { RightDown(p, keyflags); }
void Ctrl::RightRepeat(Point, dword) {}
void Ctrl::RightDrag(Point, dword) {}
void Ctrl::RightHold(Point, dword) {}
void Ctrl::RightUp(Point, dword) {}

void Ctrl::MiddleDown(Point, dword) {}
// No fallback to MiddleDown here: by default, a middle double or triple click does nothing.
void Ctrl::MiddleDouble(Point, dword) {}
void Ctrl::MiddleTriple(Point, dword) {}
void Ctrl::MiddleRepeat(Point, dword) {}
void Ctrl::MiddleDrag(Point, dword) {}
void Ctrl::MiddleHold(Point, dword) {}
void Ctrl::MiddleUp(Point, dword) {}

}
