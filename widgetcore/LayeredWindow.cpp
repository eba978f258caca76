// Whole-window transparency through a layered window; the function is bound at run time because
// systems before Windows 2000 lack it.
#include "Win32Window.h"

namespace Jov {

SetLayeredWindowAttributesFn LoadSetLayeredWindowAttributes()
{
    static SetLayeredWindowAttributesFn fn = [] {
        HMODULE user32 = LoadLibraryA("user32");
        return user32 ? reinterpret_cast<SetLayeredWindowAttributesFn>(reinterpret_cast<void*>(
                            GetProcAddress(user32, "SetLayeredWindowAttributes")))
                      : nullptr;
    }();
    return fn;
}

bool IsLayeredWindowSupported()
{
    return LoadSetLayeredWindowAttributes() != nullptr;
}

// 255 is opaque: the layered style goes, so the window paints as any other.
void Ctrl::SetWindowAlpha(byte alpha)
{
    HWND hwnd = GetHWND();
    if (!hwnd || !IsLayeredWindowSupported())
        return;
    LONG exstyle = GetWindowLongA(hwnd, GWL_EXSTYLE);
    if (alpha == 255) {
        SetWindowLongA(hwnd, GWL_EXSTYLE, exstyle & ~WS_EX_LAYERED);
        return;
    }
    SetWindowLongA(hwnd, GWL_EXSTYLE, exstyle | WS_EX_LAYERED);
    LoadSetLayeredWindowAttributes()(hwnd, 0, alpha, LWA_ALPHA);
}

}
