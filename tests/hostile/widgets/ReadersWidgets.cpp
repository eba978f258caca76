#include "ReadersWidgets.h"

namespace JovHostile {

void AddWidgetsReaders(Jov::Vector<Reader>& readers)
{
    AddCaptionReaders(readers);
    AddButtonOptionReaders(readers);
    AddEditFieldReaders(readers);
    AddButtonCaptionReaders(readers);
    AddSpinReaders(readers);
    AddTabsProgressReaders(readers);
    AddRichTextViewReaders(readers);
    AddRecentFilesReaders(readers);
    AddHeaderReaders(readers);
    AddSkinThemeReaders(readers);
    AddStatusTextReaders(readers);
    AddPrintJobReaders(readers);
}

}
