// The widget library's group of the hostile-input run. The programs that link the library add it:
// JovHostile::AddReaderGroup("widgets", JovHostile::AddWidgetsReaders).
#pragma once

#include "hostile/Hostile.h"

namespace JovHostile {

void AddWidgetsReaders(Jov::Vector<Reader>& readers);

// The readers of captions (ReadersCaption.cpp), entered by AddWidgetsReaders.
void AddCaptionReaders(Jov::Vector<Reader>& readers);

// A caption input set, measured, painted and laid out as menu entries (ReadersMenuEntry.cpp), run
// by the caption reader.
void RunMenuEntryText(const Jov::String& input);

// The stored block of a button option (ReadersButtonOption.cpp), entered by AddWidgetsReaders.
void AddButtonOptionReaders(Jov::Vector<Reader>& readers);

// The edit fields' readers (ReadersEditField.cpp), entered by AddWidgetsReaders.
void AddEditFieldReaders(Jov::Vector<Reader>& readers);

// The labels of buttons and options (ReadersButtonCaption.cpp), entered by AddWidgetsReaders.
void AddButtonCaptionReaders(Jov::Vector<Reader>& readers);

// The header's stored layout and the display pop-up's cell values (ReadersHeader.cpp), entered by
// AddWidgetsReaders.
void AddHeaderReaders(Jov::Vector<Reader>& readers);

}
