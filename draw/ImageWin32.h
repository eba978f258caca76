// Win32 icons and cursors as images. The conversion takes the icon's colour and mask bitmaps (or the
// AND and XOR planes of a monochrome icon) into premultiplied pixels, keeps the hot spot and destroys
// the handle. The standard cursors are static members of Image, loaded once each.
#pragma once

#include "draw/Image.h"

#include <windows.h>

namespace Jov {

// Win32IconCursorImage(MAKEINTRESOURCE(id), 0, true).
Image SystemCursorImage(int id);
// A cursor through LoadCursorA (its id kept as the image's cursor id); with a size, an icon of the
// executable through LoadImageA; else a system icon through LoadIconA.
Image Win32IconCursorImage(const char* name, int size, bool cursor);
// The empty image for null or an unreadable icon. The handle is destroyed unless GetIconInfo fails.
Image HIconToImage(HICON icon);

}
