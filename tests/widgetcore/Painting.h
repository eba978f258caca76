// Test helpers for painting: controls and frames that fill their area with a colour and record each
// paint (the order, and the window area the paint could reach, read from the device context's clip),
// the whole-window buffering switch set for the length of a test, spies on the native invalidations
// and scrolls, and the pixels of a window or an image target.
#pragma once

#include "Windows.h"

#include "widgetcore/CtrlFrame.h"
#include "widgetcore/PaintInternal.h"
#include "widgetcore/Win32Layer.h"

#include "draw/ImageDraw.h"

#include <string>
#include <vector>

namespace JovTest {

// One paint: who painted, and the window area its clip allowed (a region in window coordinates,
// owned by the record's list).
struct PaintRecord {
    std::string what;
    HRGN        area;
};

class PaintLog {
public:
    ~PaintLog() { Clear(); }

    void Clear()
    {
        for (PaintRecord& r : records)
            DeleteObject(r.area);
        records.clear();
    }

    // The entries as "name Paint" and "name FramePaint", in order.
    std::vector<std::string> Order() const
    {
        std::vector<std::string> out;
        for (const PaintRecord& r : records)
            out.push_back(r.what);
        return out;
    }

    int Count(const std::string& what) const
    {
        int n = 0;
        for (const PaintRecord& r : records)
            n += r.what == what;
        return n;
    }

    // The area a paint could reach, as its bounding box.
    Jov::Rect Box(const std::string& what) const
    {
        for (const PaintRecord& r : records)
            if (r.what == what) {
                RECT rc;
                GetRgnBox(r.area, &rc);
                return Jov::Rect(rc.left, rc.top, rc.right, rc.bottom);
            }
        return Jov::Rect();
    }

    // The first two paints whose areas share a pixel ("" when none do), among the entries ending in
    // suffix.
    std::string Overlap(const std::string& suffix) const
    {
        for (size_t i = 0; i < records.size(); i++)
            for (size_t j = i + 1; j < records.size(); j++) {
                if (!EndsWith(records[i].what, suffix) || !EndsWith(records[j].what, suffix))
                    continue;
                HRGN both = CreateRectRgn(0, 0, 0, 0);
                int kind = CombineRgn(both, records[i].area, records[j].area, RGN_AND);
                DeleteObject(both);
                if (kind != NULLREGION)
                    return records[i].what + " and " + records[j].what;
            }
        return "";
    }

    // Records a paint on w, whose logical coordinates are offset from the window's by at.
    void Add(const std::string& what, Jov::Draw& w, Jov::Point at)
    {
        records.push_back({what, ReachOf(w, at)});
    }

    std::vector<PaintRecord> records;

private:
    static bool EndsWith(const std::string& s, const std::string& suffix)
    {
        return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
    }

    // The clip region (or, without one, the clip box) in logical coordinates, moved by at. A target
    // that is no GDI target reaches nothing.
    static HRGN ReachOf(Jov::Draw& w, Jov::Point at)
    {
        HRGN rgn = CreateRectRgn(0, 0, 0, 0);
        Jov::SystemDraw* sw = Jov::AsSystemDraw(w);
        if (!sw)
            return rgn;
        HDC dc = sw->GetHandle();
        RECT box;
        GetClipBox(dc, &box);
        HRGN boxRgn = CreateRectRgnIndirect(&box);
        if (GetClipRgn(dc, rgn) == 1) {
            POINT window, viewport;
            GetWindowOrgEx(dc, &window);
            GetViewportOrgEx(dc, &viewport);
            OffsetRgn(rgn, window.x - viewport.x, window.y - viewport.y);
            CombineRgn(rgn, rgn, boxRgn, RGN_AND);
        }
        else
            CombineRgn(rgn, boxRgn, nullptr, RGN_COPY);
        DeleteObject(boxRgn);
        OffsetRgn(rgn, at.x, at.y);
        return rgn;
    }
};

// Where a control's view starts in its window.
inline Jov::Point ViewInWindow(const Jov::Ctrl& c)
{
    const Jov::Ctrl* top = &c;
    while (top->GetParent())
        top = top->GetParent();
    return c.GetScreenView().TopLeft() - top->GetScreenRect().TopLeft();
}

// Fills its view with its colour (none for a Null colour) and records "<name> Paint".
class PaintProbe : public Jov::Ctrl {
public:
    PaintProbe(PaintLog& log, const char* name, Jov::Color color) : log_(log), name_(name), color_(color) {}

    void Paint(Jov::Draw& w) override
    {
        log_.Add(name_ + " Paint", w, ViewInWindow(*this));
        Jov::Size sz = GetSize();
        w.FillRect(0, 0, sz.cx, sz.cy, color_);
    }

    int PaintOverflow() const override { return overflow; }

    int overflow = 0;

private:
    PaintLog&   log_;
    std::string name_;
    Jov::Color  color_;
};

// Takes width pixels on every side, fills them with its colour and records "<name> FramePaint".
class PaintFrame : public Jov::CtrlFrame {
public:
    PaintFrame(PaintLog& log, const char* name, Jov::Color color, int width)
        : log_(log), name_(name), color_(color), width_(width) {}

    void FrameLayout(Jov::Rect& r) override { r.Deflate(width_); }
    void FrameAddSize(Jov::Size& sz) override { sz.cx += 2 * width_; sz.cy += 2 * width_; }
    void FrameAdd(Jov::Ctrl& parent) override { owner_ = &parent; }
    void FrameRemove() override { owner_ = nullptr; }

    void FramePaint(Jov::Draw& w, const Jov::Rect& r) override
    {
        log_.Add(name_ + " FramePaint", w, owner_ ? ViewInWindow(*owner_) - owner_->GetView().TopLeft()
                                                  : Jov::Point(0, 0));
        Jov::Rect inner = r.Deflated(width_);
        w.FillRect(Jov::Rect(r.left, r.top, r.right, inner.top), color_);
        w.FillRect(Jov::Rect(r.left, inner.bottom, r.right, r.bottom), color_);
        w.FillRect(Jov::Rect(r.left, inner.top, inner.left, inner.bottom), color_);
        w.FillRect(Jov::Rect(inner.right, inner.top, r.right, inner.bottom), color_);
    }

private:
    PaintLog&   log_;
    std::string name_;
    Jov::Color  color_;
    int         width_;
    Jov::Ctrl*  owner_ = nullptr;
};

// Sets the whole-window buffering switch for the life of the object.
class BufferingSwitch {
public:
    explicit BufferingSwitch(bool on) : old_(Jov::IsWholeWindowBuffering()) { Jov::SetWholeWindowBuffering(on); }
    ~BufferingSwitch() { Jov::SetWholeWindowBuffering(old_); }

private:
    bool old_;
};

// What reached the native calls while the spies were installed.
struct NativeCall {
    std::string what;   // "invalidate" or "scroll"
    Jov::Rect   area;
    int         dx;
    int         dy;

    bool operator==(const NativeCall& c) const
    {
        return what == c.what && area == c.area && dx == c.dx && dy == c.dy;
    }
};

class NativeSpies {
public:
    NativeSpies()
    {
        calls().clear();
        Jov::SetWndInvalidateSpy([](Jov::Ctrl&, const Jov::Rect& r) { calls().push_back({"invalidate", r, 0, 0}); });
        Jov::SetWndScrollSpy([](Jov::Ctrl&, const Jov::Rect& a, int dx, int dy) {
            calls().push_back({"scroll", a, dx, dy});
        });
    }
    ~NativeSpies()
    {
        Jov::SetWndInvalidateSpy(nullptr);
        Jov::SetWndScrollSpy(nullptr);
    }

    static std::vector<NativeCall>& calls()
    {
        static std::vector<NativeCall> list;
        return list;
    }

    int Count(const char* what) const
    {
        int n = 0;
        for (const NativeCall& c : calls())
            n += c.what == what;
        return n;
    }
};

// The client area of a window as the screen shows it, read back through the window's DC.
inline Jov::Image WindowPixels(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    Jov::ImageDraw image(rc.right, rc.bottom);
    HDC dc = GetDC(hwnd);
    BitBlt(image.GetHandle(), 0, 0, rc.right, rc.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(hwnd, dc);
    return image;
}

inline Jov::Color PixelAt(const Jov::Image& img, int x, int y)
{
    const Jov::Pixel& p = img[y][x];
    return Jov::Color(p.r, p.g, p.b);
}

// Waits (pumping messages) until the window has nothing left to paint; false after ms milliseconds.
inline bool PaintedWithin(HWND hwnd, int ms = WAIT_LIMIT_MS)
{
    Jov::Ctrl::ProcessEvents();
    return PumpUntil([hwnd] { return !GetUpdateRect(hwnd, nullptr, FALSE); }, ms);
}

}
