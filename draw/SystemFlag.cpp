// The one Windows call of the look variables: a yes-or-no system parameter.
#include "LookVars.h"

#include <windows.h>

namespace Jov {

bool QuerySystemFlag(unsigned action)
{
    int v = 0;
    return SystemParametersInfoA(action, 0, &v, 0) && v != 0;
}

}
