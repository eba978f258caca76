// The native calls of painting on a top-level control's window: invalidation, scrolling, updating and
// the immediate repaint. Each does nothing without a window.
#include "Caret.h"
#include "PaintInternal.h"

namespace Jov {

static RECT ToRECT(const Rect& r)
{
    RECT rc = {r.left, r.top, r.right, r.bottom};
    return rc;
}

void Ctrl::WndInvalidate(const Rect& r)
{
    HWND hwnd = GetHWND();
    if (!hwnd)
        return;
    if (WndInvalidateSpy spy = GetWndInvalidateSpy())
        spy(*this, r);
    RECT rc = ToRECT(r);
    InvalidateRect(hwnd, &rc, FALSE);
}

// The scroll moves the pixels under the caret too, so the caret is made again at its place.
void Ctrl::WndScroll(const Rect& a, int dx, int dy)
{
    HWND hwnd = GetHWND();
    if (!hwnd)
        return;
    if (WndScrollSpy spy = GetWndScrollSpy())
        spy(*this, a, dx, dy);
    DestroyCaretOfWindow(*this);
    RECT rc = ToRECT(a);
    ScrollWindow(hwnd, dx, dy, &rc, &rc);
    SyncCaret();
}

void Ctrl::WndUpdate()
{
    if (HWND hwnd = GetHWND())
        UpdateWindow(hwnd);
}

// Paints what is invalid of r now, outside WM_PAINT, and validates r. The caret is hidden over the
// area so that its inverted pixels are not painted over.
void Ctrl::PaintNow(const Rect& r)
{
    HWND hwnd = GetHWND();
    if (!hwnd || !IsOpen())
        return;
    HDC dc = GetDC(hwnd);
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    int kind = GetUpdateRgn(hwnd, update, FALSE);
    if (kind != NULLREGION && kind != ERROR) {
        SelectClipRgn(dc, update);
        {
            SystemDraw draw(dc);
            CaretHiddenOver hide(*this, r + GetScreenRect().TopLeft());
            draw.ClipTo(r);
            PaintWindowArea(draw, r);
            RECT rc = ToRECT(r);
            ValidateRect(hwnd, &rc);
            draw.ReleaseStates();
            SelectClipRgn(dc, nullptr);
        }
    }
    ReleaseDC(hwnd, dc);
    DeleteObject(update);
}

}
