// The start-up benchmark's baseline: a bare Win32 program laid out like Velmor's dialog, with no
// framework. One dialog-framed window titled "Velmor" whose client area has the given size, filled with
// the given face colour, holding the dialog's controls as native ones at the dialog's places, in its
// order and in the standard font (bold where Velmor's is): the result (an empty STATIC with a sunken
// edge), the "Soundex" caption, the name field (EDIT, which takes the focus), the "Calculate" BUTTON,
// the " = " caption and the "Name" caption.
//   RawVelmor.exe CLIENT_WIDTH CLIENT_HEIGHT FACE_COLORREF
#include <windows.h>

#include <cstdlib>

namespace {

HBRUSH face;

struct Control {
    const wchar_t* cls;
    const wchar_t* text;
    DWORD          style, exStyle;
    bool           bold;
    int            x, y, cx, cy;   // in the dialog's layout units of 220 x 84, scaled to the client size
};

const Control controls[] = {
    {L"STATIC", L"", SS_LEFT | SS_CENTERIMAGE, WS_EX_CLIENTEDGE, true, 164, 28, 52, 19},
    {L"STATIC", L"Soundex", SS_LEFT | SS_CENTERIMAGE, 0, false, 168, 8, 44, 19},
    {L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, true, 4, 28, 144, 19},
    {L"BUTTON", L"Calculate", BS_PUSHBUTTON | WS_TABSTOP, 0, false, 156, 56, 60, 20},
    {L"STATIC", L" = ", SS_CENTER | SS_CENTERIMAGE, 0, true, 148, 28, 16, 19},
    {L"STATIC", L"Name", SS_LEFT | SS_CENTERIMAGE, 0, false, 8, 12, 44, 16},
};

LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(HDC(wParam), &client, face);
        return 1;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        SetBkMode(HDC(wParam), TRANSPARENT);
        return LRESULT(face);
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The standard font of the system's menus, which the framework's standard font is, and its bold form.
void StandardFonts(HFONT& normal, HFONT& bold)
{
    NONCLIENTMETRICSW ncm = {};
    ncm.cbSize = sizeof(ncm);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0);
    normal = CreateFontIndirectW(&ncm.lfMenuFont);
    ncm.lfMenuFont.lfWeight = FW_BOLD;
    bold = CreateFontIndirectW(&ncm.lfMenuFont);
}

}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    int cx = __argc > 2 ? atoi(__argv[1]) : 330;
    int cy = __argc > 2 ? atoi(__argv[2]) : 126;
    face = __argc > 3 ? CreateSolidBrush(COLORREF(strtoul(__argv[3], nullptr, 10))) : GetSysColorBrush(COLOR_BTNFACE);
    WNDCLASSW wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW);
    wc.lpszClassName = L"RawVelmor";
    RegisterClassW(&wc);
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU, exstyle = WS_EX_DLGMODALFRAME;
    RECT r = {0, 0, cx, cy};
    AdjustWindowRectEx(&r, style, FALSE, exstyle);
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    int w = r.right - r.left, h = r.bottom - r.top;
    HWND hwnd = CreateWindowExW(exstyle, L"RawVelmor", L"Velmor", style,
                                (work.left + work.right - w) / 2, (work.top + work.bottom - h) / 2, w, h,
                                nullptr, nullptr, instance, nullptr);
    HFONT normal, bold;
    StandardFonts(normal, bold);
    HWND edit = nullptr;
    for (const Control& c : controls) {
        HWND child = CreateWindowExW(c.exStyle, c.cls, c.text, WS_CHILD | WS_VISIBLE | c.style,
                                     c.x * cx / 220, c.y * cy / 84, c.cx * cx / 220, c.cy * cy / 84, hwnd,
                                     nullptr, instance, nullptr);
        SendMessageW(child, WM_SETFONT, WPARAM(c.bold ? bold : normal), FALSE);
        if (lstrcmpW(c.cls, L"EDIT") == 0)
            edit = child;
    }
    ShowWindow(hwnd, SW_SHOWNORMAL);
    SetFocus(edit);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return int(msg.wParam);
}
