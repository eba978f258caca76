// The process-wide screen contexts and the screen facts that fonts start from. Both contexts are
// made on first use and kept for the life of the process.
#pragma once

#include "foundation/String.h"

#include <windows.h>

namespace Jov {

// CreateICA("DISPLAY"), made once: fonts and glyphs are measured on it.
HDC ScreenIC();
// CreateDCA("DISPLAY"), made once: image targets and image painting make their bitmaps on it.
HDC ScreenDC();

// The face name (from the system code page) and the absolute height of the menu font of the system's
// non-client metrics; the standard font starts from it.
void GetSystemMenuFont(String& face, int& height);

}
