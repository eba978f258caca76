// WM_PAINT: pending view scrolls are performed first, so that the update region already holds what
// they uncover, then the invalid area is painted through a SystemDraw on the paint DC. BeginPaint
// and EndPaint always pair, even when painting throws: an unvalidated window would be sent WM_PAINT
// for ever.
#include "WndProc.h"

#include "draw/ScreenDraw.h"
#include "services/ProcessHooks.h"

namespace Jov {

namespace {

struct PaintSession {
    HWND        hwnd;
    PAINTSTRUCT ps;

    explicit PaintSession(HWND h) : hwnd(h) { BeginPaint(hwnd, &ps); }
    ~PaintSession() { EndPaint(hwnd, &ps); }
};

// Drawing code reads the painting flag while the window paints.
struct PaintingFlag {
    PaintingFlag() { SetPaintingFlag(); }
    ~PaintingFlag() { ClearPaintingFlag(); }
};

// The framework palette is selected as a background palette and realised while painting.
struct SelectedPalette {
    HDC      dc;
    HPALETTE old;

    explicit SelectedPalette(HDC d) : dc(d), old(nullptr)
    {
        if (!SystemDraw::UsesPalette())
            return;
        old = SelectPalette(dc, GetFrameworkPalette(), TRUE);
        RealizePalette(dc);
    }
    ~SelectedPalette()
    {
        if (old)
            SelectPalette(dc, old, TRUE);
    }
};

}

LRESULT WndProcRows::Paint(WndMsg& m)
{
    if (!m.hwnd)
        return 0;
    bool visible = m.ctrl.IsVisible();
    if (visible)
        m.ctrl.FlushWindowScrolls();
    PaintSession session(m.hwnd);
    m.ctrl.fullrefresh_ = false;
    if (!visible)
        return 0;
    SelectedPalette palette(session.ps.hdc);
    SystemDraw draw(session.ps.hdc);
    PaintingFlag painting;
    const RECT& rc = session.ps.rcPaint;
    m.ctrl.PaintWindowArea(draw, Rect(rc.left, rc.top, rc.right, rc.bottom));
    return 0;
}

}
