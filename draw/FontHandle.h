// The GDI side of a Font: the cache of Win32 font handles that text output selects and that the
// metric readers measure with. The cache owns its handles and deletes one only when it falls off the
// end of the list.
#pragma once

#include "Font.h"

#include <windows.h>

namespace Jov {

// The handle of a realized font at an angle (tenths of a degree), from a 96-entry move-to-front list;
// the caller does not delete it.
HFONT GetFontHandle(Font font, int angle);

}
