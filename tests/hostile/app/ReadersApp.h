// The Velmor program's group of the hostile-input run. The programs that link the program's library
// add it: JovHostile::AddReaderGroup("app", JovHostile::AddAppReaders).
#pragma once

#include "hostile/Hostile.h"

namespace JovHostile {

void AddAppReaders(Jov::Vector<Reader>& readers);

}
