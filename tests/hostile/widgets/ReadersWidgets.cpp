#include "ReadersWidgets.h"

namespace JovHostile {

void AddWidgetsReaders(Jov::Vector<Reader>& readers)
{
    AddCaptionReaders(readers);
    AddButtonOptionReaders(readers);
    AddEditFieldReaders(readers);
    AddButtonCaptionReaders(readers);
    AddRichTextViewReaders(readers);
    AddSpinReaders(readers);
    AddTabsProgressReaders(readers);
    AddRecentFilesReaders(readers);
    AddSkinThemeReaders(readers);
    AddStatusTextReaders(readers);
    AddPrintJobReaders(readers);
    AddArrayCtrlReaders(readers);
    AddArrayInputReaders(readers);
    // The pop-up reader keeps an open pop-up between inputs, which later readers' heap bounds would
    // count: it runs last.
    AddHeaderReaders(readers);
}

}
