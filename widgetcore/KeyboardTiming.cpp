/*
 * Clamps keyboard settings and converts them: delays 0..3 become 250..812, repeat rates 0..31
 * become periods 500..30.
 */
#include "Mouse.h"

namespace Jov {

static int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

int KeyboardDelayOf(int setting)
{
    return Clamp(setting, 0, 3) * 750 / 4 + 250;
}

int KeyboardRepeatPeriodOf(int setting)
{
    return 1000 / (Clamp(setting, 0, 31) + 2);
}

}
