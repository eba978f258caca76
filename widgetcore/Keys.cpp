#include "Keys.h"

#include <windows.h>

namespace Jov {

static const int windowsKeys[] = {
    VK_CLEAR, VK_PRIOR, VK_NEXT, VK_END, VK_HOME, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_INSERT,
    VK_DELETE, VK_SPACE,
};

bool PassWindowsKey(int vk)
{
    if (vk >= 0x90 || (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9))
        return true;
    for (int k : windowsKeys)
        if (k == vk)
            return true;
    return false;
}

}
