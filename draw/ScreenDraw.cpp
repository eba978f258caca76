// The screen target, the process-wide screen information target, the screen's facts and the
// display's facts kept between changes of the display.
#include "ScreenDraw.h"

#include "GdiInternal.h"
#include "ThemePartImages.h"

namespace Jov {

ScreenDraw::ScreenDraw(bool information_only)
{
    hdc_ = information_only ? CreateICA("DISPLAY", nullptr, nullptr, nullptr)
                            : CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    InitDevice();
    SetVisibleRect(GetVirtualScreenRect());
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

namespace {

bool       keepDisplayFacts;
bool       virtualScreenKept;
Rect       virtualScreen;
bool       windowCapsKept;
DeviceCaps windowCaps;

}

Rect GetVirtualScreenRect()
{
    if (virtualScreenKept)
        return virtualScreen;
    int x = GetSystemMetrics(SM_XVIRTUALSCREEN), y = GetSystemMetrics(SM_YVIRTUALSCREEN);
    Rect r(x, y, x + GetSystemMetrics(SM_CXVIRTUALSCREEN), y + GetSystemMetrics(SM_CYVIRTUALSCREEN));
    if (keepDisplayFacts) {
        virtualScreen = r;
        virtualScreenKept = true;
    }
    return r;
}

const DeviceCaps* KeptWindowDeviceCaps()
{
    return windowCapsKept ? &windowCaps : nullptr;
}

void KeepWindowDeviceCaps(const DeviceCaps& caps)
{
    if (!keepDisplayFacts)
        return;
    windowCaps = caps;
    windowCapsKept = true;
}

void KeepDisplayFacts()
{
    keepDisplayFacts = true;
}

// A bitmap kept for window back buffers was made for the display as it was, and so were the themed
// parts rendered at its resolution.
void ForgetDisplayFacts()
{
    virtualScreenKept = false;
    windowCapsKept = false;
    ReleaseKeptBackBitmap();
    ForgetThemePartImages();
}

}
