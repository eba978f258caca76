// The core library: foundation (heap, text, containers, numbers) and services (values, streams,
// callbacks, time, languages, logging, fatal errors, files). Included in dependency order.
#pragma once

#include "foundation/Types.h"
#include "foundation/Heap.h"
