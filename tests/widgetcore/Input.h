// Test helpers for input as a person gives it: real mouse moves, clicks and keys injected with
// SendInput, which the system turns into the messages of the window under the pointer or of the
// window with the keyboard focus; and a control that records every event, key and focus notification
// it gets into a shared log.
#pragma once

#include "Windows.h"

#include "widgetcore/Ctrl.h"

#include <functional>
#include <string>

namespace JovTest {

inline void SendMouse(DWORD flags, int x = 0, int y = 0, DWORD data = 0)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = x;
    in.mi.dy = y;
    in.mi.mouseData = data;
    in.mi.dwFlags = flags;
    SendInput(1, &in, sizeof(in));
}

// Moves the pointer to a screen point.
inline void MouseTo(int x, int y)
{
    int cx = GetSystemMetrics(SM_CXSCREEN) - 1;
    int cy = GetSystemMetrics(SM_CYSCREEN) - 1;
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, (x * 65535 + cx / 2) / cx,
              (y * 65535 + cy / 2) / cy);
}

inline void MouseTo(Jov::Point p) { MouseTo(p.x, p.y); }

// Moves the pointer to a screen point and runs the messages until the move has been taken: the
// system has the pointer there and no input waits for the thread, so that a release given before
// the move has reached its window too. A test ends with it before its windows go, so that no input
// it gave comes to the windows of the next test. False when that was not seen within WAIT_LIMIT_MS.
inline bool MouseToTaken(int x, int y)
{
    MouseTo(x, y);
    return PumpUntil([x, y] {
        POINT p;
        return GetCursorPos(&p) && p.x == x && p.y == y && !HIWORD(GetQueueStatus(QS_INPUT));
    });
}

// The display answers what the thread asked of it (a window shown, the focus given, the pointer moved
// into a window) with events, and with the focus and the pointer's entering comes the keymap of its
// own keyboard, in which a key given by SendInput is up: taken in after such a key was pressed, it
// releases the key. A question that waits for the display's reply (where the pointer is) brings every
// answer so far in, and a look that finds nothing takes them in; what they make comes before the
// input given after this.
inline void TakeInDisplayAnswers()
{
    POINT p;
    GetCursorPos(&p);
    MSG msg;
    PeekMessageW(&msg, nullptr, WM_APP + 0x3FFE, WM_APP + 0x3FFE, PM_NOREMOVE);
}

// button: 1 left, 2 right, 0 middle, as in the event codes.
inline void MouseButton(int button, bool down)
{
    static const DWORD flags[3][2] = {
        {MOUSEEVENTF_MIDDLEUP, MOUSEEVENTF_MIDDLEDOWN},
        {MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN},
        {MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_RIGHTDOWN},
    };
    SendMouse(flags[button][down]);
}

inline void Wheel(int delta)
{
    SendMouse(MOUSEEVENTF_WHEEL, 0, 0, DWORD(delta));
}

inline void KeyInput(WORD vk, bool down)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &in, sizeof(in));
}

inline void Tap(WORD vk)
{
    KeyInput(vk, true);
    KeyInput(vk, false);
}

// A key, with its modifier held around it when one is given, pressed and released by one input call:
// the events share one time and one pointer place. The number of events the system took. (It
// allocates nothing, so a thread of the test's own may call it.)
inline UINT PressInOneInput(WORD vk, WORD modifier = 0)
{
    INPUT in[4] = {};
    int n = 0;
    auto add = [&](WORD key, bool down) {
        in[n].type = INPUT_KEYBOARD;
        in[n].ki.wVk = key;
        in[n].ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
        n++;
    };
    if (modifier)
        add(modifier, true);
    add(vk, true);
    add(vk, false);
    if (modifier)
        add(modifier, false);
    return SendInput(UINT(n), in, sizeof(INPUT));
}

// Whether a window of the thread holds the capture, as OLE's drag loop does while it tracks the
// pointer; for a thread of the test's own that gives the input while another runs the loop.
inline bool Tracking(DWORD thread)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    return GetGUIThreadInfo(thread, &info) && info.hwndCapture;
}

// Waits until Tracking(thread) answers tracking; false when it did not within WAIT_LIMIT_MS.
inline bool AwaitTracking(DWORD thread, bool tracking)
{
    for (DWORD end = GetTickCount() + WAIT_LIMIT_MS; int(GetTickCount() - end) < 0; Sleep(1))
        if (Tracking(thread) == tracking)
            return true;
    return Tracking(thread) == tracking;
}

// Records "<name> <what>": mouse events as "M<code> x,y" (view) or "F<code> x,y" (frame) with the
// hex event code, keys as "K <hex code>", hot keys as "H <hex code>", and the focus notifications by name; answers keys from
// takeKeys and hot keys from takeHotKeys (when set), and answers no mouse event itself.
class InputProbe : public WindowProbe {
public:
    std::function<bool(Jov::dword)> takeKeys;
    std::function<bool(Jov::dword)> takeHotKeys;
    std::function<void()>           onActivate;
    // Called with every recorded mouse event and its key flags.
    std::function<void(int, Jov::dword)> onEvent;
    Jov::Image                      cursor;
    bool                            logMoves = false;

    InputProbe(Log& log, const char* name) : WindowProbe(log, name) {}

    Jov::Image MouseEvent(int event, Jov::Point p, int zdelta, Jov::dword keyflags) override
    {
        Record('M', event, p, zdelta, keyflags);
        return Ctrl::MouseEvent(event, p, zdelta, keyflags);
    }
    Jov::Image FrameMouseEvent(int event, Jov::Point p, int zdelta, Jov::dword keyflags) override
    {
        Record('F', event, p, zdelta, keyflags);
        return Ctrl::FrameMouseEvent(event, p, zdelta, keyflags);
    }
    Jov::Image CursorImage(Jov::Point p, Jov::dword keyflags) override
    {
        return cursor.IsEmpty() ? Ctrl::CursorImage(p, keyflags) : cursor;
    }
    void ChildMouseEvent(Jov::Ctrl* child, int event, Jov::Point p, int zdelta,
                         Jov::dword keyflags) override
    {
        if (event != 0x20 && event != 0x40)
            Note("ChildMouse", Hex(Jov::dword(event)));
        Ctrl::ChildMouseEvent(child, event, p, zdelta, keyflags);
    }
    bool Key(Jov::dword key, int count) override
    {
        Note("K", Hex(key));
        return takeKeys && takeKeys(key);
    }
    bool HotKey(Jov::dword key) override
    {
        Note("H", Hex(key));
        return (takeHotKeys && takeHotKeys(key)) || Ctrl::HotKey(key);
    }
    void GotFocus() override       { Note("GotFocus"); }
    void LostFocus() override      { Note("LostFocus"); }
    void Activate() override
    {
        Note("Activate");
        if (onActivate)
            onActivate();
    }
    void Deactivate() override     { Note("Deactivate"); }
    void ChildGotFocus() override  { Note("ChildGotFocus"); Ctrl::ChildGotFocus(); }
    void ChildLostFocus() override { Note("ChildLostFocus"); Ctrl::ChildLostFocus(); }

    static std::string Hex(Jov::dword v)
    {
        char s[16];
        snprintf(s, sizeof(s), "%X", unsigned(v));
        return s;
    }

private:
    void Record(char kind, int event, Jov::Point p, int zdelta, Jov::dword keyflags)
    {
        if (event == 0x40 || (event == 0x20 && !logMoves))
            return;
        if (onEvent)
            onEvent(event, keyflags);
        std::string arg = std::to_string(p.x) + "," + std::to_string(p.y);
        if (event == 0x50)
            arg += " " + std::to_string(zdelta);
        Note((std::string(1, kind) + Hex(Jov::dword(event))).c_str(), arg);
    }
};

}
