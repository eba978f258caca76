// The record a top-level control owns while it has a native window, and the small records kept in
// it: pending window scrolls and the recorded moves of children, which the window repaints after the
// current message. A child control never has one: only parentless controls own native windows.
#pragma once

#include "Ctrl.h"

namespace Jov {

class UDropTarget;

struct Ctrl::WindowScroll : Moveable<WindowScroll> {
    Rect area;   // window coordinates
    int  dx;
    int  dy;
};

// Both rectangles in window coordinates, clipped by the ancestors; a record whose control died is
// skipped.
struct Ctrl::ChildMove : Moveable<ChildMove> {
    WeakPtr<Ctrl> ctrl;
    Rect          from;
    Rect          to;
};

struct Ctrl::WindowData {
    HWND                      hwnd = nullptr;          // null until the window's first message
    UDropTarget*              dropTarget = nullptr;    // reference-counted OLE drop target
    Vector<WindowScroll>      scrolls;
    HashMap<Ctrl*, ChildMove> moves;
    HashMap<Ctrl*, ChildMove> scrollMoves;
    WeakPtr<Ctrl>             owner;
};

struct Ctrl::CreateBox {
    HWND  owner;
    DWORD style;
    DWORD exstyle;
    bool  savebits;
    int   show;
    bool  dropshadow;
};

}
