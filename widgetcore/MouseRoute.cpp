// The road of a mouse event to its control: the capture first, the wheel to the window with the
// keyboard focus, else the deepest control under the pointer; enter and leave events when the
// control under the pointer changes; the mouse hooks, the parents' notification and the handler.
#include "CtrlGlobals.h"
#include "InputState.h"
#include "Mouse.h"
#include "PlatformHelpers.h"

#include "services/Log.h"

namespace Jov {

Image Ctrl::RouteMouse(int event, Point p, int zdelta, dword keyflags)
{
    if (!enabled_)
        return Image::ArrowCursor();
    CtrlGlobals& g = GetCtrlGlobals();
    Ctrl* capture = g.captureCtrl;
    if (capture && capture != this && capture->IsMouseTarget())
        return capture->DispatchToCtrl(
            event, p + GetScreenRect().TopLeft() - capture->GetScreenRect().TopLeft(), zdelta, keyflags);
    Ctrl* c = this;
    Ctrl* focus = g.focusCtrl;
    if (event == 0x50 && !parent_ && focus) {
        c = focus->GetTopCtrl();
        Point pointer = MouseScreenPos();
        if (!IsNull(pointer))
            p = pointer - c->GetScreenRect().TopLeft();
    }
    while (Ctrl* child = c->ChildAtPoint(p))
        c = child;
    return c->DispatchToCtrl(event, p, zdelta, keyflags);
}

static dword ClickFlags(int event)
{
    int action = event & 0xF0;
    return action == 0xA0 ? 0x1000000 : action == 0xE0 ? 0x2000000 : 0;
}

// Each call below may end in the destruction of a control, so every step asks whether the
// controls it touches still live.
Image Ctrl::DispatchToCtrl(int event, Point p, int zdelta, dword keyflags)
{
    CtrlGlobals& g = GetCtrlGlobals();
    MouseState& m = GetMouseState();
    m.lastTargetPos = p;
    dword flags = ClickFlags(event) | keyflags;
    WeakPtr<Ctrl> self = this;
    if (g.mouseCtrl != this) {
        WeakPtr<Ctrl> mouse = g.mouseCtrl;
        if (mouse) {
            mouse->MouseEventWithHooks(0x30, Point(0, 0), 0, flags);
            if (mouse)
                mouse->FrameMouseEventWithHooks(0x30, Point(0, 0), 0, flags);
        }
        m.mouseInView = m.mouseInFrame = false;
        if (!self)
            return Image::ArrowCursor();
        g.mouseCtrl = this;
        m.mouseInFrame = true;
        FrameMouseEventWithHooks(0x10, p, 0, flags);
    }
    bool inView = self && GetView().Contains(p);
    if (self && inView != m.mouseInView) {
        m.mouseInView = inView;
        MouseEventWithHooks(inView ? 0x10 : 0x30, p, 0, flags);
    }
    if (!self)
        return Image::ArrowCursor();
    if (inView || HasCapture())
        return MouseEventWithHooks(event, p - GetView().TopLeft(), zdelta, flags);
    return FrameMouseEventWithHooks(event, p, zdelta, flags);
}

static bool RunMouseHooks(Ctrl* c, bool frame, int event, Point p, int zdelta, dword keyflags)
{
    for (Ctrl::MouseHook hook : GetMouseState().hooks)
        if (hook(c, frame, event, p, zdelta, keyflags))
            return true;
    return false;
}

Image Ctrl::MouseEventWithHooks(int event, Point p, int zdelta, dword keyflags)
{
    if (RunMouseHooks(this, false, event, p, zdelta, keyflags))
        return Image::ArrowCursor();
    MouseEventName(event, p, keyflags, false);
    WeakPtr<Ctrl> self = this;
    if (parent_)
        parent_->ChildMouseEvent(this, event, p, zdelta, keyflags);
    return self ? MouseEvent(event, p, zdelta, keyflags) : Image::ArrowCursor();
}

Image Ctrl::FrameMouseEventWithHooks(int event, Point p, int zdelta, dword keyflags)
{
    if (RunMouseHooks(this, true, event, p, zdelta, keyflags))
        return Image::ArrowCursor();
    MouseEventName(event, p, keyflags, true);
    GetCtrlGlobals().eventCtrl = this;
    WeakPtr<Ctrl> self = this;
    if (parent_)
        parent_->ChildFrameMouseEvent(this, event, p, zdelta, keyflags);
    return self ? FrameMouseEvent(event, p, zdelta, keyflags) : Image::ArrowCursor();
}

void Ctrl::AddMouseHook(MouseHook hook)
{
    GetMouseState().hooks.Add(hook);
}

void Ctrl::RemoveMouseHook(MouseHook hook)
{
    Vector<MouseHook>& hooks = GetMouseState().hooks;
    for (int i = 0; i < hooks.GetCount(); i++)
        if (hooks[i] == hook) {
            hooks.Remove(i);
            return;
        }
}

struct MouseLogFlag {
    dword       flag;
    const char* text;
};

static const MouseLogFlag mouseLogFlags[] = {
    {0x80000, " ALT"}, {0x20000, " CTRL"}, {0x40000, " SHIFT"},
    {0x800000, " LEFT"}, {0x400000, " RIGHT"}, {0x200000, " MIDDLE"},
};

struct MouseLogAction {
    int         action;
    const char* text;
};

static const MouseLogAction mouseLogActions[] = {
    {0x80, "DOWN"}, {0x90, "UP"}, {0xA0, "DOUBLE"}, {0x50, "WHEEL"},
};

void Ctrl::MouseEventName(int event, Point p, dword keyflags, bool frame)
{
    if (!IsUserLogEnabled())
        return;
    const char* action = nullptr;
    for (const MouseLogAction& a : mouseLogActions)
        if (a.action == (event & 0xF0))
            action = a.text;
    if (!action)
        return;
    int button = event & 0xF;
    String line = frame ? "FRAME " : "";
    line << (button == 2 ? "RIGHT" : button == 1 ? "LEFT" : "MIDDLE") << action << " " << p.ToString()
         << " (";
    for (const MouseLogFlag& f : mouseLogFlags)
        if (keyflags & f.flag)
            line << f.text;
    line << " ) " << DebugDescription(this);
    UserLogLine(line);
}

// The pointer left the control under the mouse without a message telling it: it moved out of the
// window, or the control moved away from under it.
void Ctrl::CheckMouseCtrl()
{
    CtrlGlobals& g = GetCtrlGlobals();
    MouseState& m = GetMouseState();
    WeakPtr<Ctrl> mouse = g.mouseCtrl;
    // The pointer is read only when there is a control to leave. A pointer the system cannot tell
    // lies outside every control; the leave events then carry the control's top-left corner.
    Point pos;
    if (mouse && !mouse->HasCapture() &&
        (IsNull(pos = MouseScreenPos()) || !mouse->GetScreenRect().Contains(pos))) {
        if (IsNull(pos))
            pos = mouse->GetScreenRect().TopLeft();
        dword keyflags = CurrentMouseFlags();
        if (m.mouseInView)
            mouse->MouseEventWithHooks(0x30, pos - mouse->GetScreenView().TopLeft(), 0, keyflags);
        if (mouse && m.mouseInFrame)
            mouse->FrameMouseEventWithHooks(0x30, pos - mouse->GetScreenRect().TopLeft(), 0, keyflags);
        m.mouseInView = m.mouseInFrame = false;
        g.mouseCtrl = nullptr;
        for (Point& p : m.pressPoint)
            p = Point(Null, Null);
        ResetMouseRepeat();
    }
    SyncCursor();
}

}
