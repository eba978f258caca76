// The reader groups of the hostile-input run; each adds its table entries.
#pragma once

#include "Hostile.h"

namespace JovHostile {

void AddBinaryReaders(Jov::Vector<Reader>& readers);
void AddTextReaders(Jov::Vector<Reader>& readers);
void AddCompressReaders(Jov::Vector<Reader>& readers);
void AddSettingsReaders(Jov::Vector<Reader>& readers);
void AddConvertReaders(Jov::Vector<Reader>& readers);
void AddStartupReaders(Jov::Vector<Reader>& readers);

}
