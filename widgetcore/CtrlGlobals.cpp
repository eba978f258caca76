/*
 * Builds the shared globals in raw static storage, which registers no destructor.
 */
#include "CtrlGlobals.h"

#include <new>

namespace Jov {

CtrlGlobals& GetCtrlGlobals()
{
    alignas(CtrlGlobals) static char storage[sizeof(CtrlGlobals)];
    static CtrlGlobals* globals = new (storage) CtrlGlobals;
    return *globals;
}

}
