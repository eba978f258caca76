// The font reader of the hostile-input run: Font::Serialize loading, then the loaded font in use. It
// belongs to the draw reader group, which adds it to its table.
#pragma once

#include "Hostile.h"

namespace JovHostile {

extern const Reader fontStreamReader;

}
