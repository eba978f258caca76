// The widget core's group of the hostile-input run. The programs that link the library add it:
// JovHostile::AddReaderGroup("widgetcore", JovHostile::AddWidgetCoreReaders).
#pragma once

#include "hostile/Hostile.h"

namespace JovHostile {

void AddWidgetCoreReaders(Jov::Vector<Reader>& readers);

// The readers of clipboard and drag data (ReadersClip.cpp), entered by AddWidgetCoreReaders.
void AddClipReaders(Jov::Vector<Reader>& readers);

}
