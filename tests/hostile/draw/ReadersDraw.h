// The drawing library's group of the hostile-input run. The programs that link the library add it:
// JovHostile::AddReaderGroup("draw", JovHostile::AddDrawReaders).
#pragma once

#include "hostile/Hostile.h"

namespace JovHostile {

void AddDrawReaders(Jov::Vector<Reader>& readers);

}
