// Small services between the widget core and the system that several parts of it and the widgets
// use: images turned into icon and cursor handles and back, the beeps of the prompt dialogs, the
// mouse position, and a listing of the top-level windows for the user log.
#pragma once

#include "draw/Image.h"
#include "foundation/Point.h"

#include <windows.h>

namespace Jov {

// A new icon (cursor false) or cursor handle the caller destroys with DestroyIcon; null for the
// empty image. A cursor image loaded from a stock cursor gives that stock cursor itself.
HICON ImageToHICON(const Image& image, bool cursor);
// An icon resource: with size 0 a system icon (IDI_EXCLAMATION and the like), else the executable's
// own icon of size x size pixels.
Image IconImageFromResource(const char* name, int size);
Image IconImageFromResource(int id, int size);
// The icon at index in an executable, library or icon file, its large or its small form; the empty
// image when the file has no such icon.
Image IconImageFromFile(const char* file, int index, bool large);

void BeepQuestion();
void BeepExclamation();
void BeepInformation();

// The mouse position on the screen; the Null point when the system cannot tell.
Point MouseScreenPos();

// Writes one user-log line per top-level window of the desktop (enabled, visible, owner); with
// detail, windows that no control owns also show their handle, class and title.
void DumpWindowList(bool detail);

}
