// Test helpers for menus as a person meets them: the pop-ups open right now, a script of steps run by
// a timer from inside whatever loop is running (a context menu runs a modal loop of its own, so the
// test's own code cannot give the input), and a window with a menu strip in its frame.
#pragma once

#include "PushDialog.h"

#include "widgets/MenuItem.h"

#include "draw/PixelBuffer.h"
#include "draw/plugin/png/Png.h"

#include "widgetcore/Timer.h"
#include "widgetcore/TopWindow.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace JovTest {

// A bar procedure made from a lambda.
template <class F>
Jov::Callback1<Jov::Bar&> Proc(F f)
{
    struct Action : Jov::Callback1Action<Jov::Bar&> {
        F fn;
        explicit Action(F f) : fn(std::move(f)) {}
        void Invoke(Jov::Bar& bar) override { fn(bar); }
    };
    return Jov::Callback1<Jov::Bar&>(new Action(std::move(f)));
}

// The menus open as pop-up windows, outermost first in opening order.
inline std::vector<Jov::MenuBar*> OpenMenus()
{
    std::vector<Jov::MenuBar*> list;
    for (Jov::Ctrl* c : Jov::Ctrl::GetTopCtrls())
        if (Jov::MenuBar* m = dynamic_cast<Jov::MenuBar*>(c))
            if (m->IsOpen())
                list.push_back(m);
    return list;
}

inline Jov::MenuBar* TopMenu()
{
    std::vector<Jov::MenuBar*> open = OpenMenus();
    return open.empty() ? nullptr : open.back();
}

// The entry of a menu whose text is text (without its '&').
inline Jov::MenuItemBase* EntryOf(Jov::MenuBar* m, const char* text)
{
    if (!m)
        return nullptr;
    for (int i = 0; i < m->GetItemCount(); i++)
        if (m->GetItem(i).GetText() == text)
            return &m->GetItem(i);
    return nullptr;
}

inline Jov::Point CenterOfEntry(Jov::MenuItemBase* e)
{
    return e->GetScreenRect().CenterPos(0, 0);
}

// Steps run in order, each once its condition holds, polled every 10 ms by a timed callback. The
// callback runs after the loop has handled the messages queued before, so the input a step gave has
// been handled when a later pass looks at the next step.
class Script {
public:
    ~Script() { Jov::StopTimedCallbacks(this); }

    Script& When(std::function<bool()> ready, std::function<void()> act)
    {
        steps_.push_back({std::move(ready), std::move(act), false});
        return *this;
    }
    // A step in a later pass than the step before, for input whose handling shows nothing to wait for.
    Script& Next(std::function<void()> act)
    {
        steps_.push_back({[] { return true; }, std::move(act), true});
        return *this;
    }
    void Start() { Jov::StartTimedCallback(-10, Fn([this] { Poll(); }), this); }
    bool Done() const { return next_ == steps_.size(); }

private:
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
        bool                  laterPass;
    };
    std::vector<Step> steps_;
    size_t            next_ = 0;

    void Poll()
    {
        for (bool first = true; next_ < steps_.size(); first = false) {
            Step& s = steps_[next_];
            if ((s.laterPass && !first) || !s.ready())
                return;
            next_++;
            s.act();
        }
    }
};

// A log of what happened, in order.
typedef std::vector<std::string> Events;

// The screen as it shows now, read through the screen's device context.
inline Jov::Image GrabScreen()
{
    int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = cx;
    bi.bmiHeader.biHeight = -cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, dib);
    BitBlt(mem, 0, 0, cx, cy, screen, 0, 0, SRCCOPY);
    GdiFlush();
    Jov::PixelBuffer b(cx, cy);
    const Jov::byte* p = static_cast<const Jov::byte*>(bits);
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++, p += 4)
            b[y][x] = Jov::Pixel{p[0], p[1], p[2], 255};
    SelectObject(mem, old);
    DeleteObject(dib);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return Jov::Image(b);
}

// Keeps a picture of the screen as name.png in the folder JOV_SCREENSHOTS names (a Windows path),
// when it is set; the pictures are for a person to look at.
inline void KeepScreenshot(const char* name)
{
    const char* dir = getenv("JOV_SCREENSHOTS");
    if (!dir || !*dir)
        return;
    Jov::PNGEncoder png;
    png.EncodeToFile(Jov::String(dir) + "\\" + name + ".png", GrabScreen());
}

}
