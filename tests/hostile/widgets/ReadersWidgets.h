// The widget library's group of the hostile-input run. The programs that link the library add it:
// JovHostile::AddReaderGroup("widgets", JovHostile::AddWidgetsReaders).
#pragma once

#include "hostile/Hostile.h"

namespace JovHostile {

void AddWidgetsReaders(Jov::Vector<Reader>& readers);

// The readers of captions (ReadersCaption.cpp), entered by AddWidgetsReaders.
void AddCaptionReaders(Jov::Vector<Reader>& readers);

// The stored block of a button option (ReadersButtonOption.cpp), entered by AddWidgetsReaders.
void AddButtonOptionReaders(Jov::Vector<Reader>& readers);

// The edit fields' readers (ReadersEditField.cpp), entered by AddWidgetsReaders.
void AddEditFieldReaders(Jov::Vector<Reader>& readers);

// The labels of buttons and options (ReadersButtonCaption.cpp), entered by AddWidgetsReaders.
void AddButtonCaptionReaders(Jov::Vector<Reader>& readers);

// The status texts of information strips (ReadersStatusText.cpp), entered by AddWidgetsReaders.
void AddStatusTextReaders(Jov::Vector<Reader>& readers);

}
