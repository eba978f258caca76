// Shared by the charset conversions and the case mappings of 8-bit text: the registry's records.
#pragma once

#include "Charset8.h"

namespace Jov {

// The record of a registered 8-bit charset (0 resolved to the default).
CharsetTable& GetCharsetTable(byte charset);

}
