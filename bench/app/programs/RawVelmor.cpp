// The start-up benchmark's baseline: a bare Win32 program with Velmor's face, one dialog-framed
// window titled "Velmor" whose client area has the given size, filled with the given face colour and
// showing the dialog's texts with ExtTextOutW in the dialog font. No controls, no framework.
//   RawVelmor.exe CLIENT_WIDTH CLIENT_HEIGHT FACE_COLORREF
#include <windows.h>

#include <cstdlib>

namespace {

HBRUSH face;

struct Text {
    const wchar_t* text;
    int            x, y;   // in 1/220 and 1/84 of the client size, as the dialog's layout places them
};

const Text texts[] = {
    {L"Name", 8, 12}, {L"Soundex", 168, 8}, {L" = ", 148, 28}, {L"Calculate", 166, 58},
};

LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(dc, &client, face);
        SetBkMode(dc, TRANSPARENT);
        HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        for (const Text& t : texts)
            ExtTextOutW(dc, t.x * client.right / 220, t.y * client.bottom / 84, 0, nullptr, t.text,
                        UINT(lstrlenW(t.text)), nullptr);
        SelectObject(dc, old);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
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
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return int(msg.wParam);
}
