// The widget core's group of the hostile-input run: the readers of clipboard and drag data. The
// programs that link the library add it:
// JovHostile::AddReaderGroup("widgetcore", JovHostile::AddWidgetCoreReaders).
#pragma once

#include "hostile/Hostile.h"

namespace JovHostile {

void AddWidgetCoreReaders(Jov::Vector<Reader>& readers);

}
