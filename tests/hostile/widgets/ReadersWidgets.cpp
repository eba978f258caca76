#include "ReadersWidgets.h"

namespace JovHostile {

void AddWidgetsReaders(Jov::Vector<Reader>& readers)
{
    AddCaptionReaders(readers);
    AddButtonOptionReaders(readers);
    AddEditFieldReaders(readers);
    AddButtonCaptionReaders(readers);
    AddHeaderReaders(readers);
    AddRichTextViewReaders(readers);
    AddSpinReaders(readers);
    AddTabsProgressReaders(readers);
    AddRecentFilesReaders(readers);
    AddStatusTextReaders(readers);
    AddPrintJobReaders(readers);
    AddArrayCtrlReaders(readers);
}

}
