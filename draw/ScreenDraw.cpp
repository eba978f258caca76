// The screen target, the process-wide screen information target and the screen's facts.
#include "ScreenDraw.h"

namespace Jov {

ScreenDraw::ScreenDraw(bool information_only)
{
    hdc_ = information_only ? CreateICA("DISPLAY", nullptr, nullptr, nullptr)
                            : CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    InitDevice();
    visible_ = GetVirtualScreenRect();
    if (UsesPalette()) {
        SelectPalette(hdc_, GetFrameworkPalette(), TRUE);
        RealizePalette(hdc_);
    }
}

ScreenDraw::~ScreenDraw()
{
    ReleaseStates();
    DeleteDC(hdc_);
    hdc_ = nullptr;
}

SystemDraw& ScreenInfoDraw()
{
    static ScreenDraw info(true);
    return info;
}

bool IsScreenPaletted()
{
    return ScreenInfoDraw().device_flags_ & SystemDraw::PALETTE_DEVICE;
}

Size ScreenPageExtent()
{
    return ScreenInfoDraw().GetPageExtent();
}

Rect GetVirtualScreenRect()
{
    int x = GetSystemMetrics(SM_XVIRTUALSCREEN), y = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return Rect(x, y, x + GetSystemMetrics(SM_CXVIRTUALSCREEN), y + GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

}
