// Small services between the widget core and the system that several parts of it use.
#pragma once

#include "foundation/Point.h"

namespace Jov {

// The mouse position on the screen; the Null point when the system cannot tell.
Point MouseScreenPos();

}
