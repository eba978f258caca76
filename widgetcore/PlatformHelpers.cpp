#include "PlatformHelpers.h"

#include "services/Null.h"

#include <windows.h>

namespace Jov {

Point MouseScreenPos()
{
    POINT p;
    if (!GetCursorPos(&p))
        return Point(Null, Null);
    return Point(p.x, p.y);
}

}
