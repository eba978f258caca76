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
    AddStatusTextReaders(readers);
    AddPrintJobReaders(readers);
    AddHeaderReaders(readers);
    AddArrayCtrlReaders(readers);
}

}
