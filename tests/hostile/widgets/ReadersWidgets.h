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

// The spin fields' steps and MultiButton labels (ReadersSpin.cpp), entered by AddWidgetsReaders.
void AddSpinReaders(Jov::Vector<Reader>& readers);

// Tab texts and the progress dialog's information format (ReadersTabsProgress.cpp), entered by
// AddWidgetsReaders.
void AddTabsProgressReaders(Jov::Vector<Reader>& readers);
// The viewers, prompts and link filter (ReadersRichTextView.cpp), entered by AddWidgetsReaders.
void AddRichTextViewReaders(Jov::Vector<Reader>& readers);
// The recent-files block (ReadersToolBar.cpp), entered by AddWidgetsReaders.
void AddRecentFilesReaders(Jov::Vector<Reader>& readers);

// The printer dialog's records as the print job reads them (ReadersPrintJob.cpp), entered by
// AddWidgetsReaders.
void AddPrintJobReaders(Jov::Vector<Reader>& readers);

// A caption as a tool button's label and tip and as a tool tip's text (ReadersToolBar.cpp); the
// caption reader runs it on every input.
void RunToolCaption(const Jov::String& input);
// The theme as the native skin reads it (ReadersSkinTheme.cpp), entered by AddWidgetsReaders.
void AddSkinThemeReaders(Jov::Vector<Reader>& readers);

// The status texts of information strips (ReadersStatusText.cpp), entered by AddWidgetsReaders.
void AddStatusTextReaders(Jov::Vector<Reader>& readers);

// The list control's rows, stored settings and row texts (ReadersArrayCtrl.cpp), entered by
// AddWidgetsReaders.
void AddArrayCtrlReaders(Jov::Vector<Reader>& readers);

// The list's input events, drops and menu texts (ReadersArrayInput.cpp), entered by AddWidgetsReaders.
void AddArrayInputReaders(Jov::Vector<Reader>& readers);

}
