// The screen as a drawing target: ScreenDraw on the whole display (or on an information context that
// only measures), the process-wide screen target and its facts, the display's facts kept between
// changes of the display, and the framework palette that screens and back buffers select when the
// display works with a palette.
#pragma once

#include "draw/SystemDraw.h"

namespace Jov {

class ScreenDraw : public SystemDraw {
public:
    // A device context for "DISPLAY", or an information context when information_only.
    explicit ScreenDraw(bool information_only);
    ~ScreenDraw() override;
};

// ScreenDraw(true), made on first use and kept for the life of the process.
SystemDraw& ScreenInfoDraw();
// The screen is a palette device.
bool IsScreenPaletted();
// (HORZRES, VERTRES) of the screen.
Size ScreenPageExtent();
// The rectangle of all monitors, in screen coordinates.
Rect GetVirtualScreenRect();

// The display's facts, the virtual screen rectangle and the capabilities every window's device
// context answers alike, cost round trips to the window server on some systems. After
// KeepDisplayFacts each is read once and kept until ForgetDisplayFacts, which also lets go of the
// bitmap window back buffers keep (BackDraw.h) and of the themed part images (ThemePartImages.h),
// kept or not; whoever turns keeping on calls ForgetDisplayFacts on every change of the display and
// of the system settings (the window layer does, as it hears of them). Without it the facts are read
// on every use and nothing is kept.
void KeepDisplayFacts();
void ForgetDisplayFacts();

// 234 entries: the 6 x 6 x 6 cube of 0, 51, ..., 255 (red slowest), 17 greys 0, 16, ..., 240, 255,
// and black; made once and kept.
HPALETTE GetFrameworkPalette();
// Appends {r, g, b} (each capped at 255) with PC_NOCOLLAPSE at palNumEntries, which grows by one;
// the palette must have room for it.
void AddPaletteEntry(LOGPALETTE& palette, int r, int g, int b);

}
