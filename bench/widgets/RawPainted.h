// The raw baselines of the widget rows: the same content as the framework's widget painted with GDI
// calls of the program's own (FillRect, ExtTextOutW, lines), as a program without controls would, in
// the system's colours and the font of its dialogs. RawPainted is a plain window that paints so and
// counts its paints; a benchmark derives from it and paints in Paint.
#pragma once

#include "BaselineWindow.h"

#include <windows.h>

namespace RawGdi {

inline HFONT Font() { return HFONT(GetStockObject(DEFAULT_GUI_FONT)); }

// The height of a line of the font.
inline int TextHeight()
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, Font());
    TEXTMETRICW tm;
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return tm.tmHeight;
}

inline void Fill(HDC dc, int x, int y, int cx, int cy, int sysColor)
{
    RECT r = { x, y, x + cx, y + cy };
    FillRect(dc, &r, GetSysColorBrush(sysColor));
}

// A text on its paper filling the rectangle, clipped to it, at a margin from its left edge and
// centred in height (textCy from TextHeight).
inline void Text(HDC dc, const RECT& r, const wchar_t* text, int length, int ink, int paper, int textCy,
                 int margin = 2)
{
    SetTextColor(dc, GetSysColor(ink));
    SetBkColor(dc, GetSysColor(paper));
    ExtTextOutW(dc, r.left + margin, (r.top + r.bottom - textCy) / 2, ETO_CLIPPED | ETO_OPAQUE, &r, text,
                UINT(length), nullptr);
}

// A sunken frame of 1-pixel lines just inside the rectangle: shadow above and left, light below and
// right.
inline void Sunken(HDC dc, const RECT& r)
{
    Fill(dc, r.left, r.top, r.right - r.left, 1, COLOR_BTNSHADOW);
    Fill(dc, r.left, r.top, 1, r.bottom - r.top, COLOR_BTNSHADOW);
    Fill(dc, r.left, r.bottom - 1, r.right - r.left, 1, COLOR_BTNHIGHLIGHT);
    Fill(dc, r.right - 1, r.top, 1, r.bottom - r.top, COLOR_BTNHIGHLIGHT);
}

}

class RawPainted {
public:
    HWND      hwnd = nullptr;
    long long paints = 0;
    int       textCy = RawGdi::TextHeight();

    virtual ~RawPainted()
    {
        if (hwnd)
            DestroyWindow(hwnd);
    }

    // A popup window of the client size, shown without activation and painted, or hidden.
    void Open(int cx, int cy, bool shown = true)
    {
        hwnd = CreateBaselineWindow(L"JovBenchRawPainted", Proc, WS_POPUP, 0, cx, cy);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, LONG_PTR(this));
        if (shown) {
            ShowWindow(hwnd, SW_SHOWNOACTIVATE);
            UpdateWindow(hwnd);
        }
    }

    void Invalidate(const RECT* r = nullptr) { InvalidateRect(hwnd, r, FALSE); }
    void Update()                            { UpdateWindow(hwnd); }

protected:
    // Paints the update area, with the font selected.
    virtual void Paint(HDC dc, const RECT& update) = 0;
    // A key sent to the window; true when taken.
    virtual bool Key(WPARAM) { return false; }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        RawPainted* self = reinterpret_cast<RawPainted*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self && message == WM_PAINT) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            HGDIOBJ old = SelectObject(dc, RawGdi::Font());
            self->Paint(dc, ps.rcPaint);
            SelectObject(dc, old);
            EndPaint(hwnd, &ps);
            self->paints++;
            return 0;
        }
        if (self && message == WM_KEYDOWN && self->Key(wParam))
            return 0;
        // Every paint covers its whole area.
        if (message == WM_ERASEBKGND)
            return 1;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
};
