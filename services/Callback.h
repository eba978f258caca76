// Callbacks and gates: one-pointer handles to shared, reference-counted actions (an empty one does
// nothing), the factories that bind functions and methods, and the bool-answering gates.
#pragma once

#include "services/CallbackHolders.h"
#include "services/CallbackBind.h"
#include "services/Gate.h"
